// Casting: one line for each press of Cast by odds, or the manual panel
// opened; the one end of a reading for both ways of entering lines; and the
// two questions the oracle answers itself once the sixth line is in.
#include "app/main_window/frm_main.h"

#include "app/logic/caption_tips.h"
#include "app/main_window/main_window_accessible.h"
#include "core/cast_odds.h"
#include "platform/message_box.h"
#include "ui/figure.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QLineEdit>

namespace quenlark {

namespace {

constexpr std::string_view kAuthorQuestion = "who is the author?";
constexpr std::string_view kAuthorAnswer = "I know the answer to this one.         \n"
                                           "\n"
                                           "In descending order of import:\n"
                                           "    Fu Hsi, who first saw the eight trigrams in heaven and earth\n"
                                           "    King Wen, who set the sixty-four hexagrams in their order\n"
                                           "    The Duke of Chou, who gave each line its words\n"
                                           "    Confucius and the commentators of the Ten Wings\n"
                                           "    The scholars who carried the book down the centuries\n"
                                           "    The Quenlark developers, who only put it on a screen";

// An address nobody can write to, asked of the oracle as if it were a question.
constexpr std::string_view kOracleAddress = "oracle@quenlark.invalid";
constexpr std::string_view kAddressWarning = "The oracle reads no mail; ask it a question instead.";

bool SameText(const QString& typed, std::string_view fixed)
{
    return typed.compare(QString::fromUtf8(fixed.data(), static_cast<qsizetype>(fixed.size())), Qt::CaseInsensitive)
        == 0;
}

} // namespace

void frmMain::CastLine()
{
    // The counter is read on every press, whatever the method, so that the
    // values drawn never depend on how the lines are entered.
    const std::int32_t counted = context_.counter.Read();
    const LineMethod method = MethodFromInt(context_.options.Method);
    if (method == LineMethod::Manual) {
        ToolbarState manual = toolbar_;
        manual.ManualEntry();
        ApplyToolbar(manual);
        picManual_->show();
        return;
    }

    const LineValue value = CastValue(method, counted);
    switch (reading_.AddLine(value)) {
    case Reading::Added::Nothing: return;
    case Reading::Added::SixthLine: FinishReading(method); return;
    case Reading::Added::Line: break;
    }
    const int position = reading_.lineCount();
    if (context_.options.Blank) {
        ui::DrawFigureLine(*picHex_, *figure_, position, value, ui::kCoveredLine);
        ShowFigureWords(*picHex_, DescribeCoveredFigure(position));
    } else {
        ShowReading(Reading::kFirst, false, position);
    }
    if (position == 1) {
        ToolbarState casting = toolbar_;
        casting.CastingStarted();
        ApplyToolbar(casting);
    }
}

// One end for both methods: lines entered by hand close their panel first,
// and only lines cast by odds have the two fixed questions answered.
void frmMain::FinishReading(LineMethod method)
{
    const bool byHand = method == LineMethod::Manual;
    if (byHand) {
        // Lines entered by hand start over at the first place at once; lines
        // cast by odds leave the count past the sixth until Reset.
        reading_.ResetReading();
        picManual_->Close();
    }
    ShowReading(Reading::kFirst, false, kLineCount);
    ToolbarState complete = toolbar_;
    complete.ReadingCompleted();
    ApplyToolbar(complete);
    if (byHand) {
        // The tip of the button that entered the last line goes with the panel.
        if (context_.options.ToolTips)
            setWindowTitle(QString::fromUtf8(kPlainCaption));
    } else {
        AskFixedQuestions();
    }
}

void frmMain::AskFixedQuestions()
{
    const QString question = txtQuestion_->text();
    if (SameText(question, kAuthorQuestion))
        platform::ShowMessageBox(this, kAuthorAnswer, {}, platform::MessageButtons::Ok,
                                 platform::MessageIcon::Information);
    else if (SameText(question, kOracleAddress))
        platform::ShowMessageBox(this, kAddressWarning, {}, platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
}

} // namespace quenlark
