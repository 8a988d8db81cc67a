/*
 * Tests four small rules of the main window: which hit-test codes MainWindowHitTest keeps, the
 * answer box's background colour, the filter ReplaceStoreSeparators applies to the question text,
 * and PreferredQpaPlatform's choice of Qt platform plugin from the session environment. Each rule
 * is a plain function, so the tests call it directly and compare the result.
 */
#include "app/logic/answer_color.h"
#include "app/logic/main_hit_test.h"
#include "app/logic/platform_choice.h"
#include "app/logic/question_filter.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using namespace platform;

TEST(MainWindowHitTest, OnlyCaptionMenuMinimizeAndCloseStand)
{
    // Only these four codes pass through; every border and corner code and any other value becomes
    // HTCLIENT, so no edge or corner acts as a sizing border.
    for (const LResult standing : {HTCAPTION, HTSYSMENU, HTMINBUTTON, HTCLOSE})
        EXPECT_EQ(MainWindowHitTest(standing), standing);
    for (const LResult frame : {HTNOWHERE, HTCLIENT, HTLEFT, HTRIGHT, HTTOP, HTTOPLEFT, HTTOPRIGHT, HTBOTTOM,
                                HTBOTTOMLEFT, HTBOTTOMRIGHT, LResult{9}})
        EXPECT_EQ(MainWindowHitTest(frame), HTCLIENT) << frame;
}

TEST(AnswerBackColor, TwentyDarkerThanTheFaceStoppingAtBlack)
{
    EXPECT_EQ(AnswerBackColor(Rgb(212, 208, 200)), Rgb(192, 188, 180));
    // Each channel drops by 20 and stops at 0: 10 and 20 both end at 0, while 255 becomes 235.
    EXPECT_EQ(AnswerBackColor(Rgb(10, 20, 255)), Rgb(0, 0, 235));
}

// The cursor is an index into text; kept and keptCursor are what ReplaceStoreSeparators must leave
// behind.
struct FilterCase {
    const char* name;
    std::u16string text;
    int cursor;
    std::u16string kept;
    int keptCursor;
};

void PrintTo(const FilterCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("text", c.text)("cursor", c.cursor)("kept", c.kept)("keptCursor", c.keptCursor);
}

class QuestionFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(QuestionFilter, ReplacesTheStoreSeparators)
{
    FilterCase c = GetParam();
    ReplaceStoreSeparators(c.text, c.cursor);
    EXPECT_EQ(c.text, c.kept);
    EXPECT_EQ(c.cursor, c.keptCursor);
}

// U+00FF becomes y followed by the combining diaeresis U+0308, one unit longer, and NUL is
// removed. Only changes before the cursor move it. In PastedInTheMiddle, the cursor at 5 gains one
// for the U+00FF and loses one for the NUL, so it stays at 5. A change after the cursor leaves it
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionFilter,
    ::testing::Values(FilterCase{"PlainText", u"Will it rain?", 4, u"Will it rain?", 4},
                      FilterCase{"TypedYDiaeresis", u"Na\u00FF", 3, u"Nay\u0308", 4},
                      FilterCase{"TypedNul", std::u16string(u"a\0b", 3), 2, u"ab", 1},
                      FilterCase{"PastedInTheMiddle", std::u16string(u"x\u00FFy\0z!", 6), 5, u"xy\u0308yz!", 5},
                      FilterCase{"AfterTheCursorOnly", u"ab\u00FFc", 1, u"aby\u0308c", 1},
                      FilterCase{"NeighboursStay", u"\u00FE\u0100\u00DF", 3, u"\u00FE\u0100\u00DF", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// environment holds the user's chosen platform, the session type, and the Wayland and X11 display
// names in that order; platform is the plugin to force, or nullopt to leave the choice alone.
struct SessionCase {
    const char* name;
    SessionEnvironment environment;
    std::optional<std::string> platform;
};

void PrintTo(const SessionCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("environment",
                              std::array{c.environment.qpaPlatform, c.environment.sessionType,
                                         c.environment.waylandDisplay, c.environment.x11Display})("platform",
                                                                                                  c.platform);
}

class PreferredQpaPlatformTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(PreferredQpaPlatformTest, RunsOnXWaylandUnlessTheUserChose)
{
    EXPECT_EQ(PreferredQpaPlatform(GetParam().environment), GetParam().platform);
}

// xcb is forced for a Wayland session, or wherever a Wayland display is set, but only when an X11
// display exists too. A platform the user named always wins. A plain X11 session needs no
// override.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferredQpaPlatformTest,
    ::testing::Values(SessionCase{"X11Session", {"", "x11", "", ":0"}, std::nullopt},
                      SessionCase{"WaylandWithXWayland", {"", "wayland", "wayland-0", ":0"}, "xcb"},
                      SessionCase{"WaylandDisplayOnly", {"", "", "wayland-0", ":1"}, "xcb"},
                      SessionCase{"UserChoseWayland", {"wayland", "wayland", "wayland-0", ":0"}, std::nullopt},
                      SessionCase{"UserChoseOffscreen", {"offscreen", "wayland", "wayland-0", ":0"}, std::nullopt},
                      SessionCase{"WaylandWithoutXWayland", {"", "wayland", "wayland-0", ""}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlark
