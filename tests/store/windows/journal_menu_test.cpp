// The saved-readings window's context menu: exporting and importing the
// journal, over a store on disk.
#include "tests/store/windows/saved_readings_rig.h"
#include "tests/support/headless_session.h"

#include "core/settings_keys.h"
#include "report/whole_file.h"
#include "store/windows/journal_menu.h"
#include "store/windows/saved_readings_view.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace quenlark::testing {
namespace {

// Each test gets its own temporary folder for journal files, plus a rig whose store sits in
// subfolder "a" of the session's settings folder, so a rig made in another subfolder starts with
// an empty journal.
class JournalMenu : public HeadlessWindowTest {
protected:
    // Resolves a name inside the temporary folder without touching the disk, so it also serves for
    // files that are still to be written.
    std::string Path(const char* name) const { return files.filePath(QString::fromUtf8(name)).toStdString(); }

    // Answers the next file dialog with `path`.
    void ExpectFileDialog(const std::string& path, const QString& filter = {})
    {
        // The answer waits in the watchdog's queue until the next modal dialog appears, so it must
        // be queued before the call that opens the dialog.
        ExpectModal([path, filter](QWidget* dialog) {
            auto* chooser = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(chooser, nullptr);
            // An empty filter keeps the dialog's own type choice, which is what the import tests
            // rely on.
            if (!filter.isEmpty()) {
                // As a choice in the type box does: the default extension follows it.
                chooser->selectNameFilter(filter);
                // The signal is sent by hand so that whatever listens for a type choice reacts as
                // it would to the user.
                emit chooser->filterSelected(filter);
            }
            chooser->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(chooser)->accept(); // public through QDialog
        });
    }
    // Expects a message box with `icon` whose text holds `words`.
    void ExpectMessage(QMessageBox::Icon icon, const QString& words)
    {
        // Also queued for the next modal; the text is matched by substring, so a test names only
        // the words that matter, and the full text is printed on failure.
        ExpectModal([icon, words](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), icon);
            EXPECT_TRUE(box->text().contains(words)) << box->text().toStdString();
            box->accept();
        });
    }

    QTemporaryDir files;
    SavedReadingsRig rig{SettingsFolder() / "a"};
};

// The three readings test the formats: the first has a comma, quotes and a question mark in its
// question and a CRLF line break in its comment, the second has an empty question and comment, and
// the third has non-ASCII text in both.
const std::vector<SavedReading> kJournal{{DateOf(1), 21, 51, "Shop, \"spring\"?", "line one\r\nline two"},
                                         {DateOf(2), 1, 2, "", ""},
                                         {DateOf(3), 64, 63, "caf\u00E9", "\u4E2D"}};

// The captions must come in this order, and the list must use a custom context menu rather than
// one built from its actions.
TEST_F(JournalMenu, OffersExportThenImport)
{
    std::vector<std::string> captions;
    for (const JournalMenuEntry& entry : JournalMenuEntries(rig.load))
        captions.push_back(entry.caption.toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"E&xport Journal...", "&Import Journal...", "Journal &Statistics"}));
    EXPECT_EQ(rig.load.lv()->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(JournalMenu, CtrlIOpensTheStatisticsWhileTheListIsOpen)
{
    int opened = 0;
    rig.load.SetShowStatistics([&opened] { ++opened; });
    rig.Store({SavedReading{DateOf(1), 11, 11, "q", ""}});
    ShowLoad(rig.load, [this] {
        // Shortcuts go to the active window.
        rig.load.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.load));
        QTest::keyClick(rig.load.lv(), Qt::Key_I, Qt::ControlModifier);
    });
    EXPECT_EQ(opened, 1);

    // Nothing happens where nothing was set.
    rig.load.SetShowStatistics({});
    rig.load.ShowStatistics();
    EXPECT_EQ(opened, 1);
}

