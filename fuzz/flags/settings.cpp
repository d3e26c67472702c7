#include "flags/settings.h"

#include <tuple>

#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = base::as_text({data, size});
    // Overrides add no names, so one store serves every run.
    static flags::Flags flags;
    flags.apply_overrides(text);
    flags::settings::scan_leniently(text);
    std::ignore = flags::settings::parse_application_settings(text);
    return 0;
}
