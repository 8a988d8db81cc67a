// The reading on display leaving the program: the clipboard, a file, the
// printer.
#include "app/main_window/reading_actions.h"

#include "app/main_window/frm_main.h"
#include "app/main_window/report_pages.h"
#include "app/printing/printing_library.h"
#include "core/hexagram_tables.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "report/report_html.h"
#include "report/report_markdown.h"
#include "report/report_plain_text.h"
#include "report/report_wording.h"
#include "report/whole_file.h"
#include "store/saved_readings.h"
#include "store/windows/remembered_folder.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <chrono>

namespace quenlark {

namespace {

// Added to the main window with a window shortcut context, so the key works whenever the window is
// active, with no menu open.
QAction* MakeAction(frmMain& main, const QString& caption, const QKeySequence& keys)
{
    auto* action = new QAction(caption, &main);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    main.addAction(action);
    return action;
}

} // namespace

// Binds the three reading actions to their keys and to the menus of the figure and the answer box,
// both of which show a custom menu on right click.
ReadingActions::ReadingActions(frmMain& main) : main_(main)
{
    copy_ = MakeAction(main, QStringLiteral("Copy &Reading"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    save_ = MakeAction(main, QStringLiteral("Save Reading &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    print_ = MakeAction(main, QStringLiteral("&Print Reading..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(copy_, &QAction::triggered, this, [this] { CopyReading(); });
    connect(save_, &QAction::triggered, this, [this] { SaveReadingAs(); });
    connect(print_, &QAction::triggered, this, [this] { PrintReading(); });

    main.picHex()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(main.picHex(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowFigureMenu(at); });
    main.txtAnswer()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(main.txtAnswer(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowAnswerMenu(at); });
    // Sets the enabled state for whatever is on display when the actions are made; NoteOnDisplay
    // refreshes it later.
    Refresh();
}

ReadingActions::~ReadingActions()
{
    // The actions have the main window as parent but go with this object; deleting a QObject takes
    // it out of its parent's children.
    delete copy_;
    delete save_;
    delete print_;
}

void ReadingActions::Refresh()
{
    // All three actions share one state: enabled exactly when a reading or a browsed hexagram is
    // on display.
    const bool shown = main_.OnDisplay().kind != ReadingOnDisplay::Kind::None;
    for (QAction* action : {copy_, save_, print_})
        action->setEnabled(shown);
}

// The same QAction objects go into every menu, so their enabled state and shortcuts carry over.
void ReadingActions::AddEntries(QMenu& menu) const
{
    menu.addAction(copy_);
    menu.addAction(save_);
    menu.addAction(print_);
}

void ReadingActions::ShowFigureMenu(const QPoint& at)
{
    QMenu menu(&main_);
    AddEntries(menu);
    // exec blocks until the menu closes, so the menu on the stack outlives its use.
    menu.exec(main_.picHex()->mapToGlobal(at));
}

void ReadingActions::ShowAnswerMenu(const QPoint& at)
{
    // The box keeps its own entries (copy the selection, select all) first.
    std::unique_ptr<QMenu> menu(main_.txtAnswer()->createStandardContextMenu(at));
    menu->addSeparator();
    AddEntries(*menu);
    menu->exec(main_.txtAnswer()->mapToGlobal(at));
}

void ReadingActions::CopyReading()
{
    const auto report = main_.ReportOnDisplay();
    if (!report)
        return;
    platform::SetClipboardTextAndHtml(ReportAsPlainText(*report), ReportAsHtml(*report));
}

// Returns an error message, or nothing when the file was written; the PDF is laid out in the
// answer box's font on the locale's paper size.
std::optional<std::string> ReadingActions::SaveReadingTo(const std::string& path, FileKind kind)
{
    const auto report = main_.ReportOnDisplay();
    if (!report)
        return "No reading is on display.";
    switch (kind) {
    case FileKind::Pdf:
        return WriteWholeFile(
            path,
            platform::DocumentAsPdf(PrintedReport(*report, main_.CurrentAnswerFont().name), platform::PaperOfLocale()));
    case FileKind::Markdown: return WriteWholeFile(path, ReportAsMarkdown(*report));
    case FileKind::Text: return WriteWholeFile(path, ReportAsPlainText(*report));
    }
    return std::nullopt;
}

void ReadingActions::SaveReadingAs()
{
    const auto report = main_.ReportOnDisplay();
    if (!report)
        return;
    // In the order of FileKind.
    const std::vector<platform::FileFilter> filters{{"PDF document", "pdf"}, {"Markdown", "md"}, {"Plain text", "txt"}};
    const auto choice = ChooseFileInLastFolder(&main_, main_.Context().store, platform::FileDialogMode::Save,
                                               "Save Reading As", filters, SuggestedFileName(*report));
    if (!choice)
        return;
    // The chosen filter's index is taken as the FileKind: picking the second filter, Markdown,
    // gives index 1.
    if (const auto error = SaveReadingTo(choice->path, static_cast<FileKind>(choice->filter)))
        platform::ShowMessageBox(&main_, "The reading could not be saved as " + choice->path + ".\n\n" + *error,
                                 "Quenlark", platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void ReadingActions::PrintReading()
{
    const auto report = main_.ReportOnDisplay();
    if (!report)
        return;
    PrintRequest request;
    request.parent = &main_;
    request.dialogTitle = QStringLiteral("Print Reading");
    request.documentName = QString::fromStdString(SuggestedFileName(*report));
    // Letter only where the locale's paper is Letter; every other paper prints on A4.
    request.pageSize = platform::PaperOfLocale() == platform::Paper::Letter ? QPageSize::Letter : QPageSize::A4;
    // The painter refers to the local report by reference, so it may only run while this method is
    // still executing.
    request.paint = [this, &report](QPagedPaintDevice& printer) {
        platform::PaintDocumentPages(PrintedReport(*report, main_.CurrentAnswerFont().name), printer);
    };
    if (const auto error = PrintWithDialog(request))
        platform::ShowMessageBox(&main_, "The reading could not be printed.\n\n" + *error, "Quenlark",
                                 platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

std::optional<ReadingReport> frmMain::ReportOnDisplay() const
{
    // Text resources are fetched by number as the report builders ask for them.
    const TextResourceLoader texts = [](int number) { return platform::LoadTextResource(number); };
    switch (onDisplay_.kind) {
    case ReadingOnDisplay::Kind::Reading:
        // A full reading takes its lines, the question as typed, and the date and method noted by
        // NoteOnDisplay.
        return BuildReadingReport(
            {CastLines(reading_), txtQuestion_->text().toStdString(), onDisplay_.date, onDisplay_.method}, texts);
    case ReadingOnDisplay::Kind::Browse:
        // Browsing reports only the hexagram of the first figure, found from its row.
        return BuildBrowseReport(HexByRow(reading_.hexRow(Reading::kFirst)).number, texts);
    case ReadingOnDisplay::Kind::None: break;
    }
    return std::nullopt;
}

void frmMain::CreateReadingActions()
{
    // Made once; later calls keep the existing actions and their menus.
    if (!readingActions_)
        readingActions_ = std::make_unique<ReadingActions>(*this);
}

void frmMain::NoteOnDisplay(bool browsing)
{
    if (browsing) {
        // Browsing always replaces what was noted, with no date or method.
        onDisplay_ = {ReadingOnDisplay::Kind::Browse, {}, std::nullopt};
    } else if (onDisplay_.kind != ReadingOnDisplay::Kind::Reading) {
        // A reading is dated when it is complete; a reloaded one came with its date.
        onDisplay_ = {ReadingOnDisplay::Kind::Reading, FormatSavedDate(std::chrono::system_clock::now()),
                      MethodFromInt(context_.options.Method)};
    }
    // Before CreateReadingActions there is nothing to refresh.
    if (readingActions_)
        readingActions_->Refresh();
}

} // namespace quenlark
