/*
 * Covers the text panel that a complete reading offers: four text buttons, two hexagram buttons
 * and seven line buttons, whose enabled and pressed states depend on which lines move. Tests cast
 * or browse a hexagram, then click buttons by emitting their Click signal or with a real mouse
 * click, and compare the answer box with SectionText. In the cases shown, section 1 is the
 * hexagram's main text, line n is section n + 3, and the seventh line button opens section 10.
 */
#include "tests/app/reading/reading_rig.h"
#include "tests/support/headless_session.h"

#include "app/main_window/control_tag.h"
#include "core/hexagram_tables.h"
#include "ui/button/button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace quenlark::testing {
namespace {

using TextPanel = HeadlessWindowTest;
using Seven = std::array<bool, 7>;
using Four = std::array<bool, 4>;
using Two = std::array<bool, 2>;

// Both heights equal twips divided by 15 and rounded: 5230 / 15 ≈ 348.7 gives 349, and 4900 / 15 ≈
// 326.7 gives 327.
constexpr int kFullHeight = 349;  // 5230 twips
constexpr int kShortHeight = 327; // 4900 twips

// Enabled states grouped as the window's own button arrays, indexed alike.
struct Buttons {
    Four text;
    Two hex;
    Seven lines;
    bool operator==(const Buttons&) const = default;
};

Buttons EnabledOf(const frmMain& main)
{
    Buttons enabled{};
    for (int i = 0; i < 4; ++i)
        enabled.text[static_cast<std::size_t>(i)] = main.cmdText(i)->Enabled();
    for (int i = 0; i < 2; ++i)
        enabled.hex[static_cast<std::size_t>(i)] = main.cmdHex(i)->Enabled();
    for (int i = 0; i < 7; ++i)
        enabled.lines[static_cast<std::size_t>(i)] = main.cmdLines(i)->Enabled();
    return enabled;
}

Seven ValuesOfLines(const frmMain& main)
{
    Seven values{};
    for (int i = 0; i < 7; ++i)
        values[static_cast<std::size_t>(i)] = main.cmdLines(i)->Value();
    return values;
}

// Compares group by group, so a failure names the group that differs.
void ExpectEnabled(const frmMain& main, const Buttons& expected)
{
    const Buttons actual = EnabledOf(main);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.hex, expected.hex);
    EXPECT_EQ(actual.lines, expected.lines);
}

// The buttons a cast reading offers, on the window's own buttons.
TEST_F(TextPanel, ACastReadingOffersTheTextsOfItsMovingLines)
{
    struct Case {
        const char* name;
        std::vector<LineValue> lines;
        int firstNumber;
        Buttons enabled;
    };
    // Here the seventh line button is on only for all nines; six and nine alternating also moves
    // all six lines yet leaves it off. With no moving line, the fourth text button and both
    // hexagram buttons are off.
    const Case cases[] = {
        {"no moving line", {7, 8, 7, 8, 7, 8}, 63, {{true, true, true, false}, {false, false}, {}}},
        {"all nines",
         {9, 9, 9, 9, 9, 9},
         1,
         {{true, true, true, true}, {true, true}, {true, true, true, true, true, true, true}}},
        {"six and nine alternating",
         {6, 9, 6, 9, 6, 9},
         64,
         {{true, true, true, true}, {true, true}, {true, true, true, true, true, true, false}}},
        {"lines 2 and 5",
         {7, 9, 8, 8, 6, 7},
         41,
         {{true, true, true, true}, {true, true}, {false, true, false, false, true, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingRig rig;
        frmMain& main = rig.Load();
        rig.CastLines(c.lines);
        ExpectEnabled(main, c.enabled);
        // Every case opens on the first text button and the first hexagram, at full height,
        // showing section 1.
        EXPECT_TRUE(main.cmdText(0)->Value());
        EXPECT_TRUE(main.cmdHex(0)->Value());
        EXPECT_FALSE(main.cmdHex(1)->Value());
        EXPECT_EQ(main.txtAnswer()->height(), kFullHeight);
        EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(c.firstNumber, 1));
    }
}

TEST_F(TextPanel, AllLinesShowsTheLastSectionOfTheCreative)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({9, 9, 9, 9, 9, 9});
    // Index 6 is the seventh, all-lines button, and it alone ends up pressed.
    emit main.cmdLines(6)->Click();
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(1, 10));
    EXPECT_EQ(ValuesOfLines(main), (Seven{false, false, false, false, false, false, true}));
    EXPECT_FALSE(SectionText(1, 10).isEmpty());
}

TEST_F(TextPanel, LinesOpensTheFirstMovingLineAtShortHeight)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({7, 9, 8, 8, 6, 7});
    // The fourth text button picks the first moving line, place 2 of 41. That gives section 5 with
    // line button 1 pressed, and shrinks the box.
    emit main.cmdText(3)->Click();
    EXPECT_EQ(main.txtAnswer()->height(), kShortHeight);
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 5));
    EXPECT_EQ(ValuesOfLines(main), (Seven{false, true, false, false, false, false, false}));
    EXPECT_EQ(main.cmdText(3)->Value(), true);
    EXPECT_EQ(main.cmdText(0)->Value(), false);

    // Line button 4 is place 5, which gives section 8 at the same short height.
    emit main.cmdLines(4)->Click();
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 8));
    EXPECT_EQ(main.txtAnswer()->height(), kShortHeight);

    // A real click on the pressed button turns it over; the panel presses it again.
    QTest::mouseClick(main.cmdLines(4), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(main.cmdLines(4)->Value());
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 8));
    // A real click on another line button moves the selection back to place 2, section 5.
    QTest::mouseClick(main.cmdLines(1), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(ValuesOfLines(main), (Seven{false, true, false, false, false, false, false}));
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 5));

    // The second text button shows section 2 and restores full height.
    emit main.cmdText(1)->Click();
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 2));
    EXPECT_EQ(main.txtAnswer()->height(), kFullHeight);
}

