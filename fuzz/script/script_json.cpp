#include <cstdlib>

#include "base/bytes.h"
#include "script/binding/ref.h"
#include "script/core/scheduler.h"
#include "script/json/json.h"

using namespace script;

namespace {

std::string rewritten(Context context, const runtime::Decoded& decoded) {
    return with_value(context, decoded, [](Value value) { return runtime::to_json(value).value(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static scheduler::Scheduler scheduler;
    static const binding::State state(nullptr, scheduler);
    const Context context(state.main());
    const std::string_view text = base::as_text({data, size});

    // Any bytes survive being quoted and read back.
    const runtime::Decoded quoted = runtime::from_json(runtime::quote(text)).value();
    if (std::get<std::string>(quoted.parsed.value) != text) std::abort();

    // What was read can be written, and that read again unless it overflowed to an infinity.
    const auto decoded = runtime::from_json(text);
    if (!decoded) return 0;
    const std::string written = rewritten(context, *decoded);
    if (!runtime::from_json(written) && !written.contains("inf")) std::abort();
    return 0;
}
