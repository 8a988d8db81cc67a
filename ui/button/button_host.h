#pragma once

#include "ui/button/button_canvas.h"
#include "ui/button/button_shape.h"

#include <string>

namespace quenlark::ui::button {

// The window a button's behaviour runs in: what it reads from the window and
// the platform, and what it asks of them.
class ButtonHost {
public:
    virtual ~ButtonHost() = default;

    virtual Size ClientSize() const = 0;
    // A system colour reference turned into RGB; RGB values unchanged.
    virtual ColorRef ResolveColor(ColorRef color) const = 0;
    virtual ColorRef SystemColor(int index) const = 0;
    virtual ColorRef ContainerBackColor() const = 0;
    virtual ColorRef ContainerTextColor() const = 0;
    // The caption's size in the button's font, wrapped at word breaks to the
    // width of the rectangle.
    virtual Size MeasureCaption(const Rect& bounds) const = 0;
    // PictureNormal's size in pixels; 0 x 0 without one.
    virtual Size MeasurePictureNormal() const = 0;
    // Whether the window is on the screen; a redraw waits for the showing
    // while it is not.
    virtual bool Showing() const { return true; }
    // Whether the window under the pointer is this button.
    virtual bool PointerOverControl() const = 0;

    // A redraw paints everything between these two calls.
    virtual ButtonCanvas& BeginPaint() = 0;
    virtual void EndPaint() = 0;
    // Puts the drawn image on the screen now rather than at the next repaint.
    virtual void ShowImageNow() = 0;
    // Asks to be told, once, when the pointer leaves; nothing without tracking.
    virtual void RequestLeaveNotification() = 0;
    virtual void MoveFocus(bool forward) = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    // The window's own redraw switch: while it is off the window shows no new
    // image. A container that holds back its own drawing does not turn it off.
    virtual void SetWindowRedraw(bool on) = 0;
    virtual bool WindowRedraw() const = 0;
    virtual void ApplyShape(const WindowShape& shape) = 0;
    virtual void TakeBackgroundCopy() = 0;
    virtual void AccessKeyChanged(const std::string& key) = 0;
    virtual void ApplyPointer() = 0;
    virtual void FontChanged() = 0;
};

} // namespace quenlark::ui::button
