# What `cmake --install` puts beside the programs, and the two Debian packages one CPack run makes
# of it: `ecrreport`, the tool with its manual page and its bash completion, without Qt, and
# `ecrviewers`, the four programs with a launcher, an icon, an AppStream metainfo file and a manual
# page each, and the type of the register's journal files. Each package has its copyright file and
# changelog.
#
# The install components: `tool` and `viewers` hold what both an install and a package hold;
# `tool_pages` and `viewers_pages` the manual pages as an install leaves them; `tool_debian` and
# `viewers_debian`, outside a plain install, the pages compressed as Debian keeps them and the
# lintian overrides. A package is the group of its component and its Debian component.
set(ECR_DATA_DIR "${PROJECT_SOURCE_DIR}/data")
# The project has no domain of its own: its AppStream ids and its mail address are under the
# top-level domain reserved for names that resolve nowhere.
set(ECR_APPSTREAM_PREFIX "invalid.ecrviewers")
set(ECR_MAINTAINER "The Register Report Viewers developers <developers@ecrviewers.invalid>")
set(ECR_TOOL_PACKAGE ecrreport)
set(ECR_VIEWERS_PACKAGE ecrviewers)

# The manual pages carry the version, and the four programs' pages the parts they share (the
# register's option form and the window's keys).
file(READ "${ECR_DATA_DIR}/man/register-options.roff" ECR_MAN_REGISTER_OPTIONS)
file(READ "${ECR_DATA_DIR}/man/window-keys.roff" ECR_MAN_WINDOW_KEYS)
string(STRIP "${ECR_MAN_REGISTER_OPTIONS}" ECR_MAN_REGISTER_OPTIONS)
string(STRIP "${ECR_MAN_WINDOW_KEYS}" ECR_MAN_WINDOW_KEYS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${ECR_DATA_DIR}/man/register-options.roff" "${ECR_DATA_DIR}/man/window-keys.roff")

# The manual pages of `pages` for the install component `component`: plain in an install,
# compressed without a time stamp in the Debian package. Their files are built by `target`.
function(ecr_manual_pages component target)
    set(compressed "")
    foreach(page IN LISTS ARGN)
        set(plain "${PROJECT_BINARY_DIR}/man/${page}.1")
        configure_file("${ECR_DATA_DIR}/man/${page}.1" "${plain}" @ONLY)
        add_custom_command(
            OUTPUT "${plain}.gz"
            COMMAND gzip -9 -n -f -k "${plain}"
            DEPENDS "${plain}"
            COMMENT "Compressing the manual page of ${page}"
            VERBATIM)
        install(FILES "${plain}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
                COMPONENT ${component}_pages)
        install(FILES "${plain}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
                COMPONENT ${component}_debian EXCLUDE_FROM_ALL)
        list(APPEND compressed "${plain}.gz")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${compressed})
endfunction()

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

