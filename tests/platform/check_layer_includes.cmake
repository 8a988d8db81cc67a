# Checks the includes of the program's folders against its layers (see
# ARCHITECTURE.md, "Layers"). Run by every build and by ctest.
#   cmake -DSOURCE_ROOT=<project root> [-DSTAMP=<file> -DDEPFILE=<file>] -P check_layer_includes.cmake
# With STAMP and DEPFILE (the build's check), a passing run writes the files and
# folders it read into DEPFILE as STAMP's dependencies, so a changed or new
# source runs it again.
#
# 1. No include points up a layer. Each file belongs to one part of a layer
#    (the first pattern below that its path matches); it may include headers of
#    its own part and of the parts listed for it, nothing else of the program.
#    A pure part includes no Qt header at all.
# 2. No layer above platform/ includes a Qt header for a service that
#    platform/ provides (drawing, colours, fonts, bitmaps, screens, resources,
#    clocks, dialogs, cursors, regions, event loops). Widgets themselves stay
#    allowed, and so do QPixmap and QIcon, the form in which Qt's widgets take
#    their pictures. Nor does any layer above speak to the display server itself
#    (xcb, Xlib, Qt's native interfaces): that is the platform layer's business.
cmake_minimum_required(VERSION 3.25)

# Parts, bottom up: name, path pattern (from the project root).
set(_parts
  counter           "^counter/"
  core              "^core/"
  platform_types    "^platform/(geometry|color_ref|color_contrast|window_types|work_area|os_version_record|design_faces)\\.h$"
  platform_settings "^platform/settings/"
  platform_text     "^platform/text_resources\\."
  platform          "^platform/"
  resources         "^resources/"
  text_display      "^text/reading_display\\."
  text_windows      "^text/windows/"
  text              "^text/"
  store_windows     "^store/windows/"
  store             "^store/"
  stats             "^stats/"
  report            "^report/"
  button            "^ui/button/(button|button_accessible|button_input|button_window|mouse_pointer|dc_button_canvas|dialog_controls|virtual_keys)\\."
  button_model      "^ui/button/"
  ui                "^ui/"
  cli_text          "^cli/(section_names|text_wrap)\\."
  cli               "^cli/"
  app_settings      "^app/settings/"
  casting           "^app/casting/"
  app_logic         "^app/logic/"
  browse_logic      "^app/browse/look_(figure|geometry|items)\\."
  help_logic        "^app/help/(contact_report|help_layout|help_pages)\\."
  windows_loader    "^app/startup/(windows_loader|windows_entry|face_stand_ins)\\.h$|^app/startup/(windows_loader|face_stand_ins)\\.cpp$"
  app_effects       "^app/(effects|splash)/"
  browse_window     "^app/browse/"
  help_window       "^app/help/"
  stats_window      "^app/stats/"
  program           "^app/main\\.cpp$"
  main_window       "^app/")

# What each part may include besides itself. The pure parts first: they form
# the bottom of the graph and see neither Qt nor a part on Qt.
set(_pure_parts counter core platform_types platform_settings text store stats report button_model cli_text
    app_settings casting app_logic browse_logic help_logic windows_loader)
set(_may_counter)
set(_may_core counter)
set(_may_platform_types)
set(_may_platform_settings core counter)
set(_may_text core counter)
set(_may_store core counter)
set(_may_stats store core counter)
set(_may_report text store core counter)
set(_may_button_model platform_types core counter)
set(_may_cli_text report text store core counter)
set(_may_app_settings core counter)
set(_may_app_logic app_settings store platform_types core counter)
set(_may_casting app_logic ${_may_app_logic})
set(_may_browse_logic app_logic ${_may_app_logic})
set(_may_help_logic app_logic text ${_may_app_logic})
set(_may_windows_loader platform_types)
# The Qt parts: platform/ and the windows over it.
set(_may_resources)
set(_may_platform_text resources)
set(_may_platform platform_types platform_text resources core counter)
set(_may_ui platform ${_may_platform})
set(_windows ui button button_model ${_may_ui})
set(_may_button button_model ui ${_may_ui})
set(_may_text_display text ${_windows})
set(_may_text_windows text text_display ${_windows})
set(_may_store_windows store report ${_windows})
set(_may_app_effects app_logic app_settings store ${_windows})
set(_may_browse_window browse_logic store_windows ${_may_app_effects})
set(_may_help_window help_logic text ${_may_app_effects})
set(_may_stats_window stats ${_may_app_effects})
set(_may_main_window app_effects browse_window browse_logic help_window help_logic stats_window stats casting
    text_display text_windows text store_windows report platform_settings windows_loader ${_may_app_effects})
