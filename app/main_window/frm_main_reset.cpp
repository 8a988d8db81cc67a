// The reset: the main window back to its idle state.
#include "app/main_window/frm_main.h"

#include "ui/button/button.h"
#include "ui/figure.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quenlark {

void frmMain::btnFree()
{
    reading_.ResetReading();
    for (const FormRole role : {FormRole::Find, FormRole::Look}) {
        if (SecondaryForm* form = Form(role))
            form->HideMe();
    }
    if (figure_)
        ui::ResetFigure(*picHex_, *figure_);

    for (ui::cButton* button : cmdText_)
        button->SetEnabled(false);
    for (ui::cButton* button : cmdHex_)
        button->SetEnabled(false);
    for (ui::cButton* button : cmdLines_)
        button->SetEnabled(false);

    picZen_->show();
    txtAnswer_->hide();

    ToolbarState idle;
    idle.Idle();
    ApplyToolbar(idle);
    txtQuestion_->clear();
    txtAnswer_->clear();
    SetAnswerFullHeight(true);
    // Before the window is shown (during loading) the focus cannot be taken;
    // it goes to the question box once the window is active.
    txtQuestion_->setFocus();
}

} // namespace quenlark
