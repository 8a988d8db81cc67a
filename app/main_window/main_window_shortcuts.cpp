#include "app/main_window/main_window_shortcuts.h"

#include "app/main_window/frm_main.h"
#include "ui/button/button.h"
#include "ui/button/button_accessible.h"
#include "ui/container.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace quenlark {

namespace {

// The layout read left to right and top to bottom: the toolbar, the question,
// the manual panel over the figure, the text panel's top row, the text, then
// the line buttons under it.
void SetTabOrder(frmMain& main)
{
    std::vector<QWidget*> order;
    for (const ToolbarCommand button : kToolbarCommands)
        order.push_back(main.cmdTlb(button));
    order.push_back(main.txtQuestion());
    for (int value = 9; value >= 6; --value)
        order.push_back(main.cmdMan(value));
    order.push_back(main.cmdDelete());
    for (int i = 0; i < 4; ++i)
        order.push_back(main.cmdText(i));
    for (int i = 0; i < 2; ++i)
        order.push_back(main.cmdHex(i));
    order.push_back(main.txtAnswer());
    for (int i = 0; i < 7; ++i)
        order.push_back(main.cmdLines(i));
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool Reachable(const QWidget* control) { return control->isVisible() && control->isEnabled(); }

// When the window itself is given the focus (a secondary window closing
// hands it back), the focus goes on to where the next key belongs: the
// question while it may be typed, the text while one is shown, else Cast.
class FocusForwarder final : public QObject {
public:
    explicit FocusForwarder(frmMain& main) : QObject(&main), main_(main) { main.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &main_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { Forward(); });
        return false;
    }

private:
    void Forward()
    {
        if (QApplication::focusWidget() != &main_)
            return;
        for (QWidget* control : {static_cast<QWidget*>(main_.txtQuestion()), static_cast<QWidget*>(main_.txtAnswer()),
                                 static_cast<QWidget*>(main_.cmdTlb(ToolbarCommand::Cast))}) {
            if (Reachable(control)) {
                control->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    frmMain& main_;
};

} // namespace

void FollowAnswerHeight(frmMain& main, bool full)
{
    for (int i = 0; i < 7; ++i)
        main.cmdLines(i)->setFocusPolicy(full ? Qt::NoFocus : Qt::StrongFocus);
}

const std::vector<ToolbarShortcut>& ToolbarShortcuts()
{
    static const std::vector<ToolbarShortcut> shortcuts{
        {ToolbarCommand::Cast, QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {ToolbarCommand::Reset, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ToolbarCommand::Reload, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ToolbarCommand::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ToolbarCommand::Search, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {ToolbarCommand::Browse, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {ToolbarCommand::Options, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {ToolbarCommand::Help, QKeySequence(Qt::Key_F1)},
        {ToolbarCommand::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    return shortcuts;
}

void InstallMainWindowKeys(frmMain& main)
{
    for (const ToolbarShortcut& shortcut : ToolbarShortcuts()) {
        ui::cButton* button = main.cmdTlb(shortcut.command);
        auto* key = new QShortcut(shortcut.keys, &main);
        // Through the button, so a disabled one does nothing.
        QObject::connect(key, &QShortcut::activated, button, [button] { button->Press(); });
        ui::SetAccessibleShortcut(*button, shortcut.keys);
    }
    // The number pad's Enter with Ctrl casts as well.
    ui::cButton* cast = main.cmdTlb(ToolbarCommand::Cast);
    auto* padCast = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter), &main);
    QObject::connect(padCast, &QShortcut::activated, cast, [cast] { cast->Press(); });
    QObject::connect(main.txtQuestion(), &QLineEdit::returnPressed, cast, [cast] { cast->Press(); });

    // The text is read line by line with the caret, as screen readers do.
    main.txtAnswer()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SetTabOrder(main);
    new FocusForwarder(main);
}

} // namespace quenlark
