# What `cmake --install` puts beside the programs, and the Debian package CPack makes of it:
# a launcher, an icon, an AppStream metainfo file and a manual page for each of the four programs,
# the manual page of ecrreport, the type of the register's journal files, and the package's
# copyright, changelog and lintian overrides.
if(NOT ECR_WITH_GUI)
    return()
endif()

include(GNUInstallDirs)

set(ECR_DATA_DIR "${PROJECT_SOURCE_DIR}/data")
# The project has no domain of its own: its AppStream ids and its mail address are under the
# top-level domain reserved for names that resolve nowhere.
set(ECR_APPSTREAM_PREFIX "invalid.ecrviewers")
set(ECR_MAINTAINER "The Register Report Viewers developers <developers@ecrviewers.invalid>")

foreach(program Hourgrid Shelfcount Tapescope Keytrail)
    string(TOLOWER "${program}" name)
    set(svg "${ECR_DATA_DIR}/icons/${name}.svg")
    install(FILES "${svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    install(FILES "${ECR_DATA_DIR}/applications/${name}.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${ECR_DATA_DIR}/metainfo/${ECR_APPSTREAM_PREFIX}.${name}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endforeach()

# The manual pages carry the version, and the four programs' pages the parts they share (the
# register's option form and the window's keys); Debian keeps them compressed, without a time
# stamp.
file(READ "${ECR_DATA_DIR}/man/register-options.roff" ECR_MAN_REGISTER_OPTIONS)
file(READ "${ECR_DATA_DIR}/man/window-keys.roff" ECR_MAN_WINDOW_KEYS)
string(STRIP "${ECR_MAN_REGISTER_OPTIONS}" ECR_MAN_REGISTER_OPTIONS)
string(STRIP "${ECR_MAN_WINDOW_KEYS}" ECR_MAN_WINDOW_KEYS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${ECR_DATA_DIR}/man/register-options.roff" "${ECR_DATA_DIR}/man/window-keys.roff")
set(manual_pages "")
foreach(page ecrreport Hourgrid Shelfcount Tapescope Keytrail)
    configure_file("${ECR_DATA_DIR}/man/${page}.1" "${PROJECT_BINARY_DIR}/man/${page}.1" @ONLY)
    add_custom_command(
        OUTPUT "${PROJECT_BINARY_DIR}/man/${page}.1.gz"
        COMMAND gzip -9 -n -f -k "${PROJECT_BINARY_DIR}/man/${page}.1"
        DEPENDS "${PROJECT_BINARY_DIR}/man/${page}.1"
        COMMENT "Compressing the manual page of ${page}"
        VERBATIM)
    list(APPEND manual_pages "${PROJECT_BINARY_DIR}/man/${page}.1.gz")
endforeach()

# The package's copyright file in Debian's machine-readable form: the holder and the terms as the
# LICENSE file words them, the terms indented and their blank lines written " .".
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${licence}")
set(ECR_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission is hereby granted" terms_start)
string(SUBSTRING "${licence}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
set(ECR_LICENCE_TERMS " ${terms}")
set(doc_folder "${PROJECT_BINARY_DIR}/doc")
configure_file("${ECR_DATA_DIR}/debian/copyright.in" "${doc_folder}/copyright" @ONLY)
# A native package's changelog, compressed as Debian keeps it.
configure_file("${ECR_DATA_DIR}/debian/changelog.in" "${doc_folder}/changelog" @ONLY)
add_custom_command(
    OUTPUT "${doc_folder}/changelog.gz"
    COMMAND gzip -9 -n -f -k "${doc_folder}/changelog"
    DEPENDS "${doc_folder}/changelog"
    COMMENT "Compressing the package's changelog"
    VERBATIM)

install(FILES "${ECR_DATA_DIR}/mime/ecrviewers.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")

add_custom_target(desktop_files ALL DEPENDS rendered_icons ${manual_pages}
                                            "${doc_folder}/changelog.gz")
install(DIRECTORY "${PROJECT_BINARY_DIR}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES ${manual_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${doc_folder}/copyright" "${doc_folder}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${ECR_DATA_DIR}/debian/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME "${PROJECT_NAME}")

# The package test builds the package of this very build folder.
if(TARGET test_package)
    add_dependencies(test_package desktop_files ecrreport Hourgrid Shelfcount Tapescope Keytrail)
    target_compile_definitions(test_package PRIVATE ECR_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                                    ECR_CPACK="${CMAKE_CPACK_COMMAND}")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ecrviewers")
set(CPACK_PACKAGE_VENDOR "ecrviewers")
set(CPACK_PACKAGE_CONTACT "${ECR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cash register report viewers")
# The long description as the control file holds it: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Four desktop programs that read an electronic cash register's own files and
show its reports exactly as the register prints them: sales by time period
and group (Hourgrid), PLU stock (Shelfcount), the electronic journal
(Tapescope) and the key and event log (Keytrail). The command-line tool
ecrreport prints the same reports as lines, text, a workbook or PDF pages.")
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
