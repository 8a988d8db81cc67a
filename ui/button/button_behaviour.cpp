/*
 * Turns property changes, window life events and input into redraws and events, through the host
 * and events interfaces. A setter stores into the properties, then PropertySet looks up the
 * property's table entry; React picks the reaction, and PropertyChanged is raised after it. Every
 * drawing goes through Redraw, which gathers the properties, palette and measured layout into a
 * ButtonPaint and paints between the host's BeginPaint and EndPaint. Hover, focus, the last drawn
 * state and caption, and the stale-layout flag are shared by all these paths and decide whether a
 * redraw is skipped.
 */
#include "ui/button/button_behaviour.h"

#include "core/trim.h"
#include "ui/button/access_key.h"
#include "ui/button/button_data.h"

namespace quenlark::ui::button {

ButtonBehaviour::ButtonBehaviour(ButtonHost& host, ButtonEvents& events) : host_(host), events_(events) {}

// Every colour goes through the host's ResolveColor; container colours are filled in only for the
// container scheme. The systemColor lambda captures this, so the sources must not outlive the
// behaviour; here they are always consumed at once by BuildPalette.
PaletteSources ButtonBehaviour::Sources(ColorRef back) const
{
    PaletteSources s;
    s.scheme = props_.colorScheme;
    s.buttonType = props_.buttonType;
    s.softBevel = props_.softBevel;
    s.back = host_.ResolveColor(back);
    s.fore = host_.ResolveColor(props_.foreColor);
    s.foreOver = host_.ResolveColor(props_.foreOver);
    s.mask = host_.ResolveColor(props_.maskColor);
    if (props_.colorScheme == kSchemeContainer) {
        s.containerBack = host_.ContainerBackColor();
        s.containerText = host_.ContainerTextColor();
    }
    s.systemColor = [this](int index) { return host_.SystemColor(index); };
    return s;
}

void ButtonBehaviour::RebuildPalette() { palette_ = BuildPalette(Sources(props_.backcolor)); }

void ButtonBehaviour::LayOut() { layoutStale_ = true; }

// Layout and FocusRect are const, so the cache is mutable. The flag is cleared before measuring,
// and a button marked stale several times still measures once.
void ButtonBehaviour::LayOutNow() const
{
    if (!layoutStale_)
        return;
    layoutStale_ = false;
    const Size client = host_.ClientSize();
    focusRect_ = FocusRectOf(props_.buttonType, client);
    CaptionLayoutInput in;
    in.client = client;
    in.picturePosition = props_.picturePosition;
    in.picture = pictureSize_;
    in.hasPicture = props_.pictureNormal.present || props_.pictureOver.present;
    // A caption made only of kSpaces counts as blank for the layout.
    in.captionBlank = Trim(props_.caption, kSpaces).empty();
    in.measure = [this](const Rect& bounds) { return host_.MeasureCaption(bounds); };
    layout_ = LayoutCaption(in);
}

// The host is told every time, even when the derived key has not changed.
void ButtonBehaviour::DeriveAccessKey()
{
    accessKey_ = AccessKeyOf(props_.caption);
    host_.AccessKeyChanged(accessKey_);
}

void ButtonBehaviour::SetShownAsDefault(bool on)
{
    if (shownAsDefault_ == on)
        return;
    shownAsDefault_ = on;
    RedrawLast(true);
}

// The reaction runs before PropertyChanged is raised, so listeners see its results. An entry with
// an empty changeName raises no event.
void ButtonBehaviour::PropertySet(ButtonProperty id)
{
    const PropertyInfo& info = InfoOf(id);
    React(info);
    if (!info.changeName.empty())
        events_.PropertyChanged(info.changeName);
}

void ButtonBehaviour::React(const PropertyInfo& info)
{
    switch (info.reaction) {
    case Reaction::None: break;
    case Reaction::PaletteRedrawLast:
        // At design time, setting Backcolor or ForeColor copies it into the hover colour, so the
        // hover look matches until the hover colour is set on its own.
        if (designMode_ && info.id == ButtonProperty::Backcolor)
            props_.backOver = props_.backcolor;
        if (designMode_ && info.id == ButtonProperty::ForeColor)
            props_.foreOver = props_.foreColor;
        RebuildPalette();
        RedrawLast(true);
        break;
    case Reaction::PaletteRedrawUp:
        RebuildPalette();
        Redraw(DrawState::Up, true);
        break;
    case Reaction::Resize:
        // Setting type 5 at design time forces a bold font, and the host is told so that it takes
        // the new font.
        if (designMode_ && props_.buttonType == 5) {
            props_.font.SetBold(true);
            host_.FontChanged();
        }
        // The background copy for type 11 is taken only while drawing is enabled: shown and with
        // the window's redraw on.
        if (props_.buttonType == 11 && DrawingEnabled())
            host_.TakeBackgroundCopy();
        // The raised colour depends on the type; without this a button
        // turned into type 3 would keep the previous type's colours.
        RebuildPalette();
        Resized();
        break;
    case Reaction::CaptionRedrawUp:
        DeriveAccessKey();
        LayOut();
        Redraw(DrawState::Up, true);
        break;
    case Reaction::LayoutRedrawUp:
        host_.FontChanged();
        LayOut();
        Redraw(DrawState::Up, true);
        break;
    case Reaction::EnabledRedrawUp:
        Redraw(DrawState::Up, true);
        host_.SetWindowEnabled(props_.enabled);
        break;
    case Reaction::MeasureLayoutRedrawLast:
        // The picture is measured before the layout is marked stale, because the layout reads
        // pictureSize_.
        pictureSize_ = host_.MeasurePictureNormal();
        LayOut();
        RedrawLast(true);
        break;
    // Hover colours show only while hovering, so otherwise nothing is drawn.
    case Reaction::RedrawLastWhenHovered:
        if (hovering_)
            RedrawLast(true);
        break;
    case Reaction::LayoutRedrawLast:
        LayOut();
        RedrawLast(true);
        break;
    case Reaction::RedrawLastWithPicture:
        if (props_.pictureNormal.present)
            RedrawLast(true);
        break;
    case Reaction::RedrawLast: RedrawLast(true); break;
    case Reaction::RedrawUpInToggleMode:
        if (props_.checkBoxBehaviour)
            Redraw(DrawState::Up, true);
        break;
    case Reaction::Pointer:
        // HandPointer is turned into a mousePointer value here, which replaces any pointer set
        // before.
        if (info.id == ButtonProperty::HandPointer)
            props_.mousePointer = PointerForHand(props_.handPointer);
        host_.ApplyPointer();
        break;
    }
}

// All properties go back to their defaults first. Both the normal and hover colours start as the
// resolved system face and text colours, and then the button takes the same path as properties
// read from saved data.
void ButtonBehaviour::InitNew(const std::string& name, const ButtonFont& containerFont)
{
    props_ = ButtonProperties{};
    props_.caption = name;
    props_.font = containerFont;
    props_.backcolor = props_.backOver = host_.ResolveColor(kSystemButtonFace);
    props_.foreColor = props_.foreOver = host_.ResolveColor(kSystemButtonText);
    PropertiesRead();
}

void ButtonBehaviour::PropertiesRead()
{
    host_.SetWindowEnabled(props_.enabled);
    host_.FontChanged();
    pictureSize_ = host_.MeasurePictureNormal();
    LayOut();
    DeriveAccessKey();
    host_.ApplyPointer();
}

// For type 11 the background copy is taken before any drawing, since the drawing uses it.
void ButtonBehaviour::Shown()
{
    host_.SetWindowRedraw(true);
    if (props_.buttonType == 11)
        host_.TakeBackgroundCopy();
    drawingEnabled_ = true;
    RebuildPalette();
    // Drawn when the window first shows its image: a window being shown is
    // put on the screen first and painted after, and what is drawn before
    // would only delay it.
    drawOnExpose_ = true;
}

void ButtonBehaviour::Hidden() { drawingEnabled_ = false; }

void ButtonBehaviour::Resized()
{
    LayOut();
    host_.ApplyShape(ShapeOf(props_.buttonType, host_.ClientSize()));
    // A button with zero height is shaped but not drawn.
    if (host_.ClientSize().height != 0)
        Redraw(DrawState::Up, true);
}

void ButtonBehaviour::AmbientChanged()
{
    // The custom scheme is left as it is when the container's ambient values change.
    if (props_.colorScheme == kSchemeCustom)
        return;
    RebuildPalette();
    RedrawLast(true);
}

void ButtonBehaviour::DisableRefresh() { host_.SetWindowRedraw(false); }

void ButtonBehaviour::Refresh()
{
    host_.SetWindowRedraw(true);
    RedrawAll();
}

void ButtonBehaviour::Exposed()
{
    if (drawOnExpose_)
        Redraw(DrawState::Up, true);
    // A redraw skipped while the window's redraw was off is made here, once redraw is back on.
    if (redrawMissed_ && host_.WindowRedraw())
        RedrawAll();
}

void ButtonBehaviour::RedrawAll()
{
    if (props_.buttonType == 11)
        host_.TakeBackgroundCopy();
    RebuildPalette();
    LayOut();
    drawingEnabled_ = true;
    RedrawLast(true);
}

// For example, with toggle mode on and Value true, every request becomes Down, even the Up from
// Clicked, so the button stays drawn pressed.
void ButtonBehaviour::Redraw(DrawState state, bool force)
{
    if (props_.checkBoxBehaviour && props_.value)
        state = DrawState::Down;
    if (!force && state == lastState_ && props_.caption == lastCaption_)
        return;
    const Size client = host_.ClientSize();
    // State is remembered only for drawings actually made. A skip here leaves lastState_ and
    // lastCaption_ as they were, so the next unforced request still draws.
    if (!drawingEnabled_ || client.height == 0 || !host_.Showing())
        return;
    if (!host_.WindowRedraw()) {
        redrawMissed_ = true;
        return;
    }
    redrawMissed_ = false;
    drawOnExpose_ = false;
    lastState_ = state;
    lastCaption_ = props_.caption;

    ButtonPaint p;
    p.type = props_.buttonType;
    p.client = client;
    p.state = state;
    p.enabled = props_.enabled;
    p.hovered = hovering_;
    p.hasFocus = hasFocus_;
    p.showFocusRect = props_.showFocusRect;
    p.keyboardFocus = KeyboardFocus();
    p.shownAsDefault = shownAsDefault_;
    p.scheme = props_.colorScheme;
    p.softBevel = props_.softBevel;
    p.specialEffect = props_.specialEffect;
    // The custom scheme's hover face changes every colour derived from it.
    p.palette = props_.colorScheme == kSchemeCustom && hovering_ ? BuildPalette(Sources(props_.backOver)) : palette_;
    p.layout = Layout();
    p.focusRect = FocusRect();
    p.hasPictureNormal = props_.pictureNormal.present;
    p.hasPictureOver = props_.pictureOver.present;
    p.pictureSize = pictureSize_;
    p.picturePosition = props_.picturePosition;
    p.useGreyscale = props_.useGreyscale;
    p.useMaskColor = props_.useMaskColor;
    // The caption mode returned by the last paint is passed into the next one.
    p.lastCaptionMode = lastCaptionMode_;

    ButtonCanvas& canvas = host_.BeginPaint();
    lastCaptionMode_ = PaintButton(p, canvas);
    host_.EndPaint();
}

void ButtonBehaviour::MousePressed(std::int16_t button, std::int16_t shift, float x, float y)
{
    events_.MouseDown(button, shift, x, y);
    // The button is remembered for Clicked. A right press raises MouseDown but is not drawn down.
    lastMouseButton_ = button;
    if (button != kRightButton)
        Redraw(DrawState::Down, false);
}

void ButtonBehaviour::MouseMoved(std::int16_t buttons, std::int16_t shift, float x, float y)
{
    events_.MouseMove(buttons, shift, x, y);
    // Any buttons other than none or the left one only raise MouseMove.
    if (buttons != 0 && buttons != kLeftButton)
        return;
    // Moving off the control while pressed is drawn up, unforced, so repeated moves outside draw
    // once.
    if (!host_.PointerOverControl()) {
        Redraw(DrawState::Up, false);
    } else if (buttons == 0 && !hovering_) {
        host_.RequestLeaveNotification();
        hovering_ = true;
        Redraw(DrawState::Up, true);
        events_.MouseEnter();
    } else if (buttons == kLeftButton) {
        // Back over the button while still pressed: drawn hovered and down,
        // but not left hovering, so the next plain move enters again.
        hovering_ = true;
        Redraw(DrawState::Down, false);
        hovering_ = false;
    }
}

void ButtonBehaviour::MouseReleased(std::int16_t button, std::int16_t shift, float x, float y)
{
    events_.MouseUp(button, shift, x, y);
    if (button != kRightButton)
        Redraw(DrawState::Up, false);
}

void ButtonBehaviour::Clicked()
{
    // Only a press with the left button clicks, and a disabled button never does.
    if (lastMouseButton_ != kLeftButton || !props_.enabled)
        return;
    if (props_.checkBoxBehaviour)
        props_.value = !props_.value;
    Redraw(DrawState::Up, true);
    // The image is shown before Click, so the new look is on screen while handlers run.
    host_.ShowImageNow();
    events_.Click();
}

void ButtonBehaviour::MouseLeft()
{
    hovering_ = false;
    Redraw(DrawState::Up, true);
    events_.MouseLeave();
}

void ButtonBehaviour::KeyPressed(std::int16_t keyCode, std::int16_t shift)
{
    events_.KeyDown(keyCode, shift);
    // The low byte of the last key pressed is kept. If Space is pressed, then another key, the
    // release of Space no longer matches and gives no click.
    lastKey_ = static_cast<std::uint8_t>(keyCode & 0xFF);
    switch (keyCode) {
    case kKeySpace: Redraw(DrawState::Down, false); break;
    case kKeyLeft:
    case kKeyUp: host_.MoveFocus(false); break;
    case kKeyRight:
    case kKeyDown: host_.MoveFocus(true); break;
    default: break;
    }
}

void ButtonBehaviour::KeyReleased(std::int16_t keyCode, std::int16_t shift)
{
    events_.KeyUp(keyCode, shift);
    if (keyCode != kKeySpace)
        return;
    if (lastKey_ != kKeySpace) {
        // Another key came between: no click, but the button must not be
        // left looking pressed.
        Redraw(DrawState::Up, false);
        return;
    }
    if (props_.checkBoxBehaviour)
        props_.value = !props_.value;
    Redraw(DrawState::Up, false);
    host_.ShowImageNow();
    events_.Click();
}

void ButtonBehaviour::CharacterTyped(std::int16_t keyAscii) { events_.KeyPress(keyAscii); }

void ButtonBehaviour::AccessKeyPressed()
{
    // The left button is set as the last pressed so that Clicked's check passes.
    lastMouseButton_ = kLeftButton;
    Clicked();
}

void ButtonBehaviour::FocusChanged(bool hasFocus, FocusCause cause)
{
    hasFocus_ = hasFocus;
    // An Other cause keeps the previous keyboard flag. On losing focus the flag stays set, but
    // KeyboardFocus reports false because hasFocus_ is false.
    if (hasFocus && cause != FocusCause::Other)
        keyboardFocus_ = cause == FocusCause::Keyboard;
    RedrawLast(true);
}

} // namespace quenlark::ui::button