// Each format is exported and then imported into a fresh rig in its own subfolder; all three
// readings must count as added, and the stored answers string must match the source exactly.
TEST_F(JournalMenu, ExportedAndImportedIntoAnEmptyJournalItComesBackByteForByte)
{
    rig.Store(kJournal);
    for (const JournalFormat format : {JournalFormat::Json, JournalFormat::Csv}) {
        const std::string path = Path(format == JournalFormat::Json ? "j.json" : "j.csv");
        // nullopt stands for "no error".
        ASSERT_EQ(rig.load.ExportJournalTo(path, format), std::nullopt);
        SavedReadingsRig empty(SettingsFolder() / (format == JournalFormat::Json ? "json" : "csv"));
        const JournalImport result = empty.load.ImportJournalFrom(path);
        EXPECT_EQ(result.added, 3u);
        EXPECT_EQ(empty.Stored(), rig.Stored());
    }
}

// The dialog is given "backup" with no extension, and the CSV filter makes the export append
// ".csv", which is why the file is read at path + ".csv"; afterwards the chosen file's folder must
// be stored under the last-folder key.
TEST_F(JournalMenu, ExportGoesThroughTheFileDialogAndRemembersItsFolder)
{
    rig.Store(kJournal);
    const std::string path = Path("backup");
    ExpectFileDialog(path, QStringLiteral("Journal in CSV (*.csv)"));
    ExpectMessage(QMessageBox::Information, QStringLiteral("3 readings exported"));
    ShowLoad(rig.load, [&] { rig.load.ExportJournalToFile(); });
    const FileContent written = ReadWholeFile(path + ".csv");
    ASSERT_EQ(written.error, "");
    // rfind at position 0 checks that the file starts with the CRLF-ended header.
    EXPECT_EQ(written.bytes.rfind("date,first,final,question,comment\r\n", 0), 0u);
    EXPECT_EQ(rig.store.Get(keys::kApp, keys::kSectionApp, keys::kLastFolder, ""), files.path().toStdString());
}

TEST_F(JournalMenu, ImportListsTheNewReadingsAndReportsTheSkippedOnes)
{
    rig.Store(std::vector<SavedReading>{kJournal[0]});
    const std::string path = Path("in.csv");
    ASSERT_EQ(WriteWholeFile(path,
                             "date,first,final,question,comment\n" + DateOf(1)
                                 + ",21,51,\"Shop, \"\"spring\"\"?\",\"line one\r\nline two\"\n" + DateOf(5)
                                 + ",3,4,new,\nnot a date,3,4,bad,\n"),
              std::nullopt);
    ExpectFileDialog(path);
    ExpectMessage(QMessageBox::Warning,
                  QStringLiteral("1 reading was added to the journal. 1 reading was already in "
                                 "it.\n\n1 record was skipped:\nline 5: the date"));
    int rows = 0;
    ShowLoad(rig.load, [&] {
        rig.load.ImportJournalFromFile();
        // The row count is read while the window is still open, after the import has refreshed the
        // list.
        rows = rig.load.lv()->topLevelItemCount();
    });
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(ReadAnswers(rig.store).size(), 2u);
}

// JSON that parses but is not a journal must give a warning and leave the stored answers
// unchanged.
TEST_F(JournalMenu, AFileThatIsNoJournalChangesNothing)
{
    rig.Store(kJournal);
    const std::string before = rig.Stored();
    const std::string path = Path("notes.json");
    ASSERT_EQ(WriteWholeFile(path, "{\"hello\": 1}"), std::nullopt);
    ExpectFileDialog(path);
    ExpectMessage(QMessageBox::Warning, QStringLiteral("not a Quenlark journal"));
    ShowLoad(rig.load, [&] { rig.load.ImportJournalFromFile(); });
    EXPECT_EQ(rig.Stored(), before);
}

// The target lies in a folder that does not exist; the export must show a critical box and must
// not create the folder.
TEST_F(JournalMenu, AnExportThatCannotBeWrittenIsAMessageAndLeavesNoFile)
{
    rig.Store(kJournal);
    ExpectFileDialog(Path("gone/j.json"));
    ExpectMessage(QMessageBox::Critical, QStringLiteral("could not be exported"));
    ShowLoad(rig.load, [&] { rig.load.ExportJournalToFile(); });
    EXPECT_FALSE(std::filesystem::exists(Path("gone")));
}

} // namespace
} // namespace quenlark::testing
