#pragma once

#include "ui/button/button_behaviour.h"
#include "ui/button/control_data.h"
#include "ui/colors.h"
#include "ui/i_super_class.h"
#include "ui/log_font.h"
#include "ui/property_bag.h"
#include "ui/super_class.h"

#include "platform/bitmap.h"
#include "platform/device_context.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace quenlark::ui {

// The program's push button: owner-drawn in one of fourteen looks from a
// small palette, with an optional picture, hover tracking, a toggle mode,
// access keys and keyboard activation. It paints into a kept image and shows
// that image whenever the window repaints.
class cButton : public QWidget, private iSuperClass, private button::ButtonHost {
    Q_OBJECT

public:
    explicit cButton(QWidget* parent = nullptr);
    ~cButton() override;

    OleColor Backcolor() const { return Props().backcolor; }
    void SetBackcolor(OleColor value);
    OleColor BackOver() const { return Props().backOver; }
    void SetBackOver(OleColor value);
    OleColor ForeColor() const { return Props().foreColor; }
    void SetForeColor(OleColor value);
    OleColor ForeOver() const { return Props().foreOver; }
    void SetForeOver(OleColor value);
    OleColor MaskColor() const { return Props().maskColor; }
    void SetMaskColor(OleColor value);
    std::int32_t ButtonType() const { return Props().buttonType; }
    void SetButtonType(std::int32_t value);
    QString Caption() const { return QString::fromStdString(Props().caption); }
    void SetCaption(const QString& value);
    // The window's own enabled state follows this, and this follows it: a
    // container that is disabled leaves it as it is.
    bool Enabled() const { return Props().enabled; }
    void SetEnabled(bool value);
    // The window's font (font(), setFont()) follows this, and this follows it.
    const button::ButtonFont& Font() const { return Props().font; }
    void SetFont(const button::ButtonFont& value);
    bool FontBold() const { return Props().font.bold; }
    void SetFontBold(bool value);
    bool FontItalic() const { return Props().font.italic; }
    void SetFontItalic(bool value);
    bool FontUnderline() const { return Props().font.underline; }
    void SetFontUnderline(bool value);
    std::int16_t FontSize() const { return Props().font.WholePoints(); }
    void SetFontSize(std::int16_t value);
    QString FontName() const { return QString::fromStdString(Props().font.name); }
    void SetFontName(const QString& value);
    std::int32_t ColorScheme() const { return Props().colorScheme; }
    void SetColorScheme(std::int32_t value);
    bool ShowFocusRect() const { return Props().showFocusRect; }
    void SetShowFocusRect(bool value);
    std::int16_t MousePointer() const { return Props().mousePointer; }
    void SetMousePointer(std::int16_t value);
    const platform::Bitmap& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const platform::Bitmap& value);
    bool HandPointer() const { return Props().handPointer; }
    void SetHandPointer(bool value);
    platform::WindowHandle hWnd() { return this; }
    bool SoftBevel() const { return Props().softBevel; }
    void SetSoftBevel(bool value);
    const platform::Bitmap& PictureNormal() const { return pictureNormal_; }
    void SetPictureNormal(const platform::Bitmap& value);
    // A bitmap resource by name; a name that is not there clears the picture.
    void SetPictureNormal(const QString& resourceName);
    const platform::Bitmap& PictureOver() const { return pictureOver_; }
    void SetPictureOver(const platform::Bitmap& value);
    void SetPictureOver(const QString& resourceName);
    std::int32_t PicturePosition() const { return Props().picturePosition; }
    void SetPicturePosition(std::int32_t value);
    bool UseMaskColor() const { return Props().useMaskColor; }
    void SetUseMaskColor(bool value);
    bool UseGreyscale() const { return Props().useGreyscale; }
    void SetUseGreyscale(bool value);
    std::int32_t SpecialEffect() const { return Props().specialEffect; }
    void SetSpecialEffect(std::int32_t value);
    bool CheckBoxBehaviour() const { return Props().checkBoxBehaviour; }
    void SetCheckBoxBehaviour(bool value);
    bool Value() const { return Props().value; }
    void SetValue(bool value);
    static QString Version() { return QString::fromLatin1(button::kButtonVersion); }

    // Turns drawing off while a window sets several properties at once: the
    // window's updates (updatesEnabled()) go off with it.
    void DisableRefresh();
    // Turns it on again and redraws everything. Turning the window's updates
    // on again (setUpdatesEnabled(true)) does the same at its next painting.
    void Refresh();

    // What a click does, for the keyboard and for assistive tools: nothing
    // while disabled, the toggle turned over in check-box mode, then Click.
    void Press();

    // Shown as the window's default button (the look of types 2, 3 and 14).
    void SetDefault(bool value) { behaviour_.SetShownAsDefault(value); }

    // Saved control data, under the keys each window describes its buttons by.
    void ReadProperties(const PropertyBag& bag);
    void ReadProperties(const button::ControlData& data);
    void WriteProperties(PropertyBag& bag) const;
    void WriteProperties(button::ControlData& data) const;
    // The values of a newly placed button: its name as the caption and the
    // system's face and text colours.
    void InitProperties();

    // The kept image, and how many times it has been drawn.
    const platform::Bitmap& Image() const;
    int RedrawCount() const { return redraws_; }
    const button::ButtonBehaviour& Behaviour() const { return behaviour_; }

