/*
 * Turns three script calls into render requests for the host and answers the string that it gives
 * back. The method name in a request is used twice: it is what self.require checks, and it goes to
 * the host with the rest of the request. It therefore has to match the name in the table.
 */
#include "script/bridge/family.h"

namespace script::bridge {
namespace {

Outcome<std::string> render(const Handle& self, const host::RenderRequest& request) {
    TRY(self.require(request.method));
    return self.runtime().host().render(request);
}

Outcome<std::string> click(const Handle& self, const std::string& file_type, std::uint32_t width,
                           std::uint32_t height, bool first_flag, bool second_flag) {
    return render(self, {"Click", file_type, "", width, height, first_flag, second_flag});
}

Outcome<std::string> click_texture(const Handle& self, const std::string& texture,
                                   const std::string& file_type, std::uint32_t width, std::uint32_t height) {
    // The two flags are left out and keep the request's defaults.
    return render(self, {"ClickTexture", file_type, texture, width, height});
}

Outcome<std::string> click_silhouette(const Handle& self, const std::string& file_type, std::uint32_t width,
                                      std::uint32_t height, const std::optional<std::string>& silhouette) {
    // The silhouette travels in the field that ClickTexture uses for its texture, and is empty
    // when the script gives none.
    return render(self, {"ClickSilhouette", file_type, silhouette.value_or(""), width, height});
}

constexpr Method kMethods[] = {
    {"Click", bind<click>},
    {"ClickTexture", bind<click_texture>},
    {"ClickSilhouette", bind<click_silhouette>},
};

}  // namespace

Family thumbnail_methods() {
    return kMethods;
}

}  // namespace script::bridge
