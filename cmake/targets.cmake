# The few kinds of target that the project is made of.

set(TARNEL_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(TARNEL_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

add_library(tarnel_options INTERFACE)
target_include_directories(tarnel_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${TARNEL_GENERATED_DIR})
target_compile_options(tarnel_options INTERFACE
    -Wall -Wextra -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
target_link_libraries(tarnel_options INTERFACE PkgConfig::fmt)

# A precompiled header names its checkout, so ccache is given a checksum of what went into it instead.
function(tarnel_precompiled_header target)
    file(CONFIGURE OUTPUT ${TARNEL_GENERATED_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${TARNEL_GENERATED_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE tarnel_options)
    list(TRANSFORM ARGN REPLACE "(.+)" "<\\1>")
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${ARGN} ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES} ${fmt_VERSION} ${GTest_VERSION}\n")
endfunction()

set(TARNEL_STANDARD_HEADERS
    algorithm array atomic bit charconv chrono cmath condition_variable cstdint cstring deque expected
    filesystem functional limits map memory mutex numbers numeric optional random ranges set source_location
    span string string_view thread tuple unordered_map unordered_set utility variant vector fmt/format.h)
tarnel_precompiled_header(standard_headers ${TARNEL_STANDARD_HEADERS})

# Gives a target our warnings, include paths and precompiled header.
function(tarnel_target target)
    target_link_libraries(${target} PRIVATE tarnel_options)
    target_precompile_headers(${target} REUSE_FROM standard_headers)
endfunction()

# "script/luau/task_prelude.luau" becomes the header "script/luau/task_prelude.luau.h", which defines
# script::embedded::kTaskPreludeLuau.
function(tarnel_embed library file)
    cmake_path(GET file FILENAME file_name)
    string(REGEX MATCHALL "[A-Za-z0-9]+" words ${file_name})
    set(constant k)
    foreach(word ${words})
        string(SUBSTRING ${word} 0 1 initial)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${initial} initial)
        string(APPEND constant ${initial}${rest})
    endforeach()
    set(header ${TARNEL_GENERATED_DIR}/${file}.h)
    set(script ${PROJECT_SOURCE_DIR}/cmake/embed.cmake)
    add_custom_command(OUTPUT ${header} DEPENDS ${file} ${script} VERBATIM
        COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/${file} -DOUTPUT=${header}
                -DNAMESPACE=${library}::embedded -DNAME=${constant} -P ${script})
    target_sources(${library} PRIVATE ${header})
endfunction()

# The library made of the folder `name`. USES names the libraries of ours that it may include, LINKS the
# third-party ones that it keeps to itself.
function(tarnel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    tarnel_target(${name})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    set_target_properties(${name} PROPERTIES TARNEL_LINKS "${arg_LINKS}")
    file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${name}/*.luau ${name}/*.glsl)
    foreach(text ${texts})
        tarnel_embed(${name} ${text})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY TARNEL_LIBRARIES ${name})
endfunction()

# Lets a test, benchmark or fuzzer see all that `library` sees.
function(tarnel_link_inside target library)
    get_target_property(links ${library} TARNEL_LINKS)
    target_link_libraries(${target} PRIVATE ${library} ${links})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
endfunction()
