/*
 * Copies a Java string into UTF-8 by calling two entries of the environment's function table.
 */
#include "native/jni.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/utf8.h"

namespace zq7::jni {
namespace {

constexpr std::size_t kGetCharsEntry = 169;
constexpr std::size_t kReleaseCharsEntry = 170;
using GetChars = const char* (*)(Zq7JavaEnv*, Zq7JavaRef, std::uint8_t* is_copy);
using ReleaseChars = void (*)(Zq7JavaEnv*, Zq7JavaRef, const char*);

// Java ends its characters with a zero byte, and so spells the NUL character in two other bytes.
constexpr std::string_view kJavaNul = "\xC0\x80";

std::string from_java(std::string_view characters) {
    std::string text;
    // Splits at each two-byte NUL: 'a', C0, 80, 'b' becomes 'a', 0, 'b'. This has to precede
    // lossy, because C0 80 is not valid UTF-8.
    for (std::size_t nul; (nul = characters.find(kJavaNul)) != std::string_view::npos;) {
        text.append(characters.substr(0, nul)).push_back('\0');
        characters.remove_prefix(nul + kJavaNul.size());
    }
    return base::utf8::lossy(text.append(characters));
}

}  // namespace

std::string text_of(Zq7JavaEnv* env, Zq7JavaRef string) {
    if (env == nullptr || string == nullptr) return {};
    const char* characters = reinterpret_cast<GetChars>((*env)[kGetCharsEntry])(env, string, nullptr);
    if (characters == nullptr) return {};
    // The text is copied before the release, after which the characters may no longer be read. A
    // null result above has nothing to release.
    std::string text = from_java(characters);
    reinterpret_cast<ReleaseChars>((*env)[kReleaseCharsEntry])(env, string, characters);
    return text;
}

}  // namespace zq7::jni
