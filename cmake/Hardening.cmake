# Our programs and libraries are built hardened, as Debian builds its packages: a stack protector,
# the checked forms of the string and memory calls, and a relocation table that is bound at start
# and then read-only.
add_compile_options(-fstack-protector-strong)
# The checked calls need the optimiser; the sanitizers check those calls in their own way.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    add_compile_definitions("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
