# quenlark_compressed_file(<target> <source>): makes <source>.gz in the current
# binary folder as part of the build and puts its path into <target>_FILE.
# gzip -9 -n: the most compression, and no name or time inside, so the same
# source always gives the same bytes (man-db and Debian expect both).
find_program(GZIP_PROGRAM gzip REQUIRED)

function(quenlark_compressed_file target source)
  get_filename_component(_name ${source} NAME)
  set(_copy ${CMAKE_CURRENT_BINARY_DIR}/${_name})
  add_custom_command(OUTPUT ${_copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${_copy}
    COMMAND ${GZIP_PROGRAM} -9 -n -f ${_copy}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${_copy}.gz)
  set(${target}_FILE ${_copy}.gz PARENT_SCOPE)
endfunction()
