# Our programs and libraries are built hardened, as Debian builds its packages: a stack protector,
# the checked forms of the string and memory calls, and a relocation table that is bound at start
# and then read-only.
include(CheckCXXSourceCompiles)

add_compile_options(-fstack-protector-strong)
# The checked calls need the optimiser; the sanitizers check those calls in their own way. A level
# that the flags or the compiler already set (a packager's -D_FORTIFY_SOURCE=3) is kept.
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("
#ifdef _FORTIFY_SOURCE
#error the checked calls are chosen already
#endif
int main() { return 0; }" ECR_FORTIFY_SOURCE_UNSET)
unset(CMAKE_REQUIRED_FLAGS)
if(ECR_FORTIFY_SOURCE_UNSET AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    add_compile_definitions("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>")
endif()
if(WIN32)
    # MinGW's protector and checked calls live in its libssp, linked when the link is told.
    add_link_options(-fstack-protector-strong)
else()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
