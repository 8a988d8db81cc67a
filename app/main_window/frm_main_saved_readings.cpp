// Saving the reading on display with a comment, and reloading a saved one:
// the Save and Reload commands and the two windows they open.
#include "app/main_window/frm_main.h"

#include "app/main_window/shared_look_of.h"
#include "app/stats/frm_stats.h"
#include "core/hexagram_tables.h"
#include "core/line_value.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "store/reading_text.h"
#include "store/saved_readings.h"
#include "store/windows/frm_comment.h"
#include "store/windows/frm_load.h"

#include <QLineEdit>

#include <charconv>
#include <chrono>
#include <optional>

namespace quenlark {

namespace {

// The two dialogs answer their callers; opened on their own, without a
// caller, they are shown and their answer goes nowhere.
class CommentForm final : public SecondaryForm {
public:
    explicit CommentForm(frmMain& main) : look_(SharedLookOf(main.Context())), dialog_(&main, look_) {}
    QWidget* Window() override { return &dialog_; }
    void ShowMe() override { dialog_.ShowMe(true, {}); }
    frmComment& Dialog() { return dialog_; }

private:
    SharedWindowLook look_;
    frmComment dialog_;
};

class LoadForm final : public SecondaryForm {
public:
    LoadForm(frmMain& main, frmComment& comment)
        : main_(main), look_(SharedLookOf(main.Context())), dialog_(&main, main.Context().store, look_, comment)
    {
        dialog_.SetShowStatistics([this] { ShowStatistics(); });
    }
    QWidget* Window() override { return &dialog_; }
    void ShowMe() override
    {
        std::string question, first, final;
        dialog_.ShowMe(question, first, final);
    }
    frmLoad& Dialog() { return dialog_; }

private:
    // Made only when first asked for: most runs never open it.
    void ShowStatistics()
    {
        if (!statistics_)
            statistics_ = std::make_unique<frmStats>(&main_, main_.Context().store, look_);
        statistics_->ShowMe();
    }

    frmMain& main_;
    SharedWindowLook look_;
    frmLoad dialog_;
    std::unique_ptr<frmStats> statistics_;
};

std::optional<int> NumberCell(const std::string& cell)
{
    int number = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    if (error != std::errc() || end != cell.data() + cell.size())
        return std::nullopt;
    return number;
}

} // namespace

std::unique_ptr<SecondaryForm> frmMain::MakeSavedReadingsForm(FormRole role, frmMain& main)
{
    switch (role) {
    case FormRole::Comment: return std::make_unique<CommentForm>(main);
    case FormRole::Load: {
        // Comments are edited through the comment dialog, loaded just before.
        auto* comment = dynamic_cast<CommentForm*>(main.Form(FormRole::Comment));
        if (comment == nullptr)
            return nullptr;
        return std::make_unique<LoadForm>(main, comment->Dialog());
    }
    default: return nullptr;
    }
}

void frmMain::SaveReading()
{
    auto* form = dynamic_cast<CommentForm*>(Form(FormRole::Comment));
    if (form == nullptr || !form->Dialog().ShowMe(true, {}))
        return;
    const int first = HexTable.at(static_cast<std::size_t>(reading_.hexRow(Reading::kFirst))).number;
    const int final = HexTable.at(static_cast<std::size_t>(reading_.hexRow(Reading::kFinal))).number;
    const std::string question = txtQuestion_->text().toStdString();
    const auto now = std::chrono::system_clock::now();
    if (!AppendReading(context_.store, first, final, question, form->Dialog().sComment(), now)) {
        // Save stays enabled: a store that failed once may take the reading later.
        const SavedReading unsaved{FormatSavedDate(now), first, final, question, form->Dialog().sComment()};
        OfferToCopyUnsavedReading(unsaved);
        return;
    }
    // The same reading is saved once; the next completed reading enables Save again.
    ToolbarState saved = toolbar_;
    saved.ReadingSaved();
    ApplyToolbar(saved);
}

void frmMain::OfferToCopyUnsavedReading(const SavedReading& reading)
{
    // Said as the start message said it when the file could not be opened;
    // either way the comment just typed is not lost.
    const std::string why = context_.store.KeepsValues()
        ? "The reading could not be stored, because the settings file cannot be written just now. "
          "You can try Save again later."
        : "The reading cannot be stored in this run: the settings file could not be opened at start, "
          "so saving readings is off until Quenlark is started with a usable file.";
    const std::string text = why
        + "\n\nCopy the reading (question, date, hexagrams and comment) to the clipboard, so that you can keep it "
          "elsewhere?";
    if (platform::ShowMessageBox(this, text, "Quenlark", platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Warning)
        == platform::MessageResult::Yes)
        platform::SetClipboardText(ReadingAsText(reading));
}

void frmMain::ReloadReading()
{
    auto* form = dynamic_cast<LoadForm*>(Form(FormRole::Load));
    if (form == nullptr)
        return;
    std::string question, first, final;
    if (!form->Dialog().ShowMe(question, first, final))
        return;
    const std::optional<int> firstNumber = NumberCell(first);
    const std::optional<int> finalNumber = NumberCell(final);
    // The list holds only readings whose numbers are hexagram numbers.
    if (!firstNumber || !finalNumber || !reading_.RebuildFromNumbers(*firstNumber, *finalNumber))
        return;

    ToolbarState reloaded = toolbar_;
    reloaded.questionEnabled = false;
    ApplyToolbar(reloaded);
    txtQuestion_->setText(QString::fromStdString(question));
    onDisplay_ = {ReadingOnDisplay::Kind::Reading, form->Dialog().ChosenDate(), std::nullopt};
    // Save stays disabled: this reading is already stored.
    ShowReading(Reading::kFirst, false, kLineCount);
}

} // namespace quenlark
