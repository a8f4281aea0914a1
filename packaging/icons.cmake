# SPDX-License-Identifier: GPL-3.0-or-later
# The SVG is the one drawing of the icon; the PNG sizes are rendered from it at build time so
# they cannot drift apart. Desktops without SVG support pick the nearest PNG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/${PHASOMAT_APP_ID}.svg)
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${icon_dir}/scalable/apps)

set(icon_pngs)
foreach(size IN ITEMS 16 32 48 64 128 256)
    set(png_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
    set(png ${png_dir}/${PHASOMAT_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
        DEPENDS ${icon_svg}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${icon_dir}/${size}x${size}/apps)
endforeach()
add_custom_target(phasomat_icons ALL DEPENDS ${icon_pngs})
