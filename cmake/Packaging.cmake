# What `cmake --install` puts beside the programs, and the Debian package CPack makes of it:
# a launcher and an icon for each of the four programs, the manual page of ecrreport, the type of
# the register's journal files.
if(NOT ECR_WITH_GUI)
    return()
endif()

include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS Svg)

set(ECR_DATA_DIR "${PROJECT_SOURCE_DIR}/data")
set(ECR_ICON_SIZES 16 32 48 64 128 256)

# The icons are drawn once, by hand, as SVG; their PNG sizes are rendered from that drawing.
add_executable(render-icon "${PROJECT_SOURCE_DIR}/tools/icons/render_icon.cpp")
target_link_libraries(render-icon PRIVATE Qt6::Svg Qt6::Gui)

set(rendered_icons "")
foreach(program Hourgrid Shelfcount Tapescope Keytrail)
    string(TOLOWER "${program}" name)
    set(svg "${ECR_DATA_DIR}/icons/${name}.svg")
    install(FILES "${svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    install(FILES "${ECR_DATA_DIR}/applications/${name}.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    foreach(size ${ECR_ICON_SIZES})
        set(folder "${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
        add_custom_command(
            OUTPUT "${folder}/${name}.png"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND render-icon "${svg}" "${folder}/${name}.png" ${size}
            DEPENDS render-icon "${svg}"
            COMMENT "Drawing the ${size} pixel icon of ${program}"
            VERBATIM)
        list(APPEND rendered_icons "${folder}/${name}.png")
    endforeach()
endforeach()

# The manual page carries the version; Debian keeps it compressed, without a time stamp.
configure_file("${ECR_DATA_DIR}/man/ecrreport.1" "${PROJECT_BINARY_DIR}/man/ecrreport.1" @ONLY)
set(manual_page "${PROJECT_BINARY_DIR}/man/ecrreport.1.gz")
add_custom_command(
    OUTPUT "${manual_page}"
    COMMAND gzip -9 -n -f -k "${PROJECT_BINARY_DIR}/man/ecrreport.1"
    DEPENDS "${PROJECT_BINARY_DIR}/man/ecrreport.1"
    COMMENT "Compressing the manual page of ecrreport"
    VERBATIM)

install(FILES "${ECR_DATA_DIR}/mime/ecrviewers.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")

add_custom_target(desktop_files ALL DEPENDS ${rendered_icons} "${manual_page}")
install(DIRECTORY "${PROJECT_BINARY_DIR}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${manual_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The package test builds the package of this very build folder.
if(TARGET test_package)
    add_dependencies(test_package desktop_files ecrreport Hourgrid Shelfcount Tapescope Keytrail)
    target_compile_definitions(test_package PRIVATE ECR_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                                    ECR_CPACK="${CMAKE_CPACK_COMMAND}")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ecrviewers")
set(CPACK_PACKAGE_VENDOR "ecrviewers")
set(CPACK_PACKAGE_CONTACT "ecrviewers maintainers <ecrviewers@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cash register report viewers")
set(CPACK_PACKAGE_DESCRIPTION "\
Four desktop programs that read an electronic cash register's own files and show its reports \
exactly as the register prints them: sales by time period and group (Hourgrid), PLU stock \
(Shelfcount), the electronic journal (Tapescope) and the key and event log (Keytrail). The \
command-line tool ecrreport prints the same reports as lines, text, a workbook or PDF pages.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
# The libraries come from dpkg-shlibdeps; the fonts are what "Courier New" resolves to, on the
# screen and in the PDF pages, and xdg-mime and xdg-open find and start the spreadsheet program of
# "View on Excel".
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fontconfig")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
