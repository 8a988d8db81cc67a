// Showing a reading: the figure with its heading, the texts of the hexagram
// and the buttons of the text panel that choose among them.
#include "app/main_window/frm_main.h"

#include "app/main_window/main_window_accessible.h"
#include "platform/window_services.h"
#include "text/reading_display.h"
#include "ui/button/button.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quenlark {

namespace {

// Keeps a window from painting until it goes, whichever way the routine ends;
// the window then paints once with everything drawn.
class SuspendedUpdates {
public:
    explicit SuspendedUpdates(QWidget* window) : window_(window) { platform::SetRedraw(window_, false); }
    ~SuspendedUpdates() { platform::SetRedraw(window_, true); }
    SuspendedUpdates(const SuspendedUpdates&) = delete;
    SuspendedUpdates& operator=(const SuspendedUpdates&) = delete;

private:
    QWidget* window_;
};

} // namespace

void frmMain::ShowReading(int which, bool browsing, int count)
{
    const SuspendedUpdates suspended(picHex_);
    const HexRecord* record = DrawReadingFigure(*picHex_, *figure_, reading_, which, count);
    ShowFigureWords(*picHex_, DescribeFigure(reading_, which, count));
    // Fewer than six lines are a reading under way: only the figure changes.
    if (record == nullptr)
        return;
    NoteOnDisplay(browsing);

    LoadHexText(record->number);
    panel_.ShowSixLines(reading_, which, browsing, record->number);
    MirrorPanel();
    ShowSectionOfPanel();

    // The question box goes off with the toolbar's row.
    ToolbarState shown = toolbar_;
    shown.HexagramShown();
    ApplyToolbar(shown);

    conText_->ShowAnswer();
}

void frmMain::LookCallback(int number)
{
    txtQuestion_->clear();
    txtQuestion_->setEnabled(false);
    // The browse list and the search only know numbers 1..64; anything else
    // has no hexagram to show.
    if (!reading_.SetBrowseLines(number))
        return;
    ShowReading(Reading::kFirst, true, kLineCount);
}

void frmMain::LoadHexText(int number) { hexText_.LoadHexText(number); }

void frmMain::TextButtonClick(int index)
{
    panel_.ClickText(index);
    MirrorPanel();
    ShowSectionOfPanel();
}

void frmMain::LineButtonClick(int index)
{
    panel_.ClickLine(index);
    MirrorPanel();
    ShowSectionOfPanel();
}

void frmMain::HexButtonClick(int index)
{
    panel_.SelectHex(index);
    MirrorPanel();
    ShowReading(index, false, kLineCount);
}

void frmMain::MirrorPanel()
{
    conText_->Mirror(panel_);
    SetAnswerFullHeight(!panel_.shortHeight);
}

void frmMain::ShowSectionOfPanel() { conText_->ShowSection(panel_, hexText_); }

} // namespace quenlark