# The command line: QtCore only, no window and nothing of the windows' platform.
set(_may_cli cli_text stats report text store app_settings platform_settings platform_text core counter)
set(_may_program cli windows_loader ${_may_cli})

function(part_of path out)
  set(_rest ${_parts})
  while(_rest)
    list(POP_FRONT _rest _name _pattern)
    if(path MATCHES "${_pattern}")
      set(${out} ${_name} PARENT_SCOPE)
      return()
    endif()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(_services
  QPainter QPainterPath QPen QBrush QColor QRgb QGradient QLinearGradient QImage QImageReader QBitmap
  QPicture QFont QFontMetrics QFontMetricsF QFontInfo QFontDatabase QRawFont QTextLayout QPalette
  QScreen QGuiApplication QResource QElapsedTimer QDeadlineTimer QSysInfo QOperatingSystemVersion
  QMessageBox QFontDialog QColorDialog QCursor QRegion QEventLoop QtGui QtWidgets)
list(JOIN _services "|" _alternatives)
set(_service_pattern
    "^[ \t]*#[ \t]*include[ \t]*[<\"]((Qt[A-Za-z]+/)?(${_alternatives})[>\"]|xcb/|X11/|(QtGui/)?q[a-z]*_platform\\.h)")
set(_service_layers ui app text store stats report cli)

set(_upward)
set(_qt_in_pure)
set(_services_used)
set(_sources)
foreach(_folder IN ITEMS counter core platform text store stats report resources ui cli app)
  file(GLOB_RECURSE _found "${SOURCE_ROOT}/${_folder}/*.h" "${SOURCE_ROOT}/${_folder}/*.cpp"
       "${SOURCE_ROOT}/${_folder}/*.inc")
  list(APPEND _sources ${_found})
endforeach()
foreach(_source IN LISTS _sources)
  file(RELATIVE_PATH _path "${SOURCE_ROOT}" "${_source}")
  get_filename_component(_folder "${_source}" DIRECTORY)
  part_of("${_path}" _part)
  string(REGEX MATCH "^[^/]+" _layer "${_path}")
  file(STRINGS "${_source}" _lines REGEX "^[ \t]*#[ \t]*include")
  foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _line)
    if(_layer IN_LIST _service_layers AND _line MATCHES "${_service_pattern}")
      list(APPEND _services_used "${_path}: ${_line}")
    endif()
    if(_line MATCHES "^#[ \t]*include[ \t]*<(Q|xcb/|X11/)" AND _part IN_LIST _pure_parts)
      list(APPEND _qt_in_pure "${_path}: ${_line}")
    endif()
    # A header of the program: beside the file, or from the project root.
    if(NOT _line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(_included "${CMAKE_MATCH_1}")
    if(EXISTS "${_folder}/${_included}")
      file(RELATIVE_PATH _included "${SOURCE_ROOT}" "${_folder}/${_included}")
    elseif(NOT EXISTS "${SOURCE_ROOT}/${_included}")
      continue()
    endif()
    part_of("${_included}" _included_part)
    if(_included_part STREQUAL "")
      list(APPEND _upward "${_path} includes ${_included}, which is in none of the program's layers")
      continue()
    endif()
    if(_included_part STREQUAL _part OR _included_part IN_LIST _may_${_part})
      continue()
    endif()
    set(_allowed ${_part} ${_may_${_part}})
    list(JOIN _allowed ", " _allowed)
    list(APPEND _upward "${_path} includes ${_included}: ${_part} may not include ${_included_part}, only ${_allowed}")
  endforeach()
endforeach()

set(_report)
if(_upward)
  list(JOIN _upward "\n  " _lines)
  string(APPEND _report "An include points up a layer or across to a part it may not see:\n  ${_lines}\n")
endif()
if(_qt_in_pure)
  list(JOIN _qt_in_pure "\n  " _lines)
  string(APPEND _report "A pure part includes a Qt or display-server header:\n  ${_lines}\n")
endif()
if(_services_used)
  list(JOIN _services_used "\n  " _lines)
  string(APPEND _report "Include the platform/ service instead of Qt's header:\n  ${_lines}\n")
endif()
if(_report)
  message(FATAL_ERROR "${_report}")
endif()
if(DEPFILE)
  set(_read ${_sources})
  foreach(_source IN LISTS _sources)
    get_filename_component(_folder "${_source}" DIRECTORY)
    list(APPEND _read "${_folder}")
  endforeach()
  list(REMOVE_DUPLICATES _read)
  list(TRANSFORM _read REPLACE " " "\\\\ ")
  list(JOIN _read " \\\n  " _dependencies)
  file(WRITE "${DEPFILE}" "${STAMP}: \\\n  ${_dependencies}\n")
endif()
message(STATUS "The includes keep to the layers; none above platform/ uses a Qt header for a platform service.")