signals:
    void Click();
    void KeyPress(std::int16_t& keyAscii);
    void KeyDown(std::int16_t& keyCode, std::int16_t& shift);
    void KeyUp(std::int16_t& keyCode, std::int16_t& shift);
    void MouseDown(std::int16_t& button, std::int16_t& shift, float& x, float& y);
    void MouseMove(std::int16_t& button, std::int16_t& shift, float& x, float& y);
    void MouseUp(std::int16_t& button, std::int16_t& shift, float& x, float& y);
    void MouseEnter();
    void MouseLeave();
    void PropertyChanged(const QString& key);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const button::ButtonProperties& Props() const { return behaviour_.Properties(); }
    template <typename T> void Set(T button::ButtonProperties::*field, T value, button::ButtonProperty id);
    template <typename Bag> void ReadFrom(const Bag& bag);
    void LoadNamedPictures();
    void FitImage();
    button::ButtonFont ContainerFont() const;
    void AdoptWindowFont();
    bool OverOwnShape(const QPoint& position) const;

    // iSuperClass: the mouse-leave notification.
    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;
    void Before(std::int32_t& lHandled, platform::LResult& lReturn, platform::WindowHandle hWnd,
                platform::MessageId uMsg, platform::WParam wParam, platform::LParam lParam) override;

    // ButtonHost.
    button::Size ClientSize() const override;
    button::ColorRef ResolveColor(button::ColorRef color) const override;
    button::ColorRef SystemColor(int index) const override;
    button::ColorRef ContainerBackColor() const override;
    button::ColorRef ContainerTextColor() const override;
    button::Size MeasureCaption(const button::Rect& bounds) const override;
    button::Size MeasurePictureNormal() const override;
    bool PointerOverControl() const override;
    bool Showing() const override;
    button::ButtonCanvas& BeginPaint() override;
    void EndPaint() override;
    void ShowImageNow() override;
    void RequestLeaveNotification() override;
    void MoveFocus(bool forward) override;
    void SetWindowEnabled(bool enabled) override;
    void SetWindowRedraw(bool on) override;
    bool WindowRedraw() const override;
    void ApplyShape(const button::WindowShape& shape) override;
    void TakeBackgroundCopy() override;
    void AccessKeyChanged(const std::string& key) override;
    void ApplyPointer() override;
    void FontChanged() override;

    // Passes the behaviour's events on as this button's signals.
    class EventRelay;
    std::unique_ptr<EventRelay> relay_;
    button::ButtonBehaviour behaviour_;
    cSuperClass hook_;
    bool leaveTracking_ = false;
    cLogFont font_;
    cLogFont boldFont_;
    // The window's font as last set from the Font property, and whether it is
    // being set, so that only a font set from outside changes the property.
    button::ButtonFont windowFont_;
    bool settingWindowFont_ = false;
    platform::Bitmap pictureNormal_;
    platform::Bitmap pictureOver_;
    platform::Bitmap mouseIcon_;
    platform::Bitmap preparedNormal_;
    platform::Bitmap preparedOver_;
    button::ColorRef preparedMask_ = 0;
    double preparedRatio_ = 0;
    bool picturesChanged_ = true;
    std::unique_ptr<platform::DeviceContext> background_;
    std::unique_ptr<platform::DeviceContext> image_;
    std::unique_ptr<button::ButtonCanvas> canvas_;
    int redraws_ = 0;
    bool paintingWhole_ = false; // inside a paint of the whole button
    int shortcutId_ = 0;
    bool leftPressed_ = false;
    QPoint lastGlobalPointer_;
};

} // namespace quenlark::ui
