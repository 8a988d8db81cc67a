// The browse window on the offscreen platform, with a stand-in main window.
#include "tests/app/browse/look_rig.h"
#include "tests/support/headless_session.h"
#include "tests/support/print_case.h"

#include "app/browse/look_geometry.h"
#include "app/browse/look_icons.h"
#include "app/browse/look_items.h"
#include "app/browse/look_list_view.h"
#include "platform/device_context.h"
#include "platform/window_procedure.h"
#include "platform/window_services.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

namespace quenlark::testing {
namespace {

// Opaque ARGB values, in the form QImage::pixel returns.
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// rig.shown is expected to list, in order, the hexagram numbers the window asked to be shown, and
// rig.resets to count the resets asked of the main window.
class BrowseWindow : public HeadlessWindowTest {
protected:
    LookRig rig;

    // Waits until the window is active so the focus checks that follow see the focus the window
    // set.
    frmLook& Open()
    {
        frmLook& window = rig.Load();
        window.ShowMe();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // Item rows are zero-based, so hexagram n sits at row n - 1.
    static QRect ItemRect(const frmLook& window, int number)
    {
        return window.lv()->visualItemRect(window.lv()->item(number - 1));
    }

    static void ClickItem(frmLook& window, int number)
    {
        // Scrolls the item into view first so the centre of its rectangle lies inside the viewport
        // when clicked.
        window.lv()->scrollToItem(window.lv()->item(number - 1));
        QTest::mouseClick(window.lv()->viewport(), Qt::LeftButton, {}, ItemRect(window, number).center());
    }

    // The cell (column, row) each icon stands in, worked out from where it shows.
    static std::vector<platform::Point> Cells(const frmLook& window)
    {
        // Item rectangles are in viewport coordinates; adding the scroll offsets turns them into
        // content coordinates before dividing by the icon spacing.
        const QPoint scrolled(window.lv()->horizontalScrollBar()->value(), window.lv()->verticalScrollBar()->value());
        std::vector<platform::Point> cells;
        for (int number = 1; number <= 64; ++number) {
            const QPoint centre = ItemRect(window, number).center() + scrolled;
            cells.push_back({centre.x() / kLookIconSpacing, centre.y() / kLookIconSpacing});
        }
        return cells;
    }

    // The cells LookIconCell gives for all 64 hexagrams, to compare with where they actually show.
    static std::vector<platform::Point> ExpectedCells(int columns)
    {
        std::vector<platform::Point> cells;
        for (int number = 1; number <= 64; ++number)
            cells.push_back(LookIconCell(number, columns));
        return cells;
    }
};

// ---- Loading ---------------------------------------------------------------

TEST_F(BrowseWindow, ListsTheHexagramsInNumberOrderWithTheirNamesAndTips)
{
    frmLook& window = rig.Load();
    // Loading alone fills all 64 items.
    ASSERT_EQ(window.lv()->count(), 64);
    const struct {
        int number;
        const char* text;
        const char* tip;
    } samples[] = {{1, "1. Ch'ien", "The Creative"},
                   {2, "2. K'un", "The Receptive"},
                   {54, "54. Kuei", "The Marrying Maiden"},
                   {64, "64. Wei Chi", "Before Completion"}};
    for (const auto& sample : samples) {
        const QListWidgetItem* item = window.lv()->item(sample.number - 1);
        EXPECT_EQ(item->text().toStdString(), sample.text);
        EXPECT_EQ(item->toolTip().toStdString(), sample.tip);
    }
    // Every item's text, not just the samples, starts with its number and ". ".
    for (int number = 1; number <= 64; ++number)
        EXPECT_TRUE(window.lv()->item(number - 1)->text().startsWith(QString::number(number) + QStringLiteral(". ")));
    // Loading does not show the window, show a hexagram or reset the main window.
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_EQ(rig.resets, 0);
}

TEST_F(BrowseWindow, EachIconShowsTheFigureOfItsHexagram)
{
    frmLook& window = rig.Load();
    struct Probe {
        int number;
        int x;
        int y;
        QRgb colour;
    };
    // 1 is all yang, 2 all yin; 54 reads yin, yin, yang, yin, yang, yang from the top.
    const Probe probes[] = {{1, 2, 2, kBlack},    {1, 29, 3, kBlack},   {1, 15, 2, kBlack},   {1, 30, 2, kWhite},
                            {1, 1, 2, kWhite},    {1, 15, 4, kWhite},   {1, 15, 28, kBlack},  {1, 15, 29, kWhite},
                            {2, 12, 2, kBlack},   {2, 13, 2, kWhite},   {2, 18, 27, kWhite},  {2, 19, 27, kBlack},
                            {54, 15, 2, kWhite},  {54, 15, 7, kWhite},  {54, 15, 12, kBlack}, {54, 15, 17, kWhite},
                            {54, 15, 22, kBlack}, {54, 15, 28, kBlack}, {54, 0, 0, kWhite},   {54, 31, 31, kWhite}};
    // il holds the figures at ratio 1, each 32 x 32.
    for (const Probe& probe : probes) {
        const QImage& figure = window.il(probe.number);
        ASSERT_EQ(figure.size(), QSize(32, 32));
        EXPECT_EQ(figure.pixel(probe.x, probe.y), probe.colour)
            << "hexagram " << probe.number << " at " << probe.x << "," << probe.y;
    }
    // The list shows those very pictures.
    for (const int number : {1, 2, 54}) {
        // The icon is taken at 32 x 32 and ratio 1; both sides are converted to RGB32 so only the
        // pixels, not the image formats, are compared.
        const QImage shown = window.lv()->item(number - 1)->icon().pixmap(QSize(32, 32), 1.0).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), window.il(number).convertToFormat(QImage::Format_RGB32))
            << number;
    }
}

TEST_F(BrowseWindow, OnAScreenScaledToTwoTheFiguresHaveTwiceThePixels)
{
    auto surface = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    // Ratio 2 gives an image with 64 device pixels on a side and a device-independent size of 32,
    // the same as at ratio 1.
    const QImage figure = DrawLookFigure(*surface, "778788", 2.0);
    ASSERT_EQ(figure.size(), QSize(64, 64));
    EXPECT_EQ(figure.devicePixelRatio(), 2.0);
    EXPECT_EQ(figure.deviceIndependentSize(), QSizeF(32, 32));
    // The bar of line 4 (third from the top) covers device rows 24..27 and
    // columns 4..59; the ones round it are white.
    EXPECT_EQ(figure.pixel(4, 24), kBlack);
    EXPECT_EQ(figure.pixel(59, 27), kBlack);
    EXPECT_EQ(figure.pixel(3, 24), kWhite);
    EXPECT_EQ(figure.pixel(60, 27), kWhite);
    EXPECT_EQ(figure.pixel(30, 23), kWhite);
    EXPECT_EQ(figure.pixel(30, 28), kWhite);
    // The gap of a yin line: columns 26..37 at ratio 2.
    EXPECT_EQ(figure.pixel(25, 4), kBlack);
    EXPECT_EQ(figure.pixel(26, 4), kWhite);
    EXPECT_EQ(figure.pixel(37, 4), kWhite);
    EXPECT_EQ(figure.pixel(38, 4), kBlack);
}

TEST_F(BrowseWindow, TheIconsAndTheirTextsAreListItemsToAScreenReader)
{
    frmLook& window = rig.Load();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.lv());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Hexagrams"));
    // The list may report children other than items, so only children with the ListItem role are
    // counted as names.
    ASSERT_GE(list->childCount(), 64);
    std::vector<std::string> names;
    for (int child = 0; child < list->childCount(); ++child) {
        QAccessibleInterface* item = list->child(child);
        if (item != nullptr && item->role() == QAccessible::ListItem)
            names.push_back(item->text(QAccessible::Name).toStdString());
    }
    ASSERT_EQ(names.size(), 64u);
    EXPECT_EQ(names.front(), "1. Ch'ien");
    EXPECT_EQ(names.back(), "64. Wei Chi");
}

