/*
 * Builds and places the framed text panel: its section, hexagram and line buttons, a read-only
 * answer box and the landscape picture, all children of one container. The owner places them from
 * a MainLayout in twips, copies a ReadingPanel's state onto the buttons with Mirror and fills the
 * box with ShowSection. Button clicks come back only as TextClicked, HexClicked and LineClicked
 * with the button's index, so the owner decides every value. ShowAnswer and ShowPicture swap which
 * of the box and the picture is visible.
 */
#include "app/main_window/text_panel.h"

#include "app/logic/main_controls.h"
#include "app/logic/main_layout.h"
#include "app/main_window/control_tag.h"
#include "app/main_window/place_in_twips.h"
#include "platform/color_ref.h"
#include "platform/resources.h"
#include "platform/system_colors.h"
#include "text/hex_text.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"
#include "ui/colors.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

#include <vector>

namespace quenlark {

namespace {

using platform::kBlack;
constexpr ui::OleColor kNavy = platform::Rgb(0, 0, 0x80);
constexpr std::int32_t kCustomColours = 2;
// Passed to ui::ShiftColor with the system button face to give the face a button shows under the
// pointer.
constexpr std::int32_t kHoverShift = -16;

// A section, hexagram or line button.
ui::cButton* MakeTextPanelButton(QWidget* panel, std::string_view caption, std::string_view tag)
{
    // Every panel button shares one look: a thin bevel, Tahoma 9, a black caption that turns navy
    // under the pointer, and check-box behaviour so it can hold a pressed state.
    auto* control = new ui::cButton(panel);
    control->SetButtonType(ui::button::kThinBevelType);
    control->SetColorScheme(kCustomColours);
    control->SetCheckBoxBehaviour(true);
    ui::button::ButtonFont font;
    font.name = "Tahoma";
    font.size = 9;
    control->SetFont(font);
    control->SetBackcolor(ui::SystemColor(platform::COLOR_BTNFACE));
    control->SetForeColor(kBlack);
    control->SetForeOver(kNavy);
    control->SetCaption(QString::fromUtf8(caption));
    SetTag(control, QString::fromUtf8(tag));
    return control;
}

// A check-style button set to what the panel says. Each change redraws the
// button, so only what differs is set.
void MirrorButton(ui::cButton* button, bool enabled, bool value)
{
    if (button->Value() != value)
        button->SetValue(value);
    if (button->Enabled() != enabled)
        button->SetEnabled(enabled);
}

} // namespace

TextPanel::TextPanel(QWidget* parent, ui::BackgroundTiler* tiler) : ui::cContainer(parent, tiler)
{
    SetBackcolor(kBlack);
    SetDepth(2);
    SetEdge(4);

    // Later siblings lie above earlier ones: the answer box covers the line
    // buttons at its full height, and the picture covers everything while no
    // text is shown.
    for (std::size_t i = 0; i < cmdText_.size(); ++i)
        cmdText_[i] = MakeTextPanelButton(this, kTextButtonCaptions[i], kTextButtonTags[i]);
    for (std::size_t i = 0; i < cmdHex_.size(); ++i)
        cmdHex_[i] = MakeTextPanelButton(this, kHexButtonCaptions[i], kHexButtonTags[i]);
    for (std::size_t i = 0; i < cmdLines_.size(); ++i)
        cmdLines_[i] = MakeTextPanelButton(this, kLineButtonCaptions[i], kLineButtonTags[i]);

    // Read-only, so the user can select and scroll but cannot change the text the panel puts
    // there.
    txtAnswer_ = new QPlainTextEdit(this);
    txtAnswer_->setReadOnly(true);
    txtAnswer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAnswer_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtAnswer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap; only the vertical bar belongs here

    // The landscape is kept as a bitmap in zenImage_ as well as shown, so ZenImage() can hand it
    // out.
    zenImage_ = platform::LoadBitmapResource("ZEN");
    picZen_ = new QLabel(this);
    picZen_->setPixmap(QPixmap::fromImage(zenImage_));
    picZen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A check-style button turns its own Value over when clicked; the owner
    // sets every Value again from the panel.
    for (std::size_t i = 0; i < cmdText_.size(); ++i)
        connect(cmdText_[i], &ui::cButton::Click, this, [this, i] { emit TextClicked(static_cast<int>(i)); });
    for (std::size_t i = 0; i < cmdHex_.size(); ++i)
        connect(cmdHex_[i], &ui::cButton::Click, this, [this, i] { emit HexClicked(static_cast<int>(i)); });
    for (std::size_t i = 0; i < cmdLines_.size(); ++i)
        connect(cmdLines_[i], &ui::cButton::Click, this, [this, i] { emit LineClicked(static_cast<int>(i)); });
}

void TextPanel::PlaceButtons(const MainLayout& layout)
{
    std::vector<ui::cButton*> buttons(cmdText_.begin(), cmdText_.end());
    buttons.insert(buttons.end(), cmdHex_.begin(), cmdHex_.end());
    buttons.insert(buttons.end(), cmdLines_.begin(), cmdLines_.end());

    // Worked out again on each call from the current system button face, so each placing picks up
    // the face in force at that moment.
    const ui::OleColor hoverFace = ui::ShiftColor(ui::ResolveColor(ui::SystemColor(platform::COLOR_BTNFACE)),
                                                  kHoverShift);
    for (ui::cButton* button : buttons) {
        button->DisableRefresh();
        button->SetBackOver(hoverFace);
    }
    // Each button array is walked by its own size and indexes the layout's matching array, which
    // must be at least as long.
    for (std::size_t i = 0; i < cmdText_.size(); ++i)
        PlaceInTwips(cmdText_[i], layout.textButtons[i]);
    for (std::size_t i = 0; i < cmdHex_.size(); ++i)
        PlaceInTwips(cmdHex_[i], layout.hexButtons[i]);
    for (std::size_t i = 0; i < cmdLines_.size(); ++i)
        PlaceInTwips(cmdLines_[i], layout.lineButtons[i]);
    for (ui::cButton* button : buttons)
        button->Refresh();
}

void TextPanel::PlacePictureAndAnswer(const MainLayout& layout)
{
    PlaceInTwips(picZen_, layout.picture);
    PlaceInTwips(txtAnswer_, layout.answer);
}

void TextPanel::PlaceAnswer(const MainLayout& layout, bool full)
{
    // Keeps the left, top and width of layout.answer and changes only the height, to the full one
    // or the short one.
    TwipRect answer = layout.answer;
    answer.height = full ? layout.answerFullHeight : layout.answerShortHeight;
    PlaceInTwips(txtAnswer_, answer);
}

void TextPanel::Mirror(const ReadingPanel& panel)
{
    for (std::size_t i = 0; i < cmdText_.size(); ++i)
        MirrorButton(cmdText_[i], panel.textEnabled[i], panel.textValue[i]);
    for (std::size_t i = 0; i < cmdHex_.size(); ++i)
        MirrorButton(cmdHex_[i], panel.hexEnabled[i], panel.hexValue[i]);
    for (std::size_t i = 0; i < cmdLines_.size(); ++i)
        MirrorButton(cmdLines_[i], panel.linesEnabled[i], panel.linesValue[i]);
}

void TextPanel::ShowSection(const ReadingPanel& panel, const HexText& text)
{
    // Section 0 means no section is chosen; the box is emptied rather than left showing the last
    // text.
    if (panel.section == 0) {
        txtAnswer_->clear();
        return;
    }
    // The section text comes as UTF-16 and goes to Qt straight from that form.
    txtAnswer_->setPlainText(QString::fromStdU16String(text.section(panel.section)));
}

// Only visibility changes here; the box keeps whatever text ShowSection last set.
void TextPanel::ShowAnswer()
{
    txtAnswer_->show();
    picZen_->hide();
}

void TextPanel::ShowPicture()
{
    picZen_->show();
    txtAnswer_->hide();
}

} // namespace quenlark
