/*
 * Tests the ReadingPanel state: which text, hexagram and line buttons are enabled and checked,
 * which section is shown, and whether the panel is at its short height. Each panel is built with
 * Reset and then ShowSixLines, driven with ClickText, ClickLine and SelectHex, and read through
 * its public fields. In the readings cast here, 7 and 8 are lines that stay and 6 and 9 are lines
 * that move. LineButtonTip is checked on its own.
 */
#include "text/reading_panel.h"

#include "core/hexagram_tables.h"
#include "tests/fakes/cast_reading.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using testing_support::CastReading;
using testing_support::Lines;

// Looks up the number of the first hexagram's row in the tables; {6, 9, 6, 9, 6, 9} gives 64
// below.
int FirstNumber(const Reading& reading) { return HexByRow(reading.hexRow(Reading::kFirst)).number; }

// Reset comes before ShowSixLines, and the number passed is looked up from the same row as the
// hexagram shown.
ReadingPanel Shown(const Reading& reading, int which = Reading::kFirst, bool browsing = false)
{
    ReadingPanel panel;
    panel.Reset();
    panel.ShowSixLines(reading, which, browsing, HexByRow(reading.hexRow(which)).number);
    return panel;
}

using Enabled = std::array<bool, 7>;

// With no line moving, neither hexagram button and no line button is enabled, and only the fourth
// text button is off; section 1, the first text button and the first hexagram button start
// selected.
TEST(ReadingPanel, WithoutMovingLinesOnlyTheFirstThreeTextsAreOffered)
{
    const ReadingPanel panel = Shown(CastReading({7, 8, 7, 8, 7, 8}));
    EXPECT_EQ(panel.textEnabled, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(panel.hexEnabled, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(panel.linesEnabled, Enabled{});
    EXPECT_EQ(panel.section, 1);
    EXPECT_EQ(panel.textValue, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(panel.hexValue, (std::array<bool, 2>{true, false}));
    EXPECT_FALSE(panel.shortHeight);
}

// All nines make hexagram 1 with every line moving, so the seventh button is enabled and All Lines
// shows section 10; six moving lines in hexagram 64 leave the seventh button off.
TEST(ReadingPanel, AllLinesIsOfferedOnlyWhenAllSixMoveInHexagramOneOrTwo)
{
    const ReadingPanel creative = Shown(CastReading({9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(creative.linesEnabled, (Enabled{true, true, true, true, true, true, true}));
    EXPECT_EQ(creative.hexEnabled, (std::array<bool, 2>{true, true}));

    ReadingPanel panel = creative;
    panel.ClickLine(ReadingPanel::kAllLinesButton);
    EXPECT_EQ(panel.section, 10);

    const ReadingPanel alternating = Shown(CastReading({6, 9, 6, 9, 6, 9}));
    EXPECT_EQ(FirstNumber(CastReading({6, 9, 6, 9, 6, 9})), 64);
    EXPECT_EQ(alternating.linesEnabled, (Enabled{true, true, true, true, true, true, false}));
}

TEST(ReadingPanel, LinesShowsTheFirstMovingLineAtShortHeight)
{
    ReadingPanel panel = Shown(CastReading({7, 9, 8, 8, 6, 7}));
    EXPECT_EQ(panel.linesEnabled, (Enabled{false, true, false, false, true, false, false}));
    panel.ClickText(ReadingPanel::kLinesButton);
    EXPECT_EQ(panel.section, 5);
    EXPECT_TRUE(panel.shortHeight);
    EXPECT_EQ(panel.linesValue[1], true);
    panel.ClickLine(4);
    EXPECT_EQ(panel.section, 8);
    EXPECT_TRUE(panel.shortHeight);
    EXPECT_EQ(panel.linesValue, (Enabled{false, false, false, false, true, false, false}));
    panel.ClickText(2);
    EXPECT_EQ(panel.section, 3);
    EXPECT_FALSE(panel.shortHeight);
}

// Browsing enables all six line buttons whatever the lines are, but never the hexagram buttons; a
// second ShowSixLines for hexagram 2 recomputes All Lines without a Reset.
TEST(ReadingPanel, BrowsingOffersEveryLineButNeverTheHexagramButtons)
{
    Reading reading;
    reading.SetBrowseLines(5);
    ReadingPanel panel = Shown(reading, Reading::kFirst, true);
    EXPECT_EQ(panel.linesEnabled, (Enabled{true, true, true, true, true, true, false}));
    EXPECT_TRUE(panel.textEnabled[ReadingPanel::kLinesButton]);
    EXPECT_EQ(panel.hexEnabled, (std::array<bool, 2>{false, false}));
    // Hexagram 2 next, without a reset in between: All Lines becomes enabled.
    reading.SetBrowseLines(2);
    panel.ShowSixLines(reading, Reading::kFirst, true, 2);
    EXPECT_TRUE(panel.linesEnabled[ReadingPanel::kAllLinesButton]);
}

// Showing the final hexagram disables Lines and falls back to section 1 at full height; going back
// to the first hexagram restores its moving-line buttons.
TEST(ReadingPanel, SwitchingToTheFinalHexagramAndBackKeepsTheLineButtons)
{
    const Reading reading = CastReading({7, 9, 8, 8, 6, 7});
    ReadingPanel panel = Shown(reading);
    panel.ClickText(ReadingPanel::kLinesButton);
    panel.SelectHex(1);
    panel.ShowSixLines(reading, Reading::kFinal, false, 42);
    EXPECT_FALSE(panel.textEnabled[ReadingPanel::kLinesButton]);
    EXPECT_EQ(panel.hexValue, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(panel.section, 1);
    EXPECT_FALSE(panel.shortHeight);
    panel.SelectHex(0);
    panel.ShowSixLines(reading, Reading::kFirst, false, 41);
    EXPECT_TRUE(panel.textEnabled[ReadingPanel::kLinesButton]);
    EXPECT_EQ(panel.linesEnabled, (Enabled{false, true, false, false, true, false, false}));
    EXPECT_EQ(panel.hexValue, (std::array<bool, 2>{true, false}));
}

// Reset clears every flag and shows section 0, even after Lines had set the short height.
TEST(ReadingPanel, ResetDisablesEverythingAndShowsNothing)
{
    ReadingPanel panel = Shown(CastReading({9, 9, 9, 9, 9, 9}));
    panel.ClickText(ReadingPanel::kLinesButton);
    panel.Reset();
    EXPECT_EQ(panel.textEnabled, (std::array<bool, 4>{}));
    EXPECT_EQ(panel.hexEnabled, (std::array<bool, 2>{}));
    EXPECT_EQ(panel.linesEnabled, Enabled{});
    EXPECT_EQ(panel.section, 0);
    EXPECT_FALSE(panel.shortHeight);
}

// The arguments are the line value and a place index from 0 to 5; a 7 is worded with a nine and an
// 8 with a six, in the ordinal place index + 1.
TEST(LineButtonTip, NamesTheValueAndThePlace)
{
    EXPECT_EQ(LineButtonTip(9, 0), "Nine at the begining");
    EXPECT_EQ(LineButtonTip(6, 5), "Six at the top");
    EXPECT_EQ(LineButtonTip(7, 1), "With a nine in the second place");
    EXPECT_EQ(LineButtonTip(8, 4), "With a six in the fifth place");
}

} // namespace
} // namespace quenlark
