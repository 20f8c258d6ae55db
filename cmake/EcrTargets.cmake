# Every folder of sources is one library; its files are picked up by name, so adding a
# file to a folder needs no edit here. PRIVATE_DEPS are linked without reaching the users' includes.
function(ecr_library name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_PRIVATE_DEPS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
    endif()
endfunction()

# A program of the Windows build takes its arguments and file names in UTF-8 (Windows 10 1903 and
# later, and Wine): its manifest sets the code page.
function(ecr_utf8_program name)
    if(WIN32)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/data/windows/utf8.rc")
    endif()
endfunction()

# A program that opens windows: a static Qt (the Windows build's) links only the platform plugin
# of the system; the program takes the offscreen one as well, for `-platform offscreen`.
function(ecr_window_program name)
    get_target_property(qt_type Qt6::Gui TYPE)
    if(qt_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${name} INCLUDE Qt6::QWindowsIntegrationPlugin
                          Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()

# One GoogleTest program per test folder, linked against what that folder tests. POSIX_ONLY names
# the files of the folder that the Windows build leaves out; ROOMS takes the folder's subfolders
# in too; LABELS are the ctest labels of its cases.
function(ecr_test name dir)
    cmake_parse_arguments(ARG "ROOMS" "" "DEPS;POSIX_ONLY;LABELS" ${ARGN})
    if(ARG_ROOMS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    else()
        file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    endif()
    if(WIN32)
        foreach(file IN LISTS ARG_POSIX_ONLY)
            list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${file}")
        endforeach()
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    ecr_utf8_program(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} ecr_testsupport GTest::gtest GTest::gmock
                                          GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE ECR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    if(CMAKE_CROSSCOMPILING)
        # Under Wine each program is one test, so that Wine starts once for all its cases.
        add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wineserver)
        return()
    endif()
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_LABELS)
        list(APPEND properties LABELS "${ARG_LABELS}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()
