# One interface target carries the language level, warnings and Qt safety
# defines; every target of the project links it.
add_library(quenlark_options INTERFACE)
target_compile_features(quenlark_options INTERFACE cxx_std_20)
target_compile_options(quenlark_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor>
  $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra -Wpedantic>)
target_compile_definitions(quenlark_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH QT_USE_QSTRINGBUILDER)
# The windows are a shared library that the program loads when it starts
# them, so every library they are linked from is built position-independent.
set_property(TARGET quenlark_options PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)

# Pure targets must not see Qt: a Qt include there fails to build. Their links,
# through other targets too, are checked once every target exists
# (cmake/Layers.cmake).
function(quenlark_pure_target target)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE quenlark_options)
  else()
    target_link_libraries(${target} PUBLIC quenlark_options)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
  set_property(GLOBAL APPEND PROPERTY QUENLARK_PURE_TARGETS ${target})
  # The sanitizer build runs every Qt-free test program.
  if(_type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$")
    set_property(GLOBAL APPEND PROPERTY QUENLARK_PURE_TEST_PROGRAMS ${target})
  endif()
endfunction()
