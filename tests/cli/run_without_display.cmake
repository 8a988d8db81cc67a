# cmake -DPROGRAM=<quenlark> -DARGS=<a;b> -DEXPECT=<regex> -DHOME_DIR=<folder> -P run_without_display.cmake
# Runs the program with no display at all and no platform plugin chosen; it
# must end with status 0, print EXPECT and say nothing on stderr.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          XDG_CONFIG_HOME=${HOME_DIR} ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "unexpected output:\n${out}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "it said on stderr:\n${err}")
endif()