# The copyright file and the native package's changelog (compressed as Debian keeps it) of the
# package `ECR_PACKAGE`, in its folder of share/doc, for the component `component`; the lintian
# overrides in its Debian component. Built by `target`.
function(ecr_package_files ECR_PACKAGE component target)
    set(doc_folder "${PROJECT_BINARY_DIR}/doc/${ECR_PACKAGE}")
    configure_file("${ECR_DATA_DIR}/debian/copyright.in" "${doc_folder}/copyright" @ONLY)
    configure_file("${ECR_DATA_DIR}/debian/changelog.in" "${doc_folder}/changelog" @ONLY)
    add_custom_command(
        OUTPUT "${doc_folder}/changelog.gz"
        COMMAND gzip -9 -n -f -k "${doc_folder}/changelog"
        DEPENDS "${doc_folder}/changelog"
        COMMENT "Compressing the changelog of ${ECR_PACKAGE}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${doc_folder}/changelog.gz")
    install(FILES "${doc_folder}/copyright" "${doc_folder}/changelog.gz"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${ECR_PACKAGE}" COMPONENT ${component})
    install(FILES "${ECR_DATA_DIR}/debian/lintian-overrides"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME "${ECR_PACKAGE}"
            COMPONENT ${component}_debian EXCLUDE_FROM_ALL)
endfunction()

# The tool's package.
ecr_manual_pages(tool tool_pages ecrreport)
ecr_package_files(${ECR_TOOL_PACKAGE} tool tool_package_files)
# Bash completion, where bash-completion loads it on the first completion of the command: the
# folder its pkg-config file names, under the install prefix.
pkg_get_variable(bash_completion_dir bash-completion completionsdir)
pkg_get_variable(bash_completion_prefix bash-completion prefix)
if(bash_completion_dir AND bash_completion_prefix)
    file(RELATIVE_PATH ECR_BASH_COMPLETION_DIR "${bash_completion_prefix}" "${bash_completion_dir}")
else()
    set(ECR_BASH_COMPLETION_DIR "${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions")
endif()
install(FILES "${ECR_DATA_DIR}/completion/ecrreport" DESTINATION "${ECR_BASH_COMPLETION_DIR}"
        COMPONENT tool)
# The completion test runs it in bash, after bash-completion's own script.
pkg_get_variable(bash_completion_datadir bash-completion datadir)
if(TARGET test_cli)
    target_compile_definitions(
        test_cli PRIVATE
        ECR_BASH_COMPLETION="${bash_completion_datadir}/bash-completion/bash_completion"
        ECR_COMPLETION="${ECR_DATA_DIR}/completion/ecrreport")
endif()
set(packages ecrreport)

if(ECR_WITH_GUI)
    foreach(program Hourgrid Shelfcount Tapescope Keytrail)
        string(TOLOWER "${program}" name)
        install(FILES "${ECR_DATA_DIR}/icons/${name}.svg"
                DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
                COMPONENT viewers)
        install(FILES "${ECR_DATA_DIR}/applications/${name}.desktop"
                DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT viewers)
        install(FILES "${ECR_DATA_DIR}/metainfo/${ECR_APPSTREAM_PREFIX}.${name}.metainfo.xml"
                DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT viewers)
    endforeach()
    install(FILES "${ECR_DATA_DIR}/mime/ecrviewers.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" COMPONENT viewers)
    install(DIRECTORY "${PROJECT_BINARY_DIR}/icons/hicolor"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" COMPONENT viewers)
    ecr_manual_pages(viewers viewers_pages Hourgrid Shelfcount Tapescope Keytrail)
    ecr_package_files(${ECR_VIEWERS_PACKAGE} viewers viewers_package_files)
    add_custom_target(desktop_files ALL DEPENDS rendered_icons)
    list(APPEND packages ecrviewers)
endif()

# The windows' tests read the manual pages of this build.
if(TARGET test_ui)
    target_compile_definitions(test_ui PRIVATE ECR_MAN_DIR="${PROJECT_BINARY_DIR}/man")
endif()

# The package test builds the packages of this very build folder.
if(TARGET test_package)
    add_dependencies(test_package desktop_files tool_pages viewers_pages tool_package_files
                     viewers_package_files ecrreport Hourgrid Shelfcount Tapescope Keytrail)
    target_compile_definitions(
        test_package PRIVATE ECR_BUILD_DIR="${PROJECT_BINARY_DIR}"
                             ECR_CPACK="${CMAKE_CPACK_COMMAND}" ECR_CMAKE="${CMAKE_COMMAND}")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "${PROJECT_NAME}")
set(CPACK_PACKAGE_CONTACT "${ECR_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
# The libraries come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENTS_ALL "")
foreach(package IN LISTS packages)
    string(TOUPPER "${package}" group)
    if(package STREQUAL ECR_TOOL_PACKAGE)
        set(component tool)
    else()
        set(component viewers)
    endif()
    string(TOUPPER "${component}" upper)
    set(CPACK_COMPONENT_${upper}_GROUP ${package})
    set(CPACK_COMPONENT_${upper}_DEBIAN_GROUP ${package})
    list(APPEND CPACK_COMPONENTS_ALL ${component} ${component}_debian)
    set(CPACK_DEBIAN_${group}_PACKAGE_NAME ${package})
endforeach()
# The descriptions as the control file holds them: a synopsis, then lines of at most 80 columns.
# CPackDeb takes a package's first line for its synopsis where the project's summary is CPack's
# own default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_ECRREPORT_DESCRIPTION "print a cash register's reports from its own files
The command-line tool ecrreport reads the files that an electronic cash
register's host utility downloads into a folder and prints the register's
reports exactly as the register does: sales by time period and group, PLU
stock, the electronic journal and the key and event log. It writes them as
lines, text, a workbook, PDF pages, CSV or JSON Lines, one folder or a whole
chain's at a time. It needs no graphical desktop.")
set(CPACK_DEBIAN_ECRVIEWERS_DESCRIPTION "cash register report viewers
Four desktop programs that read an electronic cash register's own files and
show its reports exactly as the register prints them: sales by time period
and group (Hourgrid), PLU stock (Shelfcount), the electronic journal
(Tapescope) and the key and event log (Keytrail).")
# The fonts are what \"Courier New\" resolves to, on the screen and on printed pages; xdg-mime and
# xdg-open find and start the spreadsheet program of \"View on Excel\".
set(CPACK_DEBIAN_ECRVIEWERS_PACKAGE_DEPENDS "fonts-liberation, fontconfig")
set(CPACK_DEBIAN_ECRVIEWERS_PACKAGE_RECOMMENDS "xdg-utils, ${ECR_TOOL_PACKAGE}")
include(CPack)
