# The program icons are drawn once, by hand, as SVG; their PNG sizes are rendered from that
# drawing at build time, by a tool of the build machine, for the desktop and for the programs'
# own windows, so that the programs themselves draw no SVG.
find_package(Qt6 REQUIRED COMPONENTS Svg)

set(ECR_ICON_SIZES 16 32 48 64 128 256)
add_executable(render-icon "${PROJECT_SOURCE_DIR}/tools/icons/render_icon.cpp")
target_link_libraries(render-icon PRIVATE Qt6::Svg Qt6::Gui)

set(ECR_RENDERED_ICONS "")
foreach(name hourgrid shelfcount tapescope keytrail)
    set(svg "${PROJECT_SOURCE_DIR}/data/icons/${name}.svg")
    foreach(size ${ECR_ICON_SIZES})
        set(folder "${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
        add_custom_command(
            OUTPUT "${folder}/${name}.png"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND render-icon "${svg}" "${folder}/${name}.png" ${size}
            DEPENDS render-icon "${svg}"
            COMMENT "Drawing the ${size} pixel icon of ${name}"
            VERBATIM)
        list(APPEND ECR_RENDERED_ICONS "${folder}/${name}.png")
    endforeach()
endforeach()
add_custom_target(rendered_icons ALL DEPENDS ${ECR_RENDERED_ICONS})
