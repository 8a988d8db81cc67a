#pragma once

#include "ui/button/button_events.h"
#include "ui/button/button_host.h"
#include "ui/button/button_paint.h"
#include "ui/button/button_properties.h"
#include "ui/button/button_property_table.h"

#include <string>

namespace quenlark::ui::button {

// Everything a button does between the window's events and its painting:
// property reactions, hover, press, toggle and keyboard, and the decision
// whether a redraw is needed at all.
class ButtonBehaviour {
public:
    ButtonBehaviour(ButtonHost& host, ButtonEvents& events);

    const ButtonProperties& Properties() const { return props_; }
    // Store through this, then report the property with PropertySet.
    ButtonProperties& MutableProperties() { return props_; }
    void PropertySet(ButtonProperty id);

    // At design time a new colour also sets its hover colour, and type 5
    // makes the font bold.
    void SetDesignMode(bool on) { designMode_ = on; }
    // Shown as the window's default button.
    void SetShownAsDefault(bool on);

    // Life of the control.
    void InitNew(const std::string& name, const ButtonFont& containerFont);
    void PropertiesRead();
    void Shown();
    void Hidden();
    void Resized();
    void AmbientChanged();
    // Turn the window's redraw off and on; on again, everything is redrawn.
    void DisableRefresh();
    void Refresh();
    // The window is about to show its image: the first drawing since it was
    // shown, or a redraw missed while its redraw was off (however it was
    // turned on again), is made now.
    void Exposed();

    // Input, in the window's terms.
    void MousePressed(std::int16_t button, std::int16_t shift, float x, float y);
    void MouseMoved(std::int16_t buttons, std::int16_t shift, float x, float y);
    void MouseReleased(std::int16_t button, std::int16_t shift, float x, float y);
    // A left press and release on the control.
    void Clicked();
    void MouseLeft();
    void KeyPressed(std::int16_t keyCode, std::int16_t shift);
    void KeyReleased(std::int16_t keyCode, std::int16_t shift);
    void CharacterTyped(std::int16_t keyAscii);
    void AccessKeyPressed();
    // A focus gained from the keyboard shows a focus mark even where
    // ShowFocusRect is off; one gained by the mouse does not; any other
    // (the window activated again) keeps what the last one showed.
    enum class FocusCause { Keyboard, Mouse, Other };
    void FocusChanged(bool hasFocus, FocusCause cause = FocusCause::Other);

    // The redraw procedure: skipped unless forced when neither the state nor
    // the caption changed since the last one.
    void Redraw(DrawState state, bool force);
    void RedrawLast(bool force) { Redraw(lastState_, force); }

    bool Hovering() const { return hovering_; }
    bool HasFocus() const { return hasFocus_; }
    bool KeyboardFocus() const { return hasFocus_ && keyboardFocus_; }
    bool ShownAsDefault() const { return shownAsDefault_; }
    bool DrawingEnabled() const { return drawingEnabled_ && host_.WindowRedraw(); }
    DrawState LastDrawnState() const { return lastState_; }
    int LastCaptionMode() const { return lastCaptionMode_; }
    std::int16_t LastMouseButton() const { return lastMouseButton_; }
    const std::string& AccessKey() const { return accessKey_; }
    const ButtonPalette& Palette() const { return palette_; }
    const CaptionLayout& Layout() const
    {
        LayOutNow();
        return layout_;
    }
    Rect FocusRect() const
    {
        LayOutNow();
        return focusRect_;
    }
    Size PictureSize() const { return pictureSize_; }

private:
    PaletteSources Sources(ColorRef back) const;
    void RebuildPalette();
    // Marks the caption's layout for measuring again; measuring waits until
    // a drawing or a caller needs it, so that a hidden button, or one whose
    // caption and font are set one after the other, measures once.
    void LayOut();
    void LayOutNow() const;
    void DeriveAccessKey();
    void React(const PropertyInfo& info);
    void RedrawAll();

    ButtonHost& host_;
    ButtonEvents& events_;
    ButtonProperties props_;
    bool designMode_ = false;
    bool shownAsDefault_ = false;

    bool drawingEnabled_ = true; // off while hidden
    bool redrawMissed_ = false;
    bool drawOnExpose_ = false; // shown, not drawn since
    bool hovering_ = false;
    bool hasFocus_ = false;
    bool keyboardFocus_ = false;
    DrawState lastState_ = DrawState::Up;
    std::string lastCaption_;
    int lastCaptionMode_ = 0;
    std::int16_t lastMouseButton_ = 0;
    std::uint8_t lastKey_ = 0;
    std::string accessKey_;
    ButtonPalette palette_;
    // Measured when first needed after a change (LayOutNow).
    mutable bool layoutStale_ = true;
    mutable CaptionLayout layout_;
    mutable Rect focusRect_;
    Size pictureSize_;
};

} // namespace quenlark::ui::button
