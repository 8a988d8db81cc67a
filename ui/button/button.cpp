/*
 * Bridges a Qt widget to behaviour_, which holds the button's properties. Each setter writes one
 * field through MutableProperties and reports it with PropertySet and its property id, and
 * behaviour events come back through EventRelay as the widget's signals. Pictures are kept on the
 * widget as bitmaps, while the property records only whether one is present or which resource it
 * names, and picturesChanged_ is raised on every picture change. Fonts flow both ways: FontChanged
 * builds the drawing fonts and the widget's QFont from the property, and AdoptWindowFont turns a
 * font set on the widget from outside into a SetFont.
 */
#include "ui/button/button.h"

#include "platform/resources.h"
#include "ui/button/button_accessible.h"
#include "ui/button/button_data.h"

#include <QApplication>

#include <algorithm>

namespace quenlark::ui {

using button::ButtonProperties;
using button::ButtonProperty;
using button::PictureRef;

// Turns each callback of the behaviour into the widget's signal of the same name, handing
// reference arguments on to the signal as they are.
class cButton::EventRelay final : public button::ButtonEvents {
public:
    explicit EventRelay(cButton& button) : button_(button) {}

    void Click() override { emit button_.Click(); }
    void KeyPress(std::int16_t& keyAscii) override { emit button_.KeyPress(keyAscii); }
    void KeyDown(std::int16_t& keyCode, std::int16_t& shift) override { emit button_.KeyDown(keyCode, shift); }
    void KeyUp(std::int16_t& keyCode, std::int16_t& shift) override { emit button_.KeyUp(keyCode, shift); }
    void MouseDown(std::int16_t& b, std::int16_t& shift, float& x, float& y) override
    {
        emit button_.MouseDown(b, shift, x, y);
    }
    void MouseMove(std::int16_t& b, std::int16_t& shift, float& x, float& y) override
    {
        emit button_.MouseMove(b, shift, x, y);
    }
    void MouseUp(std::int16_t& b, std::int16_t& shift, float& x, float& y) override
    {
        emit button_.MouseUp(b, shift, x, y);
    }
    void MouseEnter() override { emit button_.MouseEnter(); }
    void MouseLeave() override { emit button_.MouseLeave(); }
    void PropertyChanged(std::string_view key) override
    {
        emit button_.PropertyChanged(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
    }

private:
    cButton& button_;
};

// behaviour_ is handed *relay_, so relay_ must come before behaviour_ in the class's member order
// for it to be built first.
cButton::cButton(QWidget* parent)
    : QWidget(parent)
    , relay_(std::make_unique<EventRelay>(*this))
    , behaviour_(*this, *relay_)
    , image_(platform::DeviceContext::CreateCompatible(this))
{
    // StrongFocus takes the focus by tab and click, mouse tracking delivers moves with no button
    // held, and the opaque-paint attribute stops Qt clearing the background, so painting must
    // cover the whole button.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The container's font is put in place before PropertiesRead, so the behaviour starts from it.
    behaviour_.MutableProperties().font = ContainerFont();
    behaviour_.PropertiesRead();
    // The leave message is hooked only where the platform can track it, and leaveTracking_ keeps
    // what Subclass returned.
    if (platform::MouseLeaveTrackingAvailable()) {
        hook_.AddMsg(platform::WM_MOUSELEAVE, false);
        leaveTracking_ = hook_.Subclass(this, *this);
    }
    MakeAccessible(*this);
}

cButton::~cButton()
{
    behaviour_.DisableRefresh();
    hook_.UnSubclass();
}

// Shared body of the plain setters: it stores the value through a pointer to member, then reports
// the property by id.
template <typename T> void cButton::Set(T ButtonProperties::*field, T value, ButtonProperty id)
{
    behaviour_.MutableProperties().*field = value;
    behaviour_.PropertySet(id);
}

void cButton::SetBackcolor(OleColor value) { Set(&ButtonProperties::backcolor, value, ButtonProperty::Backcolor); }
void cButton::SetBackOver(OleColor value) { Set(&ButtonProperties::backOver, value, ButtonProperty::BackOver); }
void cButton::SetForeColor(OleColor value) { Set(&ButtonProperties::foreColor, value, ButtonProperty::ForeColor); }
void cButton::SetForeOver(OleColor value) { Set(&ButtonProperties::foreOver, value, ButtonProperty::ForeOver); }

void cButton::SetMaskColor(OleColor value)
{
    // Unlike the other colour setters, this one also marks the pictures as changed.
    picturesChanged_ = true;
    Set(&ButtonProperties::maskColor, value, ButtonProperty::MaskColor);
}

void cButton::SetButtonType(std::int32_t value)
{
    Set(&ButtonProperties::buttonType, value, ButtonProperty::ButtonType);
}

void cButton::SetCaption(const QString& value)
{
    Set(&ButtonProperties::caption, value.toStdString(), ButtonProperty::Caption);
}

void cButton::SetEnabled(bool value) { Set(&ButtonProperties::enabled, value, ButtonProperty::Enabled); }
void cButton::SetFont(const button::ButtonFont& value) { Set(&ButtonProperties::font, value, ButtonProperty::Font); }

void cButton::SetFontBold(bool value)
{
    // Font parts are changed in place and reported under their own id, not as a whole new Font.
    behaviour_.MutableProperties().font.SetBold(value);
    behaviour_.PropertySet(ButtonProperty::FontBold);
}

void cButton::SetFontItalic(bool value)
{
    behaviour_.MutableProperties().font.italic = value;
    behaviour_.PropertySet(ButtonProperty::FontItalic);
}

void cButton::SetFontUnderline(bool value)
{
    behaviour_.MutableProperties().font.underline = value;
    behaviour_.PropertySet(ButtonProperty::FontUnderline);
}

void cButton::SetFontSize(std::int16_t value)
{
    behaviour_.MutableProperties().font.SetSize(value);
    behaviour_.PropertySet(ButtonProperty::FontSize);
}

void cButton::SetFontName(const QString& value)
{
    behaviour_.MutableProperties().font.name = value.toStdString();
    behaviour_.PropertySet(ButtonProperty::FontName);
}

void cButton::SetColorScheme(std::int32_t value)
{
    Set(&ButtonProperties::colorScheme, value, ButtonProperty::ColorScheme);
}

void cButton::SetShowFocusRect(bool value)
{
    Set(&ButtonProperties::showFocusRect, value, ButtonProperty::ShowFocusRect);
}

void cButton::SetMousePointer(std::int16_t value)
{
    Set(&ButtonProperties::mousePointer, value, ButtonProperty::MousePointer);
}

void cButton::SetMouseIcon(const platform::Bitmap& value)
{
    mouseIcon_ = value;
    // A bitmap given directly has no resource name, so the reference records only whether it is
    // present.
    Set(&ButtonProperties::mouseIcon, PictureRef{{}, !value.isNull()}, ButtonProperty::MouseIcon);
}

void cButton::SetHandPointer(bool value) { Set(&ButtonProperties::handPointer, value, ButtonProperty::HandPointer); }
void cButton::SetSoftBevel(bool value) { Set(&ButtonProperties::softBevel, value, ButtonProperty::SoftBevel); }

void cButton::SetPictureNormal(const platform::Bitmap& value)
{
    pictureNormal_ = value;
    picturesChanged_ = true;
    Set(&ButtonProperties::pictureNormal, PictureRef{{}, !value.isNull()}, ButtonProperty::PictureNormal);
}

void cButton::SetPictureNormal(const QString& resourceName)
{
    const std::string name = resourceName.toStdString();
    pictureNormal_ = platform::LoadBitmapResource(name);
    picturesChanged_ = true;
    // A resource that fails to load leaves the property empty rather than naming it.
    const PictureRef ref = pictureNormal_.isNull() ? PictureRef{} : PictureRef::Named(name);
    Set(&ButtonProperties::pictureNormal, ref, ButtonProperty::PictureNormal);
}

void cButton::SetPictureOver(const platform::Bitmap& value)
{
    pictureOver_ = value;
    picturesChanged_ = true;
    Set(&ButtonProperties::pictureOver, PictureRef{{}, !value.isNull()}, ButtonProperty::PictureOver);
}

void cButton::SetPictureOver(const QString& resourceName)
{
    const std::string name = resourceName.toStdString();
    pictureOver_ = platform::LoadBitmapResource(name);
    picturesChanged_ = true;
    const PictureRef ref = pictureOver_.isNull() ? PictureRef{} : PictureRef::Named(name);
    Set(&ButtonProperties::pictureOver, ref, ButtonProperty::PictureOver);
}

void cButton::SetPicturePosition(std::int32_t value)
{
    Set(&ButtonProperties::picturePosition, value, ButtonProperty::PicturePosition);
}

void cButton::SetUseMaskColor(bool value) { Set(&ButtonProperties::useMaskColor, value, ButtonProperty::UseMaskColor); }

void cButton::SetUseGreyscale(bool value) { Set(&ButtonProperties::useGreyscale, value, ButtonProperty::UseGreyscale); }

void cButton::SetSpecialEffect(std::int32_t value)
{
    Set(&ButtonProperties::specialEffect, value, ButtonProperty::SpecialEffect);
}

void cButton::SetCheckBoxBehaviour(bool value)
{
    Set(&ButtonProperties::checkBoxBehaviour, value, ButtonProperty::CheckBoxBehaviour);
}

void cButton::SetValue(bool value) { Set(&ButtonProperties::value, value, ButtonProperty::Value); }

void cButton::DisableRefresh() { behaviour_.DisableRefresh(); }
void cButton::Refresh() { behaviour_.Refresh(); }

namespace {

button::ButtonFont ButtonFontOf(const QFont& font)
{
    button::ButtonFont f;
    f.name = font.family().toStdString();
    // Fonts sized in pixels are converted at 96 per inch, so 16 px gives 16 * 72 / 96 = 12 points.
    f.SetSize(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0);
    f.SetBold(font.weight() >= QFont::DemiBold);
    f.italic = font.italic();
    f.underline = font.underline();
    f.strikethrough = font.strikeOut();
    return f;
}

} // namespace

button::ButtonFont cButton::ContainerFont() const
{
    // Uses the parent's font, or the application's when the button has no parent.
    return ButtonFontOf(parentWidget() != nullptr ? parentWidget()->font() : QApplication::font());
}

void cButton::FontChanged()
{
    const button::ButtonFont& f = Props().font;
    FontDescription description;
    description.name = f.name;
    description.size = f.size;
    description.bold = f.bold;
    description.italic = f.italic;
    description.underline = f.underline;
    description.strikethrough = f.strikethrough;
    description.weight = f.weight;
    description.charset = f.charset;
    // Builds two drawing fonts from one description: one as the property says, and a bold copy.
    font_.CreateLogFont(description);
    description.bold = true;
    boldFont_.CreateLogFont(description);

    QFont window(QString::fromStdString(f.name));
    if (f.size > 0)
        window.setPointSizeF(f.size);
    // As the drawn font: one that says bold is at least bold.
    const int weight = f.bold ? std::max(f.weight, platform::FW_BOLD) : f.weight;
    window.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    window.setItalic(f.italic);
    window.setUnderline(f.underline);
    window.setStrikeOut(f.strikethrough);
    // While the flag is set AdoptWindowFont returns at once, so the font set here is not taken
    // back into the property.
    settingWindowFont_ = true;
    setFont(window);
    settingWindowFont_ = false;
    // The font is read back after setting, so a later font that differs from it can be told to
    // come from outside.
    windowFont_ = ButtonFontOf(font());
}

void cButton::AdoptWindowFont()
{
    if (settingWindowFont_)
        return;
    button::ButtonFont seen = ButtonFontOf(font());
    // A container's font reaches the button only where the button's own says
    // nothing, which it never does for what the property holds.
    if (seen == windowFont_)
        return;
    // ButtonFontOf sets no charset, so the property's own is kept.
    seen.charset = Props().font.charset;
    SetFont(seen);
}

void cButton::LoadNamedPictures()
{
    ButtonProperties& p = behaviour_.MutableProperties();
    const auto load = [](PictureRef& ref, platform::Bitmap& image) {
        // A reference with no picture present loads nothing, and a failed load clears the
        // reference, so property and bitmap agree.
        image = ref.present ? platform::LoadBitmapResource(ref.name) : platform::Bitmap();
        if (image.isNull())
            ref = PictureRef{};
    };
    load(p.pictureNormal, pictureNormal_);
    load(p.pictureOver, pictureOver_);
    load(p.mouseIcon, mouseIcon_);
    picturesChanged_ = true;
}

template <typename Bag> void cButton::ReadFrom(const Bag& bag)
{
    // The whole property set is replaced, and the container's font is passed to the reader.
    behaviour_.MutableProperties() = button::ReadButtonProperties(bag, ContainerFont());
    // Named pictures are loaded before PropertiesRead, so the behaviour sees references already
    // cleared of missing resources.
    LoadNamedPictures();
    behaviour_.PropertiesRead();
    // A window that reads the data of a button it shows already sees it at once.
    if (isVisible())
        behaviour_.Refresh();
}

void cButton::ReadProperties(const PropertyBag& bag) { ReadFrom(bag); }
void cButton::ReadProperties(const button::ControlData& data) { ReadFrom(data); }
void cButton::WriteProperties(PropertyBag& bag) const { button::WriteButtonProperties(Props(), ContainerFont(), bag); }

void cButton::WriteProperties(button::ControlData& data) const
{
    button::WriteButtonProperties(Props(), ContainerFont(), data);
}

void cButton::InitProperties()
{
    pictureNormal_ = platform::Bitmap();
    pictureOver_ = platform::Bitmap();
    mouseIcon_ = platform::Bitmap();
    picturesChanged_ = true;
    behaviour_.InitNew(objectName().toStdString(), ContainerFont());
    if (isVisible())
        behaviour_.Refresh();
}

} // namespace quenlark::ui