// ---- Opening and closing ---------------------------------------------------

TEST_F(BrowseWindow, OpensWithTheMainCaptionAndTheFocusOnTheHiddenButton)
{
    // The caption is set on the main window before opening, and the browse window is expected to
    // take it over.
    rig.main.setWindowTitle(QStringLiteral("Browse the hexagrams"));
    frmLook& window = Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Browse the hexagrams"));
    // The browse window is owned by the main window.
    EXPECT_EQ(platform::GetOwner(&window), &rig.main);
    // The focus starts on the button that lies outside the client area.
    EXPECT_EQ(QApplication::focusWidget(), window.cmdFocus());
    // The button lies outside the client area.
    EXPECT_FALSE(window.rect().intersects(window.cmdFocus()->geometry()));
    // Item 64 is selected but shows as nothing, and the list stays at its top.
    EXPECT_EQ(window.lv()->currentRow(), 63);
    EXPECT_FALSE(window.lv()->SelectionShown());
    EXPECT_EQ(window.lv()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(window.Chosen());
}

TEST_F(BrowseWindow, AfterAFadeTheHiddenButtonStillHasTheFocus)
{
    // With Fade on, the window must still end up enabled with the focus where it is without a
    // fade.
    rig.options.Fade = true;
    frmLook& window = Open();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window.cmdFocus());
    // So the first arrow still starts at the first icon.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down goes to row 0, not onward from the selected row 63.
    EXPECT_EQ(window.lv()->currentRow(), 0);
}

