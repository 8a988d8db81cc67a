// Copy, save and print the reading on display, on the offscreen platform.
#include "tests/app/reading/reading_rig.h"
#include "tests/support/headless_session.h"

#include "app/main_window/reading_actions.h"
#include "app/printing/printing_library.h"
#include "core/settings_keys.h"
#include "platform/clipboard.h"
#include "report/whole_file.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quenlark::testing {
namespace {

using Kind = ReadingActions::FileKind;

// Fixture for the copy, save and print actions. Its constructor body runs after `rig` and `folder`
// are built and loads the main window, so every test starts idle with nothing cast and an empty
// temporary folder for the files it writes.
class ReadingActionsTest : public HeadlessWindowTest {
protected:
    ReadingActionsTest() { rig.Load(); }

    // Reaches the window's ReadingActions through the rig. It is only usable after the
    // constructor's Load.
    ReadingActions& Actions() { return *rig.window->Actions(); }
    // AllEnabled and NoneEnabled check copy, save and print together. If the three disagree, both
    // return false, so a single action out of step fails either check.
    bool AllEnabled()
    {
        return Actions().copyAction()->isEnabled() && Actions().saveAction()->isEnabled()
            && Actions().printAction()->isEnabled();
    }
    bool NoneEnabled()
    {
        return !Actions().copyAction()->isEnabled() && !Actions().saveAction()->isEnabled()
            && !Actions().printAction()->isEnabled();
    }
    // Biting Through with its top line moving: the final hexagram is The Arousing.
    void CastBitingThrough()
    {
        rig.window->txtQuestion()->setText(QStringLiteral("Will the shop open in spring?"));
        rig.CastLines({7, 8, 8, 7, 8, 9});
    }
    // Builds a file name inside the temporary folder as a std::string, the form SaveReadingTo and
    // ReadWholeFile take.
    std::string Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }
    // Reads one key of the App section from the rig's store. An absent key gives "(none)", which
    // no expected folder path can equal.
    std::string Stored(std::string_view key) { return rig.store.Get(keys::kApp, keys::kSectionApp, key, "(none)"); }

    ReadingRig rig;
    QTemporaryDir folder;
};

TEST_F(ReadingActionsTest, AreEnabledExactlyWhileAWholeReadingOrABrowsedHexagramIsShown)
{
    EXPECT_TRUE(NoneEnabled());
    // Three lines are not a whole reading; the next three complete the six and turn all three
    // actions on.
    rig.CastLines({7, 8, 8});
    EXPECT_TRUE(NoneEnabled()) << "half a reading";
    rig.CastLines({7, 8, 9});
    EXPECT_TRUE(AllEnabled());
    rig.PressReset();
    EXPECT_TRUE(NoneEnabled());
    // Browsing a hexagram with nothing cast is enough to enable the actions, and the following
    // Reset disables them again.
    rig.window->LookCallback(5);
    EXPECT_TRUE(AllEnabled());
    rig.PressReset();
    EXPECT_TRUE(NoneEnabled());
}

TEST_F(ReadingActionsTest, HaveTheirShortcuts)
{
    EXPECT_EQ(Actions().copyAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    EXPECT_EQ(Actions().saveAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(Actions().printAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Besides the shortcuts, the print action must be attached to the main window itself. Qt only
    // dispatches an action's shortcut once the action belongs to a widget.
    EXPECT_TRUE(rig.window->actions().contains(Actions().printAction()));
}

TEST_F(ReadingActionsTest, CopyPutsTheWholeReadingOnTheClipboardAsTextAndHtml)
{
    CastBitingThrough();
    Actions().copyAction()->trigger();
    const std::string text = platform::ClipboardText();
    // Each piece is searched anywhere in the text, so line order and extra lines do not matter.
    // "Final hexagram: 51. " pins only the number, not the name.
    for (const char* piece : {"Question: Will the shop open in spring?\n", "Method: Coin odds\n",
                              "First hexagram: 21. Shih Ho - Biting Through\n", "Final hexagram: 51. "})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    // The clipboard text uses bare "\n" line ends, with no carriage return anywhere.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // ASSERT rather than EXPECT, so the html is never read from data that has none.
    ASSERT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains(QStringLiteral("<h1>Quenlark reading</h1>")));
}

TEST_F(ReadingActionsTest, APdfHoldsTheQuestionTheTitleAndTheJudgmentAsText)
{
    CastBitingThrough();
    const std::string pdf = Path("reading.pdf");
    ASSERT_EQ(Actions().SaveReadingTo(pdf, Kind::Pdf), std::nullopt);
    QProcess extract;
    // pdftotext writes the extracted text to standard output because of the "-" argument. The test
    // waits up to 20 seconds for it.
    extract.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000)) << "pdftotext (poppler-utils) did not run";
    ASSERT_EQ(extract.exitCode(), 0);
    // Line breaks fall where the page puts them; compare the words.
    const QString text = QString::fromUtf8(extract.readAllStandardOutput()).simplified();
    // The report on display is the one the PDF was made from. Its section-2 text is taken as the
    // judgment, and only the part before the first blank line is compared, simplified the same way
    // as the extracted text.
    const auto report = rig.window->ReportOnDisplay();
    ASSERT_TRUE(report.has_value());
    const auto judgment = std::find_if(report->texts.begin(), report->texts.end(),
                                       [](const ReportText& t) { return t.section == 2; });
    ASSERT_NE(judgment, report->texts.end());
    const QString verse = QString::fromStdString(judgment->body.substr(0, judgment->body.find("\n\n"))).simplified();
    for (const QString& piece :
         {QStringLiteral("Will the shop open in spring?"),
          QStringLiteral("First hexagram: 21. Shih Ho - Biting Through"), verse, QStringLiteral("Page 1 of ")})
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString() << "\n" << text.left(800).toStdString();
    // The question and date head every page.
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of ")));
    // Two page heads plus the question line itself give at least three occurrences of the
    // question.
    EXPECT_GE(text.count(QStringLiteral("Will the shop open in spring?")), 3);
}

