/*
 * Drives the button's behaviour object through ButtonFixture, which calls its input and property
 * methods directly and records, in one log drained by TakeLog, the events it raises and the paints
 * it asks the host for. Each test runs a sequence of calls and then compares that log, or counters
 * on the fake host such as paints, focusMoves and backgroundCopies, with the exact order expected.
 * Paint entries name the look drawn (up, down, hover), so the tests pin down both what is drawn
 * and whether an event is raised before or after its redraw. The later tests move on from input to
 * property changes, palette building and the defaults of a new button.
 */
#include "tests/support/print_case.h"
#include "tests/ui/button/fake_button_host.h"

#include <gtest/gtest.h>

namespace quenlark::ui::button {
namespace {

using testing::ButtonFixture;
using Log = std::vector<std::string>;

// The release draws up, and then Clicked draws up once more before raising Click, so the log holds
// two "paint up" entries and Click comes last. The number after each event name is the button
// code, 1 for kLeftButton.
TEST(ButtonBehaviour, LeftClickDrawsDownThenUpAndClicksLast)
{
    ButtonFixture f;
    f.button.MousePressed(kLeftButton, 0, 5, 5);
    f.button.MouseReleased(kLeftButton, 0, 5, 5);
    f.button.Clicked();
    EXPECT_EQ(f.TakeLog(), (Log{"MouseDown 1", "paint down", "MouseUp 1", "paint up", "paint up", "Click"}));
}

// The right button (code 2) raises MouseDown and MouseUp but asks for no paint, and Clicked
// afterwards raises nothing, so Clicked only acts after a press that was handled as a left press.
TEST(ButtonBehaviour, RightButtonNeitherDrawsPressedNorClicks)
{
    ButtonFixture f;
    f.button.MousePressed(kRightButton, 0, 5, 5);
    f.button.MouseReleased(kRightButton, 0, 5, 5);
    f.button.Clicked();
    EXPECT_EQ(f.TakeLog(), (Log{"MouseDown 2", "MouseUp 2"}));
}

// The middle button (code 4) is drawn down and up like the left one, yet Clicked still raises no
// Click.
TEST(ButtonBehaviour, MiddleButtonDrawsPressedButDoesNotClick)
{
    ButtonFixture f;
    f.button.MousePressed(kMiddleButton, 0, 5, 5);
    f.button.MouseReleased(kMiddleButton, 0, 5, 5);
    f.button.Clicked();
    EXPECT_EQ(f.TakeLog(), (Log{"MouseDown 4", "paint down", "MouseUp 4", "paint up"}));
}

// The onMouseDown handler gets the button code by reference; rewriting 1 to 2 sends the rest of
// the press down the right-button path, so nothing is painted and Clicked raises nothing.
TEST(ButtonBehaviour, HandlerThatChangesTheButtonChangesTheReaction)
{
    ButtonFixture f;
    f.events.onMouseDown = [](std::int16_t& button) { button = kRightButton; };
    f.button.MousePressed(kLeftButton, 0, 5, 5);
    f.button.Clicked();
    EXPECT_EQ(f.TakeLog(), (Log{"MouseDown 2"}));
}

// host.pointerOver stands for whether the pointer is over the button: moving off while pressed
// draws up and moving back draws down. Coming back pressed does not set Hovering, so after the
// release the first move with no button (0) runs the full entry: track-leave, paint hover, then
// MouseEnter.
TEST(ButtonBehaviour, DragOffAndBackDrawsUpThenDownAndLeavesHoverClear)
{
    ButtonFixture f;
    f.button.MousePressed(kLeftButton, 0, 5, 5);
    f.host.pointerOver = false;
    f.button.MouseMoved(kLeftButton, 0, 100, 5);
    f.host.pointerOver = true;
    f.button.MouseMoved(kLeftButton, 0, 5, 5);
    EXPECT_FALSE(f.button.Hovering());
    f.button.MouseReleased(kLeftButton, 0, 5, 5);
    f.button.MouseMoved(0, 0, 6, 5);
    EXPECT_EQ(f.TakeLog(),
              (Log{"MouseDown 1", "paint down", "MouseMove 1", "paint up", "MouseMove 1", "paint down", "MouseUp 1",
                   "paint up", "MouseMove 0", "track-leave", "paint hover", "MouseEnter"}));
}

// Only the first move enters: it asks the host to track the leave, paints hover, and raises
// MouseEnter after that paint. Later moves add only their MouseMove entries. MouseLeft is the
// leave notification: it paints up, raises MouseLeave and clears Hovering.
TEST(ButtonBehaviour, HoverEntersOnceAndLeavesThroughTheNotification)
{
    ButtonFixture f;
    f.button.MouseMoved(0, 0, 5, 5);
    f.button.MouseMoved(0, 0, 6, 5);
    f.button.MouseMoved(0, 0, 7, 5);
    f.button.MouseLeft();
    EXPECT_EQ(f.TakeLog(),
              (Log{"MouseMove 0", "track-leave", "paint hover", "MouseEnter", "MouseMove 0", "MouseMove 0", "paint up",
                   "MouseLeave"}));
    EXPECT_FALSE(f.button.Hovering());
}

// Moves with buttons held but not the left one alone, 2 or 1|2 giving 3, reach the handler and add
// no paint or hover entry.
TEST(ButtonBehaviour, MovesWithOtherButtonsHeldDoNothingMore)
{
    ButtonFixture f;
    f.button.MouseMoved(kRightButton, 0, 5, 5);
    f.button.MouseMoved(kLeftButton | kRightButton, 0, 5, 5);
    EXPECT_EQ(f.TakeLog(), (Log{"MouseMove 2", "MouseMove 3"}));
}

TEST(ButtonBehaviour, ToggleModeFlipsValueAndStaysPressed)
{
    ButtonFixture f;
    // A property changes by setting its field and then calling PropertySet; the log is drained so
    // the mode switch's own paint is not compared.
    f.button.MutableProperties().checkBoxBehaviour = true;
    f.button.PropertySet(ButtonProperty::CheckBoxBehaviour);
    f.TakeLog();

    // In toggle mode the release still draws up, and Clicked then flips Value to true and draws
    // down again before raising Click.
    f.button.MousePressed(kLeftButton, 0, 5, 5);
    f.button.MouseReleased(kLeftButton, 0, 5, 5);
    f.button.Clicked();
    EXPECT_TRUE(f.button.Properties().value);
    EXPECT_EQ(f.TakeLog(), (Log{"MouseDown 1", "paint down", "MouseUp 1", "paint up", "paint down", "Click"}));

    // A pointer move or focus change keeps it pressed while Value holds.
    f.button.FocusChanged(true);
    EXPECT_EQ(f.TakeLog(), (Log{"paint down"}));

    // This press logs no "paint down" because the button is already drawn down and that redraw is
    // skipped; Clicked flips Value back to false without a paint, since the release already drew
    // up.
    f.button.MousePressed(kLeftButton, 0, 5, 5);
    f.button.MouseReleased(kLeftButton, 0, 5, 5);
    f.button.Clicked();
    EXPECT_FALSE(f.button.Properties().value);
    EXPECT_EQ(f.TakeLog(), (Log{"MouseDown 1", "MouseUp 1", "paint up", "Click"}));
}

// With toggle mode off a Value change logs nothing; once toggle mode is on, each Value change
// redraws to match, up for false and down for true, and neither mode raises Click.
TEST(ButtonBehaviour, ValueSetFromCodeRedrawsOnlyInToggleModeAndNeverClicks)
{
    ButtonFixture f;
    f.button.MutableProperties().value = true;
    f.button.PropertySet(ButtonProperty::Value);
    EXPECT_EQ(f.TakeLog(), Log{});

    f.button.MutableProperties().checkBoxBehaviour = true;
    f.button.PropertySet(ButtonProperty::CheckBoxBehaviour);
    f.TakeLog();
    f.button.MutableProperties().value = false;
    f.button.PropertySet(ButtonProperty::Value);
    f.button.MutableProperties().value = true;
    f.button.PropertySet(ButtonProperty::Value);
    EXPECT_EQ(f.TakeLog(), (Log{"paint up", "paint down"}));
}

// A space release with no space press before it raises only KeyUp; 32 is the code logged for
// kKeySpace.
TEST(ButtonBehaviour, SpaceClicksOnReleaseOnlyAfterASpacePress)
{
    ButtonFixture f;
    f.button.KeyReleased(kKeySpace, 0);
    EXPECT_EQ(f.TakeLog(), (Log{"KeyUp 32"}));

    f.button.KeyPressed(kKeySpace, 0);
    f.button.KeyReleased(kKeySpace, 0);
    EXPECT_EQ(f.TakeLog(), (Log{"KeyDown 32", "paint down", "KeyUp 32", "paint up", "Click"}));

    // Another key pressed in between: the space release is no longer a click.
    f.button.KeyPressed(kKeySpace, 0);
    // 65 stands for any key other than space: its press is logged but not drawn, and it cancels
    // the pending space, so the later space release draws up without a Click.
    f.button.KeyPressed(65, 0);
    f.button.KeyReleased(kKeySpace, 0);
    EXPECT_EQ(f.TakeLog(), (Log{"KeyDown 32", "paint down", "KeyDown 65", "KeyUp 32", "paint up"}));
}

// The onKeyDown handler gets the key code by reference; zeroing it means the behaviour never sees
// a space press, so nothing is drawn down and the release is no click, though KeyUp still reports
// 32.
TEST(ButtonBehaviour, KeyDownHandlerCanSwallowTheSpace)
{
    ButtonFixture f;
    f.events.onKeyDown = [](std::int16_t& code) { code = 0; };
    f.button.KeyPressed(kKeySpace, 0);
    f.button.KeyReleased(kKeySpace, 0);
    EXPECT_EQ(f.TakeLog(), (Log{"KeyDown 0", "KeyUp 32"}));
}

// focusMoves counts each forward move as +1 and each backward one as -1: Right and Down give 2,
// then Left, Up and Up take it to -1. Code 13 reaches the handlers but neither paints nor clicks.
TEST(ButtonBehaviour, ArrowsMoveTheFocusAndEnterDoesNothing)
{
    ButtonFixture f;
    f.button.KeyPressed(kKeyRight, 0);
    f.button.KeyPressed(kKeyDown, 0);
    EXPECT_EQ(f.host.focusMoves, 2);
    f.button.KeyPressed(kKeyLeft, 0);
    f.button.KeyPressed(kKeyUp, 0);
    f.button.KeyPressed(kKeyUp, 0);
    EXPECT_EQ(f.host.focusMoves, -1);
    f.TakeLog();
    f.button.KeyPressed(13, 0);
    f.button.KeyReleased(13, 0);
    EXPECT_EQ(f.TakeLog(), (Log{"KeyDown 13", "KeyUp 13"}));
}

// Pressing the access key draws up and raises Click as Clicked does. Setting Enabled false also
// turns the host window's enabled flag off, and then the access key does nothing.
TEST(ButtonBehaviour, AccessKeyClicksOnlyWhileEnabled)
{
    ButtonFixture f;
    EXPECT_EQ(f.host.accessKey, "s");
    f.button.AccessKeyPressed();
    EXPECT_EQ(f.TakeLog(), (Log{"paint up", "Click"}));

    f.button.MutableProperties().enabled = false;
    f.button.PropertySet(ButtonProperty::Enabled);
    EXPECT_FALSE(f.host.windowEnabled);
    f.TakeLog();
    f.button.AccessKeyPressed();
    EXPECT_EQ(f.TakeLog(), Log{});
}

// The right press leaves no pending left press, yet the access key still clicks, so that path does
// not depend on how the last press was handled.
TEST(ButtonBehaviour, AccessKeyAfterARightPressStillClicks)
{
    ButtonFixture f;
    f.button.MousePressed(kRightButton, 0, 5, 5);
    f.TakeLog();
    f.button.AccessKeyPressed();
    EXPECT_EQ(f.TakeLog(), (Log{"paint up", "Click"}));
}

// The fixture starts as last drawn up, so an unforced Up redraw asks for no paint, while a forced
// one paints anyway.
TEST(ButtonBehaviour, UnforcedRedrawIsSkippedWhenStateAndCaptionAreUnchanged)
{
    ButtonFixture f;
    f.button.Redraw(DrawState::Up, false);
    EXPECT_EQ(f.host.paints, 0);
    f.button.Redraw(DrawState::Up, true);
    EXPECT_EQ(f.host.paints, 1);

    // A caption changed behind the button's back is still noticed.
    f.button.MutableProperties().caption = "Other";
    f.button.Redraw(DrawState::Up, false);
    EXPECT_EQ(f.host.paints, 2);
}

// While refresh is disabled, two property changes that would each redraw ask for nothing; Refresh
// then paints once, not once per change.
TEST(ButtonBehaviour, NothingIsDrawnWhileRefreshIsDisabledOrTheHeightIsZero)
{
    ButtonFixture f;
    f.button.DisableRefresh();
    f.button.MutableProperties().caption = "One";
    f.button.PropertySet(ButtonProperty::Caption);
    f.button.MutableProperties().specialEffect = 1;
    f.button.PropertySet(ButtonProperty::SpecialEffect);
    EXPECT_EQ(f.host.paints, 0);
    f.button.Refresh();
    EXPECT_EQ(f.host.paints, 1);

    // A client height of 0, taken in through Resized, stops even a forced redraw.
    f.host.client = Size{75, 0};
    f.button.Resized();
    f.button.Redraw(DrawState::Down, true);
    EXPECT_EQ(f.host.paints, 1);
}

// DisableRefresh turns the host window's redraw switch off, and DrawingEnabled follows that
// switch, so Refresh turns it back on and paints once.
TEST(ButtonBehaviour, RefreshIsTheWindowsRedrawSwitch)
{
    ButtonFixture f;
    f.button.DisableRefresh();
    EXPECT_FALSE(f.host.windowRedraw);
    EXPECT_FALSE(f.button.DrawingEnabled());
    f.button.Refresh();
    EXPECT_TRUE(f.host.windowRedraw);
    EXPECT_EQ(f.host.paints, 1);

    // Turned off and on again by the window itself: the redraw it missed is
    // made when the window next shows its image, once.
    f.host.windowRedraw = false;
    EXPECT_FALSE(f.button.DrawingEnabled());
    f.button.FocusChanged(true);
    f.button.Exposed();
    EXPECT_EQ(f.host.paints, 1);
    f.host.windowRedraw = true;
    f.button.Exposed();
    EXPECT_EQ(f.host.paints, 2);
    f.button.Exposed();
    EXPECT_EQ(f.host.paints, 2);

    // Showing turns it on again, as it always turned drawing on.
    f.button.Hidden();
    // Shown turns windowRedraw on even right after DisableRefresh, and the next Exposed makes the
    // third paint.
    f.button.DisableRefresh();
    f.button.Shown();
    EXPECT_TRUE(f.host.windowRedraw);
    f.button.Exposed();
    EXPECT_EQ(f.host.paints, 3);
}

// A shown button draws when the window first shows its image, not before:
// the window is put on the screen without waiting for its buttons.
TEST(ButtonBehaviour, HidingStopsDrawingAndShowingDrawsUpWhenFirstExposed)
{
    // The focus change while hidden asks for no paint; Shown itself draws nothing, the first
    // Exposed after it draws up, and later exposures draw nothing more.
    ButtonFixture f;
    f.button.Hidden();
    f.button.FocusChanged(true);
    EXPECT_EQ(f.host.paints, 0);
    f.button.Shown();
    EXPECT_EQ(f.TakeLog(), Log{});
    f.button.Exposed();
    EXPECT_EQ(f.TakeLog(), (Log{"paint up"}));
    f.button.Exposed();
    EXPECT_EQ(f.TakeLog(), Log{});

    // A change between the showing and the first exposure draws at once;
    // the exposure then has nothing left to draw.
    f.button.Hidden();
    f.button.Shown();
    f.button.FocusChanged(false);
    EXPECT_EQ(f.host.paints, 2);
    f.button.Exposed();
    EXPECT_EQ(f.host.paints, 2);
}

// One row of the property table: the property to signal, whether the pointer is put over the
// button first, whether a normal picture is loaded, and the paints expected after the change.
struct ReactionCase {
    const char* name;
    ButtonProperty property;
    bool hovering;
    bool withPicture;
    Log expected; // starting from a button last drawn down
};

// gtest calls this PrintTo overload to show a parameter in failure output, here as named fields
// through cases::Print.
void PrintTo(const ReactionCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("property", c.property)("hovering", c.hovering)("withPicture", c.withPicture)("expected",
                                                                                                            c.expected);
}

class PropertyReaction : public ::testing::TestWithParam<ReactionCase> {};

// Each case sets up the optional picture (sized 16 by 16 on the host) and hover, then presses
// space so the last drawing is down, and drains the log. After that, "paint down" means the change
// redrew in the current look and "paint up" means it went back to the resting look.
TEST_P(PropertyReaction, RedrawsAsTheTableSays)
{
    const ReactionCase& c = GetParam();
    ButtonFixture f;
    if (c.withPicture) {
        f.button.MutableProperties().pictureNormal = PictureRef::Named("TLB_0");
        f.host.pictureNormal = Size{16, 16};
        f.button.PropertySet(ButtonProperty::PictureNormal);
    }
    if (c.hovering)
        f.button.MouseMoved(0, 0, 5, 5);
    f.button.KeyPressed(kKeySpace, 0);
    f.TakeLog();
    f.button.PropertySet(c.property);
    Log expected = c.expected;
    // While hovering, the resting look is the hover look, so each expected "paint up" becomes
    // "paint hover" before the comparison.
    if (c.hovering) {
        for (auto& entry : expected) {
            if (entry == "paint up")
                entry = "paint hover";
        }
    }
    EXPECT_EQ(f.TakeLog(), expected);
}

// The last lambda turns each row's name into its test name. An empty list means the change asks
// for no paint: PictureOver only paints while hovered, UseGreyscale only with a picture, and Value
// outside toggle mode, HandPointer and Version never do.
INSTANTIATE_TEST_SUITE_P(
    Button, PropertyReaction,
    ::testing::Values(ReactionCase{"Backcolor", ButtonProperty::Backcolor, false, false, {"paint down"}},
                      ReactionCase{"ColorScheme", ButtonProperty::ColorScheme, false, false, {"paint up"}},
                      ReactionCase{"Caption", ButtonProperty::Caption, false, false, {"paint up"}},
                      ReactionCase{"FontSize", ButtonProperty::FontSize, false, false, {"paint up"}},
                      ReactionCase{"Enabled", ButtonProperty::Enabled, false, false, {"paint up"}},
                      ReactionCase{"ButtonType", ButtonProperty::ButtonType, false, false, {"paint up"}},
                      ReactionCase{"PicturePosition", ButtonProperty::PicturePosition, false, false, {"paint down"}},
                      ReactionCase{"SpecialEffect", ButtonProperty::SpecialEffect, false, false, {"paint down"}},
                      ReactionCase{"PictureOverAtRest", ButtonProperty::PictureOver, false, false, {}},
                      ReactionCase{"PictureOverHovered", ButtonProperty::PictureOver, true, false, {"paint down"}},
                      ReactionCase{"UseGreyscaleNoPicture", ButtonProperty::UseGreyscale, false, false, {}},
                      ReactionCase{
                          "UseGreyscaleWithPicture", ButtonProperty::UseGreyscale, false, true, {"paint down"}},
                      ReactionCase{"ValueOutsideToggleMode", ButtonProperty::Value, false, false, {}},
                      ReactionCase{"HandPointer", ButtonProperty::HandPointer, false, false, {}},
                      ReactionCase{"Version", ButtonProperty::Version, false, false, {}}),
    [](const ::testing::TestParamInfo<ReactionCase>& info) { return info.param.name; });

// PropertySet reports each change under that property's change name, PICO for PictureOver and FONT
// for FontBold; Version reports nothing, so four calls give three names.
TEST(ButtonBehaviour, ChangesAreSignalledUnderTheirKeys)
{
    ButtonFixture f;
    f.button.PropertySet(ButtonProperty::PictureOver);
    f.button.PropertySet(ButtonProperty::FontBold);
    f.button.PropertySet(ButtonProperty::Backcolor);
    f.button.PropertySet(ButtonProperty::Version);
    EXPECT_EQ(f.events.changed, (std::vector<std::string>{"PICO", "FONT", "BCOL"}));
}

// HandPointer rewrites mousePointer: true gives kPointerCustom, false gives kPointerArrow.
TEST(ButtonBehaviour, HandPointerSetsTheCustomPointerOrTheArrow)
{
    ButtonFixture f;
    f.button.MutableProperties().handPointer = true;
    f.button.PropertySet(ButtonProperty::HandPointer);
    EXPECT_EQ(f.button.Properties().mousePointer, kPointerCustom);
    f.button.MutableProperties().handPointer = false;
    f.button.PropertySet(ButtonProperty::HandPointer);
    EXPECT_EQ(f.button.Properties().mousePointer, kPointerArrow);
}

// Remembers the colour of every fill that covers the whole control: the face.
class FaceCanvas : public testing::NullCanvas {
public:
    std::vector<ColorRef> faces;
    // A fill whose area starts at the origin is taken as the face; every other fill is ignored.
    void Fill(const Rect& area, ColorRef color) override
    {
        if (area.left == 0 && area.top == 0)
            faces.push_back(color);
    }
};

// ButtonFixture(7) starts with button type 7. Under the custom scheme the face is filled with
// backcolor on the scheme change, backOver on hover and backcolor again on leave, while the
// palette's face stays backcolor.
TEST(ButtonBehaviour, CustomSchemeHoverPaintsWithTheHoverFace)
{
    ButtonFixture f(7);
    FaceCanvas canvas;
    f.host.canvas = &canvas;
    ButtonProperties& p = f.button.MutableProperties();
    p.colorScheme = kSchemeCustom;
    p.backcolor = platform::Rgb(255, 255, 255);
    p.backOver = platform::Rgb(200, 220, 240);
    f.button.PropertySet(ButtonProperty::ColorScheme);
    f.button.MouseMoved(0, 0, 5, 5);
    f.button.MouseLeft();
    EXPECT_EQ(canvas.faces, (std::vector<ColorRef>{p.backcolor, p.backOver, p.backcolor}));
    EXPECT_EQ(f.button.Palette().face, p.backcolor);
}

// The same face gives raised 255,255,248 for type 2 and 255,255,250 for type 3, because type 3
// scales the blue part of the +48 move: 200 + 48*200/192 = 250, against 200 + 48 = 248.
TEST(ButtonBehaviour, TurningIntoTypeThreeScalesTheRaisedBlue)
{
    ButtonFixture f(2);
    ButtonProperties& p = f.button.MutableProperties();
    p.colorScheme = kSchemeCustom;
    p.backcolor = platform::Rgb(212, 208, 200);
    f.button.PropertySet(ButtonProperty::ColorScheme);
    EXPECT_EQ(f.button.Palette().raised, platform::Rgb(255, 255, 248));
    p.buttonType = 3;
    f.button.PropertySet(ButtonProperty::ButtonType);
    EXPECT_EQ(f.button.Palette().raised, platform::Rgb(255, 255, 250));
}

// A type 11 button copies its background once as the fixture shows it and again on each Refresh.
TEST(ButtonBehaviour, TypeElevenCopiesTheBackgroundWhenShownAndRefreshed)
{
    ButtonFixture f(11);
    EXPECT_EQ(f.host.backgroundCopies, 1);
    f.button.Refresh();
    EXPECT_EQ(f.host.backgroundCopies, 2);
}

// AmbientChanged paints once under the starting scheme; after the switch to kSchemeCustom, whose
// own change makes the second paint, it paints nothing more.
TEST(ButtonBehaviour, AmbientChangeRebuildsUnlessTheSchemeIsCustom)
{
    ButtonFixture f;
    f.button.AmbientChanged();
    EXPECT_EQ(f.host.paints, 1);
    f.button.MutableProperties().colorScheme = kSchemeCustom;
    f.button.PropertySet(ButtonProperty::ColorScheme);
    f.button.AmbientChanged();
    EXPECT_EQ(f.host.paints, 2);
}

// Outside design mode a Backcolor change leaves backOver alone; in design mode a ForeColor change
// is copied to foreOver, and switching to type 5 turns the font bold.
TEST(ButtonBehaviour, DesignTimeColoursCarryOverToTheHoverColours)
{
    ButtonFixture f;
    f.button.MutableProperties().backcolor = 0x123456;
    f.button.PropertySet(ButtonProperty::Backcolor);
    EXPECT_NE(f.button.Properties().backOver, 0x123456u);

    f.button.SetDesignMode(true);
    f.button.MutableProperties().foreColor = 0x654321;
    f.button.PropertySet(ButtonProperty::ForeColor);
    EXPECT_EQ(f.button.Properties().foreOver, 0x654321u);
    f.button.MutableProperties().buttonType = 5;
    f.button.PropertySet(ButtonProperty::ButtonType);
    EXPECT_TRUE(f.button.Properties().font.bold);
}

// InitNew takes the caption from the name passed and the font from the container, and stores the
// colours resolved through TestSystemColor(15) and (18), along with buttonType 2.
TEST(ButtonBehaviour, NewButtonTakesItsNameAndTheResolvedSystemColours)
{
    ButtonFixture f;
    ButtonFont containerFont;
    containerFont.name = "Tahoma";
    f.button.InitNew("cmdOK", containerFont);
    const ButtonProperties& p = f.button.Properties();
    EXPECT_EQ(p.caption, "cmdOK");
    EXPECT_EQ(p.font.name, "Tahoma");
    EXPECT_EQ(p.backcolor, testing::TestSystemColor(15));
    EXPECT_EQ(p.backOver, testing::TestSystemColor(15));
    EXPECT_EQ(p.foreOver, testing::TestSystemColor(18));
    EXPECT_EQ(p.buttonType, 2);
}

} // namespace
} // namespace quenlark::ui::button
