# The target `fonts` copies the faces of the UI font from Debian's fonts-liberation2 into the content folder.
set(fonts)
foreach(face Regular Bold Italic)
    set(file LiberationSans-${face}.ttf)
    find_file(TARNEL_FONT_${face} ${file} REQUIRED
              PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
    set(copy ${TARNEL_BIN_DIR}/content/fonts/${file})
    add_custom_command(OUTPUT ${copy} DEPENDS ${TARNEL_FONT_${face}} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E copy ${TARNEL_FONT_${face}} ${copy})
    list(APPEND fonts ${copy})
endforeach()
add_custom_target(fonts DEPENDS ${fonts})
add_dependencies(render fonts)
