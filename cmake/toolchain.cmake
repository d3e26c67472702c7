# Flags that hold for our code and for the third-party sources that we compile.

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Scripts and the humanoid see every rounding step of a 32-bit formula, so nothing may be fused.
add_compile_options(-ffp-contract=off -fPIC -pthread -gline-tables-only -ffunction-sections -fdata-sections
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=lld-19 -pthread -Wl,--gc-sections)

if(TARNEL_SANITIZER STREQUAL "address")
    set(checks -fsanitize=address,undefined,float-cast-overflow,fuzzer-no-link -fno-sanitize-recover=all)
    add_compile_options(-O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${checks})
    add_link_options(${checks})
elseif(TARNEL_SANITIZER STREQUAL "thread")
    add_compile_options(-O1 -fsanitize=thread)
    add_link_options(-fsanitize=thread)
else()
    add_compile_options(-O2 -DNDEBUG)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths made relative to the checkout, a second checkout hits the first one's results.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros
        ${CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
    # The one spelling whose path ccache makes relative.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
endif()