TEST_F(TextPanel, TheFinalHexagramAndBack)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({7, 9, 8, 8, 6, 7}); // 41, its lines 2 and 5 moving
    const int final = HexByRow(main.CurrentReading().hexRow(Reading::kFinal)).number;
    emit main.cmdText(3)->Click();
    // Switching to the final hexagram disables Lines and presses the first text button. The box
    // shows the final hexagram's section 1 at full height, although a line text was open.
    emit main.cmdHex(1)->Click();
    EXPECT_FALSE(main.cmdText(3)->Enabled());
    EXPECT_FALSE(main.cmdHex(0)->Value());
    EXPECT_TRUE(main.cmdHex(1)->Value());
    EXPECT_TRUE(main.cmdText(0)->Value());
    EXPECT_EQ(main.txtAnswer()->height(), kFullHeight);
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(final, 1));
    // The line buttons stay as they were: "Lines" alone goes off.
    EXPECT_EQ(EnabledOf(main).lines, (Seven{false, true, false, false, true, false, false}));

    // Back on the first hexagram, Lines is enabled again, but the box stays on section 1 until
    // Lines is pressed again.
    emit main.cmdHex(0)->Click();
    EXPECT_TRUE(main.cmdText(3)->Enabled());
    EXPECT_TRUE(main.cmdHex(0)->Value());
    EXPECT_FALSE(main.cmdHex(1)->Value());
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 1));
    emit main.cmdText(3)->Click();
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 5));
}

TEST_F(TextPanel, BrowsingOffersEveryLineButNeverTheSecondHexagram)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    main.txtQuestion()->setText(QStringLiteral("left over"));
    // DisableForFinder clears and disables the question box, then LookCallback(5) shows hexagram 5
    // as a browsed reading.
    main.DisableForFinder();
    main.LookCallback(5);
    EXPECT_TRUE(main.txtQuestion()->text().isEmpty());
    EXPECT_FALSE(main.txtQuestion()->isEnabled());
    // Browsing offers all six line buttons and no hexagram button, and the seventh stays off for
    // 5.
    ExpectEnabled(main, {{true, true, true, true}, {false, false}, {true, true, true, true, true, true, false}});
    // The figure shows 7s and 8s: the pattern of 5 is 777878.
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(main.CurrentReading().line(Reading::kFirst, position), position == 4 || position == 6 ? 8 : 7);
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(5, 1));

    // For hexagram 2 the seventh button is on and opens section 10, while the hexagram buttons
    // stay off.
    main.LookCallback(2);
    EXPECT_TRUE(main.cmdLines(6)->Enabled());
    EXPECT_FALSE(main.cmdHex(0)->Enabled());
    emit main.cmdLines(6)->Click();
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(2, 10));
}

TEST_F(TextPanel, LineButtonTipsNameTheLineAsCast)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({9, 7, 8, 6, 9, 6});
    // Moving 9s and 6s are named as cast. The unmoving 7 at place 2 and 8 at place 3 are named as
    // nine and six, with "With a" before them. Places 1 and 6 have their own wording in place of
    // "in the ... place".
    const std::pair<int, const char*> tips[] = {
        {0, "Nine at the begining"},    {1, "With a nine in the second place"}, {2, "With a six in the third place"},
        {3, "Six in the fourth place"}, {4, "Nine in the fifth place"},         {5, "Six at the top"}};
    for (const auto& [index, tip] : tips) {
        emit main.cmdLines(index)->MouseEnter();
        EXPECT_EQ(main.windowTitle(), QString::fromUtf8(tip));
        EXPECT_EQ(Tag(main.cmdLines(index)), QString::fromUtf8(tip));
        emit main.cmdLines(index)->MouseLeave();
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Quenlark"));
    }
    emit main.cmdLines(6)->MouseEnter();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("All lines moving text"));

    rig.options.ToolTips = false;
    // The title is set first, because the hover above left a tip in it, so an unchanged title
    // shows that the hover wrote nothing.
    main.setWindowTitle(QStringLiteral("Quenlark"));
    emit main.cmdLines(1)->MouseEnter();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quenlark"));
}

TEST_F(TextPanel, ResetDisablesEveryTextButtonAndShowsThePicture)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({9, 9, 9, 9, 9, 9});
    // Lines shrinks the box first, so Reset must also bring back full height.
    emit main.cmdText(3)->Click();
    rig.PressReset();
    // Every button of the three groups goes off.
    ExpectEnabled(main, Buttons{});
    EXPECT_TRUE(main.picZen()->isVisible());
    EXPECT_FALSE(main.txtAnswer()->isVisible());
    EXPECT_TRUE(main.txtAnswer()->toPlainText().isEmpty());
    EXPECT_EQ(main.txtAnswer()->height(), kFullHeight);
}

} // namespace
} // namespace quenlark::testing
