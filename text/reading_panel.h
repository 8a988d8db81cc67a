#pragma once

#include "core/reading.h"

#include <array>
#include <string>

namespace quenlark {

// The state of the text panel under the figure, free of widgets: which of the
// Hexagram/Judgment/Image/Lines, First/Final Hexagram and Line 1..6/All Lines
// buttons are enabled and pressed, the height of the answer box and the
// section it shows. The main window mirrors it onto its buttons.
struct ReadingPanel {
    static constexpr int kTextButtons = 4; // Hexagram, Judgment, Image, Lines
    static constexpr int kHexButtons = 2;  // First Hexagram, Final Hexagram
    static constexpr int kLineButtons = 7; // Line 1..6, All Lines
    static constexpr int kLinesButton = 3;
    static constexpr int kAllLinesButton = 6;

    std::array<bool, kTextButtons> textEnabled{};
    std::array<bool, kTextButtons> textValue{};
    std::array<bool, kHexButtons> hexEnabled{};
    std::array<bool, kHexButtons> hexValue{};
    std::array<bool, kLineButtons> linesEnabled{};
    std::array<bool, kLineButtons> linesValue{};
    bool shortHeight = false; // the answer box leaves the row of line buttons uncovered
    int section = 0;          // section of the hexagram text shown, 1..10; 0 while none is

    bool operator==(const ReadingPanel&) const = default;

    // After a reset: every button disabled, nothing shown, full height.
    void Reset();

    // A hexagram shown with all six lines: `which` is first or final, `number`
    // the hexagram's number. Enables what belongs to it and shows section 1.
    // Line buttons are only ever enabled here, never disabled, except All Lines.
    void ShowSixLines(const Reading& reading, int which, bool browsing, int number);

    // A click on Hexagram, Judgment, Image (sections 1..3) or Lines (the first
    // enabled line, at short height).
    void ClickText(int index);

    // A click on Line 1..6 (sections 4..9) or All Lines (section 10).
    void ClickLine(int index);

    // The pressed state of First/Final Hexagram after a click on one of them.
    void SelectHex(int index);
};

// The caption tip of Line 1..6: the line's value as cast and its place, e.g.
// "Nine in the fifth place". The spelling "begining" is the program's own.
std::string LineButtonTip(LineValue value, int index);

} // namespace quenlark
