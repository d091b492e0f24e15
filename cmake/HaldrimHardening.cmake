# The hardening a distribution builds its programs with: checked buffer
# functions where the optimiser can see the sizes, and the dynamic linker's
# tables read-only once it has bound every symbol at start-up.
add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
