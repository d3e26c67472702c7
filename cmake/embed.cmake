# Run as a script: writes the text file INPUT into the header OUTPUT as the constant NAMESPACE::NAME.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "#pragma once

#include <string_view>

namespace ${NAMESPACE} {
inline constexpr std::string_view ${NAME} = R\"embedded(${text})embedded\";
}
")
