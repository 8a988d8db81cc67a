# Fails when a layer above platform/ includes a Qt header for a service that
# platform/ provides (drawing, colours, fonts, bitmaps, screens, resources,
# clocks, dialogs, cursors, regions, event loops). Widgets themselves stay
# allowed, and so do QPixmap and QIcon, the form in which Qt's widgets take
# their pictures. Nor does any layer above speak to the display server itself
# (xcb, Xlib, Qt's native interfaces): that is the platform layer's business.
#   cmake -DSOURCE_ROOT=<project root> -P check_layer_includes.cmake

set(_layers ui app text store)
set(_services
  QPainter QPainterPath QPen QBrush QColor QRgb QGradient QLinearGradient QImage QImageReader QBitmap
  QPicture QFont QFontMetrics QFontMetricsF QFontInfo QFontDatabase QRawFont QTextLayout QPalette
  QScreen QGuiApplication QResource QElapsedTimer QDeadlineTimer QSysInfo QOperatingSystemVersion
  QMessageBox QFontDialog QColorDialog QCursor QRegion QEventLoop QtGui QtWidgets)
list(JOIN _services "|" _alternatives)
set(_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]((Qt[A-Za-z]+/)?(${_alternatives})[>\"]|xcb/|X11/|(QtGui/)?q[a-z]*_platform\\.h)")

set(_offences)
foreach(_layer IN LISTS _layers)
  file(GLOB_RECURSE _sources "${SOURCE_ROOT}/${_layer}/*.h" "${SOURCE_ROOT}/${_layer}/*.cpp")
  foreach(_source IN LISTS _sources)
    file(STRINGS "${_source}" _lines REGEX "${_pattern}")
    foreach(_line IN LISTS _lines)
      file(RELATIVE_PATH _relative "${SOURCE_ROOT}" "${_source}")
      string(STRIP "${_line}" _line)
      list(APPEND _offences "${_relative}: ${_line}")
    endforeach()
  endforeach()
endforeach()

if(_offences)
  list(JOIN _offences "\n  " _report)
  message(FATAL_ERROR "Include the platform/ service instead of Qt's header:\n  ${_report}")
endif()
message(STATUS "No layer above platform/ includes a Qt header for a platform service.")
