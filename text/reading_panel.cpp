/*
 * Keeps the button states of the text panel as plain arrays that the window copies onto its
 * buttons. ShowSixLines enables what a first or final hexagram offers and ends with ClickText(0).
 * ClickText and ClickLine choose the pressed button and the section shown. Reset disables every
 * button. In each group PressOnly presses the one button given.
 */
#include "text/reading_panel.h"

#include "core/line_places.h"

#include <array>

namespace quenlark {

namespace {

// Presses only `index`; an index outside 0..N-1 leaves the whole group released.
template <std::size_t N> void PressOnly(std::array<bool, N>& values, int index)
{
    for (std::size_t i = 0; i < N; ++i)
        values[i] = static_cast<int>(i) == index;
}

} // namespace

void ReadingPanel::Reset()
{
    // The pressed states stay as they were; disabled buttons do not show them.
    textEnabled = {};
    hexEnabled = {};
    linesEnabled = {};
    shortHeight = false;
    section = 0;
}

void ReadingPanel::ShowSixLines(const Reading& reading, int which, bool browsing, int number)
{
    for (int i = 0; i < kLinesButton; ++i)
        textEnabled[static_cast<std::size_t>(i)] = true;
    // The final hexagram has no Lines text, and Final Hexagram is pressed. Line buttons enabled
    // earlier stay enabled.
    if (which == Reading::kFinal) {
        textEnabled[kLinesButton] = false;
        hexValue = {false, true};
    } else {
        // The first hexagram offers its lines only when moving lines change the hexagram, or when
        // browsing.
        if (reading.hexRow(Reading::kFirst) != reading.hexRow(Reading::kFinal) || browsing) {
            int enabled = 0;
            for (int position = 1; position <= 6; ++position) {
                if (reading.IsMoving(position) || browsing) {
                    linesEnabled[static_cast<std::size_t>(position - 1)] = true;
                    ++enabled;
                }
            }
            // All Lines needs all six lines moving, or browsing, and only hexagrams 1 and 2 have
            // it.
            if (enabled == 6 || browsing)
                linesEnabled[kAllLinesButton] = number == 1 || number == 2;
            textEnabled[kLinesButton] = true;
            if (!browsing)
                hexEnabled = {true, true};
        }
        hexValue = {true, false};
    }
    shortHeight = false;
    ClickText(0);
}

void ReadingPanel::ClickText(int index)
{
    PressOnly(textValue, index);
    if (index < kLinesButton) {
        shortHeight = false;
        section = index + 1;
        return;
    }
    // Lines jumps to the first enabled line. With none enabled, Lines is pressed but the section
    // and height stay as they were.
    for (int line = 0; line < 6; ++line) {
        if (linesEnabled[static_cast<std::size_t>(line)]) {
            shortHeight = true;
            ClickLine(line);
            return;
        }
    }
}

void ReadingPanel::ClickLine(int index)
{
    PressOnly(linesValue, index);
    // Index 0 gives section 4, and index 6 (All Lines) gives section 10.
    section = index + 4;
}

void ReadingPanel::SelectHex(int index) { PressOnly(hexValue, index); }

std::string LineButtonTip(LineValue value, int index)
{
    // Values 6, 7 and 8 give their own prefixes; any other value gives "Nine". `.at` throws on an
    // index outside the phrase table.
    const char* prefix = value == 6 ? "Six" : value == 7 ? "With a nine" : value == 8 ? "With a six" : "Nine";
    return std::string(prefix) + std::string(kLinePlacePhrases.at(static_cast<std::size_t>(index)));
}

} // namespace quenlark
