# cmake -DREADELF=<readelf> -DBINARY=<program> -DEXPECTED=<runpath> -P check_runpath.cmake
# Fails unless the program's RUNPATH is exactly EXPECTED: no build folder, no
# RPATH, and no empty entry, which the loader reads as the current folder.
execute_process(COMMAND ${READELF} -d ${BINARY} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
if(dynamic MATCHES "\\(RPATH\\)")
  message(FATAL_ERROR "${BINARY} has an RPATH:\n${dynamic}")
endif()
if(NOT dynamic MATCHES "\\(RUNPATH\\)[^\n]*\\[([^]\n]*)\\]")
  message(FATAL_ERROR "${BINARY} has no RUNPATH")
endif()
set(runpath "${CMAKE_MATCH_1}")
if(NOT runpath STREQUAL EXPECTED)
  message(FATAL_ERROR "RUNPATH of ${BINARY} is '${runpath}', expected '${EXPECTED}'")
endif()
get_filename_component(folder ${BINARY} DIRECTORY)
string(REPLACE "$ORIGIN" "${folder}" library_folder "${runpath}")
if(NOT EXISTS "${library_folder}/libquenlark.so.1")
  message(FATAL_ERROR "no libquenlark.so.1 in ${library_folder}")
endif()
