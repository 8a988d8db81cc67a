/*
 * Shows a QMessageBox built from the program's button-set and icon codes and turns the button
 * pressed back into a result code. The answer for closing the box without a button is worked out
 * from the buttons on offer, and that same button is made the one Escape presses.
 */
#include "platform/message_box.h"

#include "platform/qt_convert.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quenlark::platform {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct Choice {
    QMessageBox::StandardButton button;
    MessageResult result;
};

// An unknown button set falls back to Ok alone, as an unknown icon falls back to none. The first
// choice listed becomes the default button.
std::vector<Choice> ChoicesOf(MessageButtons buttons)
{
    using B = QMessageBox;
    using R = MessageResult;
    switch (buttons) {
    case MessageButtons::OkCancel: return {{B::Ok, R::Ok}, {B::Cancel, R::Cancel}};
    case MessageButtons::AbortRetryIgnore: return {{B::Abort, R::Abort}, {B::Retry, R::Retry}, {B::Ignore, R::Ignore}};
    case MessageButtons::YesNoCancel: return {{B::Yes, R::Yes}, {B::No, R::No}, {B::Cancel, R::Cancel}};
    case MessageButtons::YesNo: return {{B::Yes, R::Yes}, {B::No, R::No}};
    case MessageButtons::RetryCancel: return {{B::Retry, R::Retry}, {B::Cancel, R::Cancel}};
    case MessageButtons::Ok: break;
    }
    return {{B::Ok, R::Ok}};
}

} // namespace

MessageResult ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon)
{
    QString caption = detail::ToQString(title);
    if (caption.isEmpty())
        caption = QGuiApplication::applicationDisplayName();
    // A CR LF in a text is one line break.
    QString body = detail::ToQString(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QtIcon(icon), caption, body, QMessageBox::NoButton, owner);
    // A text may quote what the user typed, which is never markup.
    box.setTextFormat(Qt::PlainText);
    const std::vector<Choice> choices = ChoicesOf(buttons);
    for (const Choice& choice : choices)
        box.addButton(choice.button);
    // Enter presses the first choice, e.g. Yes in YesNo.
    box.setDefaultButton(choices.front().button);

    // The box is closed without a button by its close box or Escape.
    MessageResult dismissed = choices.front().result;
    // Cancel wins over No, and No wins over the first choice: YesNoCancel gives Cancel, YesNo
    // gives No, and AbortRetryIgnore, having neither, gives Abort.
    for (const Choice& choice : choices) {
        if (choice.result == MessageResult::Cancel)
            dismissed = MessageResult::Cancel;
        else if (choice.result == MessageResult::No && dismissed != MessageResult::Cancel)
            dismissed = MessageResult::No;
    }
    for (const Choice& choice : choices) {
        if (choice.result == dismissed)
            box.setEscapeButton(choice.button);
    }

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // When no button was clicked, or the clicked one is none of the listed ones, the escape answer
    // is returned.
    for (const Choice& choice : choices) {
        if (clicked != nullptr && clicked == box.button(choice.button))
            return choice.result;
    }
    return dismissed;
}

} // namespace quenlark::platform