TEST_F(ReadingActionsTest, MarkdownAndTextFilesAreWrittenWhole)
{
    // A browsed hexagram is saved with a "hexagram" title rather than a "reading" one. rfind with
    // position 0 then tests only whether the file starts with that title.
    rig.window->LookCallback(2);
    ASSERT_EQ(Actions().SaveReadingTo(Path("k.md"), Kind::Markdown), std::nullopt);
    ASSERT_EQ(Actions().SaveReadingTo(Path("k.txt"), Kind::Text), std::nullopt);
    const std::string markdown = ReadWholeFile(Path("k.md")).bytes;
    EXPECT_EQ(markdown.rfind("# Quenlark hexagram\n", 0), 0u);
    EXPECT_NE(markdown.find("### All lines moving"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(Path("k.txt")).bytes.rfind("Quenlark hexagram\n", 0), 0u);

    // A subfolder that does not exist returns the error text instead of nullopt, and nothing is
    // written.
    const auto error = Actions().SaveReadingTo(Path("missing/k.md"), Kind::Markdown);
    EXPECT_EQ(error, "The folder does not exist.");
}

TEST_F(ReadingActionsTest, SaveAsWritesTheChosenTypeAndRemembersTheFolder)
{
    CastBitingThrough();
    // A point in the name is no extension: the type's own is still added.
    const QString target = folder.filePath(QStringLiteral("my reading 19.07"));
    // The handler is armed before the trigger, so it runs on the file dialog that the save action
    // opens.
    ExpectModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        files->selectNameFilter(QStringLiteral("Markdown (*.md)"));
        // selectNameFilter on its own does not emit filterSelected, so the signal is emitted by
        // hand as a user's pick would emit it.
        emit files->filterSelected(QStringLiteral("Markdown (*.md)"));
        files->selectFile(target);
        static_cast<QDialog*>(files)->accept(); // through QDialog, where it is public
    });
    Actions().saveAction()->trigger();
    // The ".md" of the chosen filter is appended after the whole name, so ".07" stays part of the
    // name.
    const FileContent saved = ReadWholeFile(target.toStdString() + ".md");
    ASSERT_EQ(saved.error, "");
    EXPECT_EQ(saved.bytes.rfind("# Quenlark reading\n", 0), 0u);
    // The folder of the saved file becomes the stored last folder.
    EXPECT_EQ(Stored(keys::kLastFolder), folder.path().toStdString());
}

TEST_F(ReadingActionsTest, AFileThatCannotBeWrittenIsAMessage)
{
    CastBitingThrough();
    // Two handlers are armed in the order the dialogs should open: first the file dialog picks a
    // path in a missing folder, then the Critical message box reports that the file could not be
    // saved.
    ExpectModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->selectFile(folder.filePath(QStringLiteral("no such folder/r.pdf")));
        static_cast<QDialog*>(files)->accept(); // through QDialog, where it is public
    });
    ExpectModal([](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_TRUE(box->text().contains(QStringLiteral("could not be saved"))) << box->text().toStdString();
        box->accept();
    });
    Actions().saveAction()->trigger();
}

TEST_F(ReadingActionsTest, PrintAsksForThePrinterWithQtsPrintDialogOverTheMainWindow)
{
    CastBitingThrough();
    bool asked = false;
    ExpectModal([&](QWidget* dialog) {
        asked = true;
        EXPECT_TRUE(dialog->inherits("QPrintDialog")) << dialog->metaObject()->className();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print Reading"));
        EXPECT_EQ(dialog->parentWidget(), rig.window.get());
        // Rejecting the print dialog ends the action without printing anything.
        static_cast<QDialog*>(dialog)->reject();
    });
    Actions().printAction()->trigger();
    EXPECT_TRUE(asked);
}

TEST(PrintingLibrary, GivesItsEntryOrTheReasonItCannot)
{
    // QUENLARK_PRINTING_MODULE names the built printing library. A path that does not exist must
    // give a null entry and an error that mentions the path.
    const PrintingEntryOrError loaded = LoadPrintingEntry(QUENLARK_PRINTING_MODULE);
    EXPECT_NE(loaded.entry, nullptr) << loaded.error;
    const PrintingEntryOrError missing = LoadPrintingEntry("/no/such/folder/libquenlark-printing.so");
    EXPECT_EQ(missing.entry, nullptr);
    EXPECT_NE(missing.error.find("/no/such/folder"), std::string::npos) << missing.error;
}

} // namespace
} // namespace quenlark::testing
