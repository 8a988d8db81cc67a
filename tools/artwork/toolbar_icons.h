#pragma once

#include <QPainter>

namespace quenlark::artwork::toolbar {

// Each draws one toolbar picture on white in 48-unit coordinates.

// Commands on the reading.
void DrawCast(QPainter& painter);   // three coins, one still tumbling
void DrawReset(QPainter& painter);  // an arrow turning back on itself
void DrawReload(QPainter& painter); // a sheet lifted from an open folder
void DrawSave(QPainter& painter);   // a diskette

// Commands that open a window.
void DrawSearch(QPainter& painter);  // a glass over a written page
void DrawBrowse(QPainter& painter);  // a fan of hexagram cards
void DrawOptions(QPainter& painter); // a gear wheel
void DrawHelp(QPainter& painter);    // a question mark on a disc
void DrawExit(QPainter& painter);    // an arrow leaving through an open door

} // namespace quenlark::artwork::toolbar
