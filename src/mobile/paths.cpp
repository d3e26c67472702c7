#include "mobile/paths.h"

namespace mobile::paths {

std::filesystem::path Roots::content() const {
    return app / "content";
}

std::filesystem::path Roots::platform_content() const {
    switch (platform) {
        case PlatformKind::Android: return app / "android";
        case PlatformKind::Ios: return app / "ios";
        default: return app / "PlatformContent/pc";
    }
}

std::filesystem::path Roots::logs() const {
    return data / "Log";
}

std::filesystem::path Roots::user_directory() const {
    return platform == PlatformKind::Ios ? data / "Documents" : app;
}

}  // namespace mobile::paths
