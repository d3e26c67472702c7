#pragma once

#include <string>

#include "native/zq7_android.h"

namespace zq7::jni {

/// A Java string as UTF-8, with U+FFFD for what is not. Empty when there is no string to read.
std::string text_of(Zq7JavaEnv* env, Zq7JavaRef string);

}  // namespace zq7::jni