struct CloseCase {
    const char* name;
    // The three ways of closing the window without choosing a hexagram.
    enum Way { CloseBox, Escape, HideMe } way;
};

// Lets test output show each case by name and way.
void PrintTo(const CloseCase& c, std::ostream* out) { cases::Print(out, c.name)("way", c.way); }

class ClosedWithoutAClick : public BrowseWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosedWithoutAClick, ResetsTheMainWindowOnceAndStaysLoaded)
{
    frmLook& window = Open();
    switch (GetParam().way) {
    case CloseCase::CloseBox: window.close(); break;
    case CloseCase::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
    case CloseCase::HideMe: window.HideMe(); break;
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(rig.resets, 1);
    EXPECT_TRUE(rig.shown.empty());
    // Hidden already: a second HideMe (the reset's own) does nothing.
    window.HideMe();
    EXPECT_EQ(rig.resets, 1);
    // Still loaded: ShowMe brings it back without a new load.
    window.ShowMe();
    EXPECT_TRUE(window.isVisible());
}

// Each case is named after its name field in test output.
INSTANTIATE_TEST_SUITE_P(Ways, ClosedWithoutAClick,
                         ::testing::Values(CloseCase{"CloseBox", CloseCase::CloseBox},
                                           CloseCase{"Escape", CloseCase::Escape},
                                           CloseCase{"HideMe", CloseCase::HideMe}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowseWindow, EachClickShowsItsHexagramAndTheCaptionFollowsTheLast)
{
    frmLook& window = Open();
    ClickItem(window, 1);
    // The caption is a space, the item text, " - " and its tip.
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" 1. Ch'ien - The Creative"));
    ClickItem(window, 54);
    ClickItem(window, 2);
    // Each click shows its hexagram, in order, with no clicks lost.
    EXPECT_EQ(rig.shown, (std::vector<int>{1, 54, 2}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" 2. K'un - The Receptive"));
    EXPECT_EQ(window.lv()->currentRow(), 1);
    EXPECT_TRUE(window.Chosen());

    // The clicked icon stays highlighted when the focus goes elsewhere.
    window.cmdFocus()->setFocus();
    EXPECT_FALSE(window.lv()->hasFocus());
    EXPECT_TRUE(window.lv()->SelectionShown());

    // Closed after a click: the main window keeps what it shows.
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Closing after a click leaves the main window as it was, so no reset.
    EXPECT_EQ(rig.resets, 0);

    // Opened again, nothing is chosen yet and the selection hides again.
    window.ShowMe();
    EXPECT_FALSE(window.Chosen());
    EXPECT_FALSE(window.lv()->SelectionShown());
    EXPECT_EQ(window.lv()->currentRow(), 63);
    // The caption after reopening is the window's own, not the last hexagram's.
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Quenlark"));
    window.HideMe();
    // Hiding without a click in this showing resets the main window.
    EXPECT_EQ(rig.resets, 1);
}

