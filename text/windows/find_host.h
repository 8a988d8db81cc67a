#pragma once

#include "platform/geometry.h"

class QPlainTextEdit;
class QWidget;

namespace quenlark {

class HexText;

// What the search window asks of the main window: its texts, the display of
// a hexagram and its sections, its reset, and the settings that keep the
// search window's place between runs.
class FindHost {
public:
    virtual ~FindHost() = default;

    // Owner of the search window, whose caption, icon and place it takes.
    virtual QWidget* MainWindow() = 0;

    // Loads the sections of hexagram `number` (1..64) into the texts the main
    // window shares with the search, and gives them.
    virtual const HexText& LoadHexText(int number) = 0;
    virtual const HexText& CurrentHexText() = 0;

    // Shows hexagram `number` alone, as browsing does, with section 1.
    virtual void LookCallback(int number) = 0;
    // The clicks of Hexagram/Judgment/Image/Lines (0..3) and Line 1..6/All Lines (0..6).
    virtual void TextButtonClick(int index) = 0;
    virtual void LineButtonClick(int index) = 0;
    virtual QPlainTextEdit* txtAnswer() = 0;

    // The main window back to idle.
    virtual void btnFree() = 0;

    // The window's top-left corner in twips as stored at the last exit, or
    // `fallback` when there is none.
    virtual platform::Point StoredPosition(platform::Point fallback) = 0;
    virtual void StorePosition(platform::Point twips) = 0;
};

} // namespace quenlark
