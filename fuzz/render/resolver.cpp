/*
 * Resolves the input as a content reference and aborts if the result leaves the folder or the
 * site.
 */
#include "render/content/resolver.h"

#include <cstdlib>

#include "support/folders.h"

using namespace render::content;

// Whatever the reference, it leads into the content folder, to our own site, or nowhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = support::source_folder() / "fuzz";
    static const Resolver resolver = Resolver(std::nullopt, folder).with_delivery_base("https://site.test/");

    const std::string_view reference = base::as_text({data, size});
    // The result is dropped; the call only has to survive any text.
    fallback(reference);
    const auto location = resolver.resolve(reference);
    if (!location) return 0;
    const auto* file = std::get_if<std::filesystem::path>(&*location);
    // Normalising comes first, since a path such as `fuzz/../x` starts with the folder's name yet
    // leads out of it.
    const bool confined = file ? file->lexically_normal().string().starts_with(folder.string())
                               : std::get<WebAddress>(*location).url.starts_with("https://site.test/?id=");
    if (!confined) std::abort();
    return 0;
}