TEST_F(BrowseWindow, ClicksBesideTheIconsAndWithOtherButtonsShowNothing)
{
    frmLook& window = Open();
    // Five columns: the last row holds four icons and an empty cell.
    window.resize(560, 500);
    ASSERT_EQ(LookIconColumns(window.lv()->viewport()->width()), 5);
    window.lv()->scrollToBottom();
    const QRect last = ItemRect(window, 64);
    QTest::mouseClick(window.lv()->viewport(), Qt::LeftButton, {},
                      QPoint(4 * kLookIconSpacing + kLookIconSpacing / 2, last.center().y()));
    // A right click on a real icon shows nothing either.
    QTest::mouseClick(window.lv()->viewport(), Qt::RightButton, {}, ItemRect(window, 63).center());
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_FALSE(window.Chosen());
}

// ---- Keyboard ----------------------------------------------------------------

TEST_F(BrowseWindow, ArrowsMoveThroughTheIconsAndEnterOrSpaceShowsOne)
{
    frmLook& window = Open();
    LookListView* lv = window.lv();
    // The column count follows the viewport's width, so the expected rows are worked out from it.
    const int columns = LookIconColumns(lv->viewport()->width());

    // The first arrow takes the keyboard from the hidden button to the first icon.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(lv->hasFocus());
    EXPECT_EQ(lv->currentRow(), 0);
    EXPECT_TRUE(lv->SelectionShown());

    // Right moves to row 1 and Down moves a whole row on, to row 1 + columns, which is hexagram 2
    // + columns.
    QTest::keyClick(lv, Qt::Key_Right);
    QTest::keyClick(lv, Qt::Key_Down);
    EXPECT_EQ(lv->currentRow(), 1 + columns);
    QTest::keyClick(lv, Qt::Key_Return);
    EXPECT_EQ(rig.shown, (std::vector<int>{2 + columns}));
    // Left goes back to row columns, hexagram 1 + columns, which Space and keypad Enter each show
    // once more.
    QTest::keyClick(lv, Qt::Key_Left);
    QTest::keyClick(lv, Qt::Key_Space);
    QTest::keyClick(lv, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(rig.shown, (std::vector<int>{2 + columns, 1 + columns, 1 + columns}));
    // The caption follows the last hexagram shown.
    EXPECT_EQ(window.windowTitle().toStdString(),
              " " + LookItemText(1 + columns) + " - " + std::string(LookItemTip(1 + columns)));

    // Escape after a hexagram was shown closes the window without a reset.
    QTest::keyClick(lv, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(rig.resets, 0);
}

TEST_F(BrowseWindow, TabReachesTheListAtTheFirstIconOrAtTheOneClicked)
{
    frmLook& window = Open();
    // Tab from the button lands on the first icon.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(window.lv()->hasFocus());
    EXPECT_EQ(window.lv()->currentRow(), 0);
    // Tab has nowhere else to go: the hidden button is no stop.
    QTest::keyClick(window.lv(), Qt::Key_Tab);
    EXPECT_TRUE(window.lv()->hasFocus());

    // After a click on hexagram 40, Tab comes back to row 39 rather than to the first icon.
    ClickItem(window, 40);
    window.cmdFocus()->setFocus();
    QTest::keyClick(window.cmdFocus(), Qt::Key_Tab);
    EXPECT_TRUE(window.lv()->hasFocus());
    EXPECT_EQ(window.lv()->currentRow(), 39);
}

// ---- Size, place and looks ---------------------------------------------------

TEST_F(BrowseWindow, OpensFourColumnsWideAndArrangesTheIconsAgainAtEveryResize)
{
    frmLook& window = Open();
    LookListView* lv = window.lv();
    // The list's width is 385 pixels for the icons plus a vertical scroll bar and a frame on both
    // sides.
    const int scrollBar = lv->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(lv->geometry(), QRect(10, 10, 385 + scrollBar + 2 * lv->frameWidth(), 379));
    // The window adds a 10-pixel margin round the list: 20 more on each axis, so 379 high becomes
    // 399.
    EXPECT_EQ(window.size(), QSize(lv->width() + 20, 399));
    EXPECT_EQ(LookIconColumns(lv->viewport()->width()), 4);
    EXPECT_EQ(Cells(window), ExpectedCells(4));

    // The last size is the largest client area allowed, 804 x 774.
    for (const QSize client : {QSize(700, 500), QSize(300, 400), QSize(804, 774)}) {
        window.resize(client);
        EXPECT_EQ(lv->geometry(), QRect(10, 10, client.width() - 20, client.height() - 20));
        const int columns = LookIconColumns(lv->viewport()->width());
        EXPECT_EQ(Cells(window), ExpectedCells(columns)) << client.width();
    }
}

TEST_F(BrowseWindow, KeepsItsClientAreaWithinItsLimits)
{
    frmLook& window = Open();
    // The limits start far apart so the test sees what the window writes into them.
    platform::MinMaxInfo asked{};
    asked.minTrackSize = {1, 1};
    asked.maxTrackSize = {5000, 5000};
    // The limits apply to the whole window, frame included, so the frame is taken off to compare
    // client sizes.
    platform::SendMessage(&window, platform::WM_GETMINMAXINFO, 0, reinterpret_cast<platform::LParam>(&asked));
    const platform::Rect frame = platform::GetWindowRect(&window);
    const QSize border(frame.Width() - window.width(), frame.Height() - window.height());
    EXPECT_EQ(asked.minTrackSize.x - border.width(), 240);
    EXPECT_EQ(asked.minTrackSize.y - border.height(), 191);
    EXPECT_EQ(asked.maxTrackSize.x - border.width(), 804);
    EXPECT_EQ(asked.maxTrackSize.y - border.height(), 774);
    EXPECT_EQ(asked.maxPosition.x, 0);

    // resize is held to the same limits, 240 x 191 up to 804 x 774.
    window.resize(100, 50);
    EXPECT_EQ(window.size(), QSize(240, 191));
    window.resize(3000, 3000);
    EXPECT_EQ(window.size(), QSize(804, 774));
}

TEST(BrowseWindowOnASmallScreen, IsNeverLargerThanTheWorkArea)
{
    HeadlessSession session;
    // A work area of 700 x 600 at the screen's origin, smaller than the largest client area.
    LookRig rig(WorkAreaOf(0, 0, 700, 600));
    frmLook& window = rig.Load();
    window.ShowMe();
    // The whole frame, not only the client area, is held to the work area.
    window.resize(3000, 3000);
    const platform::Rect frame = platform::GetWindowRect(&window);
    EXPECT_EQ(frame.Width(), 700);
    EXPECT_EQ(frame.Height(), 600);
    // No warnings or failures were recorded during the session.
    EXPECT_TRUE(session.Failures().empty());
}

struct PlaceCase {
    const char* name;
    const char* left; // nullptr: not stored
    const char* top;
    QPoint expected; // on a work area from (40, 30), 1200 x 900
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("left", c.left)("top", c.top)("expected", std::pair(c.expected.x(), c.expected.y()));
}

class OpensAt : public HeadlessWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(OpensAt, TheStoredPlaceMovedInsideTheWorkArea)
{
    // Stored places are in twips, 15 to a pixel: "3000", "1500" open at (200, 100); "-3000" is
    // pulled in to the left edge; text that is not a number opens at the work area's top left.
    const PlaceCase& c = GetParam();
    LookRig local(WorkAreaOf(40, 30, 1200, 900));
    // A key is only stored when the case gives it, so missing keys are tested too.
    if (c.left != nullptr)
        local.Put("Left", c.left);
    if (c.top != nullptr)
        local.Put("Top", c.top);
    frmLook& window = local.Load();
    const platform::Rect frame = platform::GetWindowRect(&window);
    // A negative expectation puts the window against the right or bottom edge: 40 + 1200 minus the
    // frame's width.
    const QPoint expected(c.expected.x() < 0 ? 40 + 1200 - frame.Width() : c.expected.x(),
                          c.expected.y() < 0 ? 30 + 900 - frame.Height() : c.expected.y());
    EXPECT_EQ(window.pos(), expected);
    window.ShowMe();
    // Once shown, the frame the platform adds is kept inside the work area too.
    const platform::Rect shown = platform::GetWindowRect(&window);
    // Each edge of the shown frame lies within the work area from (40, 30) to (1240, 930).
    EXPECT_GE(shown.left, 40);
    EXPECT_GE(shown.top, 30);
    EXPECT_LE(shown.right, 40 + 1200);
    EXPECT_LE(shown.bottom, 30 + 900);
}

// A negative expectation stands for "against the far edge".
INSTANTIATE_TEST_SUITE_P(Stored, OpensAt,
                         ::testing::Values(PlaceCase{"Nothing", nullptr, nullptr, {40, 30}},
                                           PlaceCase{"Inside", "3000", "1500", {200, 100}},
                                           PlaceCase{"LeftAndAbove", "-3000", "0", {40, 30}},
                                           PlaceCase{"RightAndBelow", "99999", "99999", {-1, -1}},
                                           PlaceCase{"Unreadable", "west", "1e40", {40, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowseWindow, UnloadingStoresThePositionInTwips)
{
    frmLook& window = Open();
    window.move(50, 64);
    rig.Unload();
    // 50 * 15 = 750 and 64 * 15 = 960 twips.
    EXPECT_EQ(rig.Stored("Left"), "750");
    EXPECT_EQ(rig.Stored("Top"), "960");

    // The next load opens it there.
    frmLook& again = rig.Load();
    // Loading again reads the stored twips back into the same pixels.
    EXPECT_EQ(again.pos(), QPoint(50, 64));
}

TEST_F(BrowseWindow, TheSizeGripResizesFromItsCorner)
{
    frmLook& window = Open();
    window.resize(600, 300);
    // The grip's square is only known after a paint.
    window.grab(); // paints, which draws the grip
    // A 16-pixel square in the bottom right corner of the 600 x 300 client area.
    EXPECT_EQ(window.GripSquare(), (platform::Rect{584, 284, 600, 300}));
    // Sends a hit test for a client point, converted to screen coordinates and packed into the
    // message's parameter.
    const auto hitTest = [&](QPoint client) {
        const QPoint screen = window.mapToGlobal(client);
        return platform::SendMessage(&window, platform::WM_NCHITTEST, 0, platform::MakeLParam(screen.x(), screen.y()));
    };
    // Inside the grip the window answers as a bottom-right sizing corner; elsewhere along the
    // bottom it is plain client area.
    EXPECT_EQ(hitTest(QPoint(595, 295)), platform::HTBOTTOMRIGHT);
    EXPECT_EQ(hitTest(QPoint(300, 295)), platform::HTCLIENT);

    // Drawn black and white in the corner, over the tiled background.
    const QImage shown = window.grab().toImage();
    // Sample pixels of the grip's black and white strokes.
    EXPECT_EQ(shown.pixel(598, 299), kBlack);
    EXPECT_EQ(shown.pixel(599, 290), kBlack);
    EXPECT_EQ(shown.pixel(590, 294), kWhite);
}

TEST_F(BrowseWindow, TheListTileShowsBesideTheIcons)
{
    frmLook& window = Open();
    window.resize(804, 774);
    // The tile is read from the resources; an empty image would make the comparison meaningless,
    // so the test stops there.
    const QImage tile = QImage(QStringLiteral(":/BITMAP/LIST")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(tile.isNull());
    const QImage list = window.lv()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Right of the last column, where no icon stands.
    const int columns = LookIconColumns(window.lv()->viewport()->width());
    // Five pixels right of the last column, where only the background shows.
    const int x = columns * kLookIconSpacing + 5;
    ASSERT_LT(x, list.width());
    for (const int y : {1, 40, 70, 300})
        EXPECT_EQ(list.pixel(x, y), tile.pixel(x % tile.width(), y % tile.height())) << y;
}

} // namespace
} // namespace quenlark::testing
