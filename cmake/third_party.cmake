# Debian's libraries become PkgConfig::<name>. Luau and BLAKE3 are compiled here, from where cargo
# unpacked them (Luau with our patches), so that the sanitizers reach them.

find_package(PkgConfig REQUIRED)
foreach(package egl fmt freetype2 glesv2 libcurl libjpeg liblz4 libmd libmpg123 libpng libsodium libxxhash
                libzstd ogg openssl sdl2 sndfile tinyobjloader vorbisfile)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
endforeach()
find_package(nlohmann_json REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)

set(manifest ${PROJECT_SOURCE_DIR}/third_party/Cargo.toml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/third_party/Cargo.lock)
execute_process(COMMAND cargo metadata --locked --quiet --format-version 1 --manifest-path ${manifest}
                OUTPUT_VARIABLE cargo_metadata COMMAND_ERROR_IS_FATAL ANY)

function(find_crate name folder)
    if(NOT cargo_metadata MATCHES "\"manifest_path\":\"([^\"]*/${name}-[0-9][^\"/]*)/Cargo.toml\"")
        message(FATAL_ERROR "cargo did not unpack ${name}; run tools/setup")
    endif()
    set(${folder} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Our changes to Luau live in third_party/luau as patches, applied in name order with patch -p1 from
# the root of Luau's tree. Cargo's folder is shared by every checkout, so the patches go to a copy in the
# build folder; files whose patched text is unchanged keep their time, so that a configure recompiles
# only what a patch changed.
function(luau_patched_sources pristine result)
    set(components Common Ast Compiler VM)
    set(staging ${CMAKE_BINARY_DIR}/third_party/luau-staging)
    set(patched ${CMAKE_BINARY_DIR}/third_party/luau)
    file(REMOVE_RECURSE ${staging})
    foreach(component ${components})
        file(COPY ${pristine}/${component} DESTINATION ${staging})
    endforeach()
    file(GLOB patches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/third_party/luau/*.patch)
    list(SORT patches)
    foreach(patch_file ${patches})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patch_file})
        execute_process(COMMAND patch -p1 --batch --forward --quiet --no-backup-if-mismatch -i ${patch_file}
                        WORKING_DIRECTORY ${staging} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                        ERROR_VARIABLE output)
        if(failed)
            message(FATAL_ERROR "${patch_file} does not apply to Luau's sources:\n${output}")
        endif()
    endforeach()
    file(GLOB_RECURSE wanted RELATIVE ${staging} ${staging}/*)
    file(GLOB_RECURSE present RELATIVE ${patched} ${patched}/*)
    foreach(file ${present})
        if(NOT file IN_LIST wanted)
            file(REMOVE ${patched}/${file})
        endif()
    endforeach()
    foreach(file ${wanted})
        get_filename_component(folder ${patched}/${file} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(COPY_FILE ${staging}/${file} ${patched}/${file} ONLY_IF_DIFFERENT)
    endforeach()
    file(REMOVE_RECURSE ${staging})
    set(${result} ${patched} PARENT_SCOPE)
endfunction()

find_crate(blake3 blake3_folder)
add_subdirectory(${blake3_folder}/c third_party/blake3 EXCLUDE_FROM_ALL SYSTEM)

# Luau raises its errors as C++ exceptions, so that a script error runs our destructors.
find_crate(luau0-src luau_folder)
luau_patched_sources(${luau_folder}/luau luau_root)
add_library(luau STATIC)
foreach(component Common Ast Compiler VM)
    file(GLOB sources ${luau_root}/${component}/src/*.cpp)
    target_sources(luau PRIVATE ${sources})
    target_include_directories(luau SYSTEM PUBLIC ${luau_root}/${component}/include)
endforeach()
# Luau casts a script's number to an integer first and judges the result afterwards, in its libraries, in
# the built-in forms of their functions, which no guard of ours can reach, and in the compiler's folding of
# constants. Without strict casts that overflow, each such cast saturates and NaN gives 0, as ours do.
target_compile_options(luau PRIVATE -w -fno-math-errno -fno-strict-float-cast-overflow)
set_target_properties(luau PROPERTIES CXX_STANDARD 17)
if(TARNEL_SANITIZER STREQUAL "address")
    # Those casts are defined now, but the check judges them by the language's rule.
    target_compile_options(luau PRIVATE -fno-sanitize=float-cast-overflow)
endif()
# The collector's pacing overflows when the heap has shrunk since the last cycle, and then clamps the result.
set_source_files_properties(${luau_root}/VM/src/lgc.cpp PROPERTIES
                            COMPILE_OPTIONS "-fwrapv;-fno-sanitize=signed-integer-overflow")
