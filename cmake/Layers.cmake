# The layers are checked by the build itself: a pure target that links Qt,
# directly or through any other target, fails the configure step; an include
# that points up a layer, or a Qt header for a service of platform/, fails the
# build.

# The names one link item holds. Generator expressions ($<LINK_ONLY:x>,
# $<$<CONFIG:Debug>:x>, $<IF:c,x,y>, ...) are opened up and every name inside
# counts, so a link under any condition is seen.
function(_quenlark_link_names item out)
  string(REPLACE "$<" ";" _parts "${item}")
  string(REPLACE ">" ";" _parts "${_parts}")
  string(REPLACE "," ";" _parts "${_parts}")
  set(_names)
  foreach(_part IN LISTS _parts)
    # The keyword or condition before a single colon: "LINK_ONLY:x", ":x".
    if(_part MATCHES "^[A-Za-z_0-9]*:([^:].*)$")
      set(_part "${CMAKE_MATCH_1}")
    endif()
    # "::@(...)" marks links made from another folder.
    if(NOT _part STREQUAL "" AND NOT _part MATCHES "^::@")
      list(APPEND _names "${_part}")
    endif()
  endforeach()
  set(${out} "${_names}" PARENT_SCOPE)
endfunction()

# Sets `out` to the chain "target -> ... -> Qt6::X" by which `target` links Qt,
# or to nothing. Walks what each target links and what it passes on to its
# users (static libraries pass on their private links as $<LINK_ONLY:...>),
# following aliases to the targets they name.
function(_quenlark_qt_link_chain target out)
  set(_queue ${target})
  set(_seen ${target})
  set(_chain_${target} ${target})
  while(_queue)
    list(POP_FRONT _queue _current)
    set(_items)
    get_target_property(_imported ${_current} IMPORTED)
    if(NOT _imported)
      get_target_property(_direct ${_current} LINK_LIBRARIES)
      if(_direct)
        list(APPEND _items ${_direct})
      endif()
    endif()
    get_target_property(_passed ${_current} INTERFACE_LINK_LIBRARIES)
    if(_passed)
      list(APPEND _items ${_passed})
    endif()
    foreach(_item IN LISTS _items)
      _quenlark_link_names("${_item}" _names)
      foreach(_name IN LISTS _names)
        set(_real "${_name}")
        if(TARGET "${_name}")
          get_target_property(_aliased "${_name}" ALIASED_TARGET)
          if(_aliased)
            set(_real "${_aliased}")
          endif()
          set(_is_qt FALSE)
          if(_name MATCHES "^Qt" OR _real MATCHES "^Qt")
            set(_is_qt TRUE)
          endif()
        else()
          # A plain library: a name, a path or a flag.
          set(_is_qt FALSE)
          if(_name MATCHES "(^|/|-l)(lib)?Qt[0-9]")
            set(_is_qt TRUE)
          endif()
        endif()
        if(_is_qt)
          set(${out} "${_chain_${_current}} -> ${_name}" PARENT_SCOPE)
          return()
        endif()
        if(TARGET "${_real}" AND NOT _real IN_LIST _seen)
          list(APPEND _seen "${_real}")
          list(APPEND _queue "${_real}")
          set(_chain_${_real} "${_chain_${_current}} -> ${_name}")
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Every target marked with quenlark_pure_target, once all folders are read.
function(quenlark_check_pure_targets)
  get_property(_targets GLOBAL PROPERTY QUENLARK_PURE_TARGETS)
  set(_offences)
  foreach(_target IN LISTS _targets)
    _quenlark_qt_link_chain(${_target} _chain)
    if(_chain)
      list(APPEND _offences "${_target}: ${_chain}")
    endif()
  endforeach()
  if(_offences)
    list(JOIN _offences "\n  " _report)
    message(FATAL_ERROR "A pure target may not link Qt, not even through another target:\n  ${_report}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quenlark_check_pure_targets)

# The includes of the program's folders, checked by every build (before any
# target of the project compiles) and by the test platform.LayerIncludes.
function(quenlark_check_layer_includes)
  set(_script ${PROJECT_SOURCE_DIR}/tests/platform/check_layer_includes.cmake)
  set(_stamp ${PROJECT_BINARY_DIR}/layer_includes.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${_stamp}
            -DDEPFILE=${_stamp}.d -P ${_script}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_script}
    DEPFILE ${_stamp}.d
    COMMENT "Checking the includes against the layers"
    VERBATIM)
  add_custom_target(quenlark_layer_includes DEPENDS ${_stamp})
  # Every target of the project links quenlark_options, so each waits for the check.
  add_dependencies(quenlark_options quenlark_layer_includes)
endfunction()
