# haldrim_gzipped(SOURCE NAME OUT): NAME.gz in this directory's gzipped/,
# made from SOURCE at build time as Debian compresses manual pages and
# changelogs: at the highest level, with no name or time inside.
find_program(HALDRIM_GZIP gzip REQUIRED)
function(haldrim_gzipped source name out)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
  add_custom_command(
    OUTPUT ${folder}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
    COMMAND ${HALDRIM_GZIP} -9nf ${folder}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  set(${out} ${folder}/${name}.gz PARENT_SCOPE)
endfunction()
