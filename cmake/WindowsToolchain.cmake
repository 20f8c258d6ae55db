# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread model, for
# std::thread and std::mutex). Programs are linked statically: they need no DLL beside the
# system's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and headers of the target: the toolchain's own and those built for it under build/
# (ECR_WINDOWS_PREFIX, and Qt's prefix ECR_WINDOWS_QT); header-only packages of the build machine
# are found there too. Qt's tools (moc, rcc) are the build machine's, in QT_HOST_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${ECR_WINDOWS_PREFIX} ${ECR_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
