// The reset: the main window back to its idle state.
#include "app/main_window/frm_main.h"

#include "app/main_window/main_window_accessible.h"
#include "app/main_window/reading_actions.h"
#include "ui/button/button.h"
#include "ui/figure.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quenlark {

void frmMain::btnFree()
{
    reading_.ResetReading();
    for (const FormRole role : {FormRole::Find, FormRole::Look}) {
        if (SecondaryForm* form = LoadedForm(role))
            form->HideMe();
    }
    // Casting or manual entry ends here; the lines entered are forgotten.
    picManual_->Close();
    if (figure_)
        ui::ResetFigure(*picHex_, *figure_);
    ShowFigureWords(*picHex_, DescribeFigure(reading_, Reading::kFirst, 0));

    panel_.Reset();
    MirrorPanel();
    onDisplay_ = {};
    if (readingActions_)
        readingActions_->Refresh();

    conText_->ShowPicture();

    ToolbarState idle;
    idle.Idle();
    ApplyToolbar(idle);
    txtQuestion_->clear();
    txtAnswer()->clear();
    SetAnswerFullHeight(true);
    // Before the window is shown (during loading) the focus cannot be taken;
    // it goes to the question box once the window is active.
    txtQuestion_->setFocus();
}

} // namespace quenlark
