#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "base/files.h"
#include "base/print.h"
#include "base/utf8.h"
#include "client/startup/start.h"
#include "native/zq7.h"

namespace zq7::ios {
namespace {

/// Tells of a crash on standard error, and in a file that the user of a phone can find.
void remember(std::string_view text) {
    base::print_error_lines(text);
    const char* home = std::getenv("HOME");
    if (!home || !base::utf8::is_valid(home)) return;
    const base::Path documents = base::Path(home) / "Documents";
    (void)base::make_folders(documents);
    (void)base::write_file(documents / "tarnel-crash.txt", base::as_bytes(text));
}

std::vector<std::string> readable(const char* const* arguments, std::int32_t count) {
    std::vector<std::string> list;
    for (std::int32_t i = 0; arguments && i < count; ++i) {
        if (arguments[i] && base::utf8::is_valid(arguments[i])) list.emplace_back(arguments[i]);
    }
    return list;
}

}  // namespace
}  // namespace zq7::ios

int32_t zq7_ios_run(const char* const* args, int32_t count) noexcept {
    using namespace zq7::ios;
    base::set_fatal_hook(remember);
    base::report_uncaught_exceptions();
    try {
        return client::start_with(readable(args, count));
    } catch (const std::exception& error) {
        base::print_error(error.what());
    } catch (...) {
        // A fatal error has been through the hook already.
    }
    remember("tarnel stopped before it drew anything");
    return 1;
}
