# The program icons are drawn once, by hand, as SVG; their PNG sizes are rendered from that
# drawing at build time, by a tool of the build machine, for the desktop and for the programs'
# own windows, so that the programs themselves draw no SVG. A Windows program carries its sizes
# as an icon file among its resources (ecr_program_icon).
#
# The tools are one small project, tools/icons: the native build takes it in as a folder of its
# own; a cross build makes it apart, with the build machine's compiler and Qt, as an external
# project (its own configure and build in the build tree, run as a step of this build), so that
# `cmake --build` alone makes everything and the tools are defined once.
set(ECR_ICON_SIZES 16 32 48 64 128 256)
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(icon_tools "${PROJECT_BINARY_DIR}/icon-tools")
    set(render_icon "${icon_tools}/render-icon")
    set(make_ico "${icon_tools}/make-ico")
    ExternalProject_Add(icon_tools
        SOURCE_DIR "${PROJECT_SOURCE_DIR}/tools/icons"
        BINARY_DIR "${icon_tools}"
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS "${render_icon}" "${make_ico}"
        BUILD_ALWAYS TRUE)
else()
    add_subdirectory("${PROJECT_SOURCE_DIR}/tools/icons" "${PROJECT_BINARY_DIR}/icon-tools")
    set(render_icon render-icon)
    set(make_ico make-ico)
    add_custom_target(icon_tools)
    add_dependencies(icon_tools render-icon make-ico)
endif()

set(ECR_RENDERED_ICONS "")
foreach(name hourgrid shelfcount tapescope keytrail)
    set(svg "${PROJECT_SOURCE_DIR}/data/icons/${name}.svg")
    set(pngs "")
    foreach(size ${ECR_ICON_SIZES})
        set(folder "${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
        add_custom_command(
            OUTPUT "${folder}/${name}.png"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND "${render_icon}" "${svg}" "${folder}/${name}.png" ${size}
            DEPENDS icon_tools "${render_icon}" "${svg}"
            COMMENT "Drawing the ${size} pixel icon of ${name}"
            VERBATIM)
        list(APPEND pngs "${folder}/${name}.png")
    endforeach()
    list(APPEND ECR_RENDERED_ICONS ${pngs})
    if(WIN32)
        set(ico "${PROJECT_BINARY_DIR}/icons/windows/${name}.ico")
        add_custom_command(
            OUTPUT "${ico}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/icons/windows"
            COMMAND "${make_ico}" "${ico}" ${pngs}
            DEPENDS icon_tools "${make_ico}" ${pngs}
            COMMENT "Joining the icon sizes of ${name} into its icon file"
            VERBATIM)
        list(APPEND ECR_RENDERED_ICONS "${ico}")
    endif()
endforeach()
add_custom_target(rendered_icons ALL DEPENDS ${ECR_RENDERED_ICONS})

# A Windows program's icon, as Explorer and the taskbar show it: the icon file of `name`
# (hourgrid, ...) as the program's first icon resource.
function(ecr_program_icon target name)
    if(NOT WIN32)
        return()
    endif()
    set(ico "${PROJECT_BINARY_DIR}/icons/windows/${name}.ico")
    set(rc "${PROJECT_BINARY_DIR}/icons/windows/${name}.rc")
    file(CONFIGURE OUTPUT "${rc}" CONTENT "// The program's icon.\n1 ICON \"${ico}\"\n")
    set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${ico}")
    target_sources(${target} PRIVATE "${rc}")
    add_dependencies(${target} rendered_icons)
endfunction()
