// Save and Reload in the main window, through the comment dialog and the
// saved-readings window, over a store on disk.
#include "tests/fakes/memory_run.h"
#include "tests/support/headless_session.h"
#include "tests/support/print_case.h"

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/main_window/frm_main.h"
#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "platform/clipboard.h"
#include "platform/settings/sqlite_settings_store.h"
#include "store/saved_readings.h"
#include "store/windows/frm_comment.h"
#include "store/windows/frm_load.h"
#include "ui/button/button.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <memory>

namespace quenlark::testing {
namespace {

using testing_support::SilentCounter;

// The main window over `store`, with the manual method and Fade off.
struct MainWindow {
    // `context` is declared after counter, options, background and effects, so the objects it
    // refers to are already built. `main`, declared last, is destroyed before them.
    explicit MainWindow(SettingsStore& store)
        : context{store,
                  counter,
                  platform::WorkArea{0, 0, 1280, 1024, 0, 0, 19200, 15360},
                  platform::OsVersionRecord{6, 1, 0, platform::kPlatformLinux, "6.1.0", ""},
                  "",
                  options,
                  background,
                  effects}
    {
        // These keys are written before frmMain is made and loaded, so Load reads them: Method 2
        // gives the manual method and Fade is off.
        store.Save(keys::kApp, keys::kSectionApp, keys::kFade, "False");
        store.Save(keys::kApp, keys::kSectionApp, keys::kMethod, "2");
        // MakeSavedReadingsForm is passed in so that real comment and load windows are created
        // with the main window.
        main = std::make_unique<frmMain>(context, &frmMain::MakeSavedReadingsForm);
        main->Load();
    }

    // Casts the role's window and dereferences it without a check. This holds only while Load has
    // made both forms, as the first test asserts.
    frmComment& Comment() const { return *qobject_cast<frmComment*>(main->Form(FormRole::Comment)->Window()); }
    frmLoad& Load() const { return *qobject_cast<frmLoad*>(main->Form(FormRole::Load)->Window()); }
    bool SaveEnabled() const { return main->cmdTlb(ToolbarCommand::Save)->Enabled(); }

    // Types the question and enters six lines by hand: line 1 an old yang,
    // the others young yin, so the first hexagram is 24 and the final 2.
    void EnterReading(const QString& question)
    {
        main->txtQuestion()->setText(question);
        emit main->cmdTlb(ToolbarCommand::Cast)->Click();
        for (const int value : {9, 8, 8, 8, 8, 8})
            main->ManualButtonClick(value);
    }

    void Click(ToolbarCommand command) { emit main->cmdTlb(command)->Click(); }

    SilentCounter counter;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    RunContext context;
    std::unique_ptr<frmMain> main;
};

// Runs `steps` inside the next window of the two that opens, then Cancel.
template <typename Window> void WhenOpen(Window& window, std::function<void()> steps)
{
    // The zero-delay timer fires once the event loop runs again, which is inside the modal
    // window's own loop once it opens. Cancel is clicked after the steps, so the window closes
    // even when the steps did not close it. Tying the timer to `window` drops it if the window is
    // destroyed first.
    QTimer::singleShot(0, &window, [&window, steps = std::move(steps)] {
        steps();
        emit window.cmdCancel()->Click();
    });
}

using SaveAndReload = HeadlessWindowTest;

TEST_F(SaveAndReload, TheWindowsLoadHiddenWithTheMainWindow)
{
    // A memory store is enough here, because only the creation of the two windows at Load is
    // checked.
    testing_support::MemorySettingsStore store;
    MainWindow window(store);
    ASSERT_NE(window.main->Form(FormRole::Comment), nullptr);
    ASSERT_NE(window.main->Form(FormRole::Load), nullptr);
    EXPECT_FALSE(window.Comment().isVisible());
    EXPECT_FALSE(window.Load().isVisible());
}

TEST_F(SaveAndReload, AReloadedReadingIsTheSavedOneWithSaveDisabled)
{
    // A real SQLite file in the test's settings folder, so the saved record goes through the
    // on-disk store and is read back from it.
    SqliteSettingsStore store(SettingsFolder() / "settings.sqlite3");
    MainWindow window(store);
    // The separators of the store can be pasted: U+0000 goes, U+00FF stays as
    // "y" and a combining diaeresis, in the question and in the comment.
    const QString pasted = QStringLiteral("Where") + QChar(0) + QStringLiteral(" next") + QChar(0xFF)
        + QStringLiteral("?");
    window.EnterReading(pasted);
    ASSERT_TRUE(window.SaveEnabled());

    // Armed before Save is clicked, so the comment text and OK land in the comment window that
    // Save opens.
    WhenOpen(window.Comment(), [&] {
        window.Comment().txtComment()->setPlainText(QStringLiteral("  line one\nNa\u00FFve two  "));
        emit window.Comment().cmdOK()->Click();
    });
    window.Click(ToolbarCommand::Save);
    // A reading that was stored turns Save off.
    EXPECT_FALSE(window.SaveEnabled());
    const auto saved = ReadAnswers(store);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].first, 24);
    EXPECT_EQ(saved[0].final, 2);
    // The NUL between "Where" and " next" is dropped, joining the two parts.
    EXPECT_EQ(saved[0].question, "Where nexty\xCC\x88?");
    // The comment is trimmed of its outer spaces and its line break is stored as CR LF.
    EXPECT_EQ(saved[0].comment, "line one\r\nNay\xCC\x88ve two");

    window.main->btnFree();
    // Select takes the one saved reading. The Reload click below opens the load window this timer
    // acts in.
    WhenOpen(window.Load(), [&] { emit window.Load().cmdSelect()->Click(); });
    window.Click(ToolbarCommand::Reload);

    const Reading& reading = window.main->CurrentReading();
    EXPECT_EQ(reading.hexRow(Reading::kFirst), HexIndexByNumber[24]);
    EXPECT_EQ(reading.hexRow(Reading::kFinal), HexIndexByNumber[2]);
    EXPECT_EQ(window.main->txtQuestion()->text(), QStringLiteral("Where nexty\u0308?"));
    // A reloaded reading keeps its question field disabled and Save off, as after a successful
    // save.
    EXPECT_FALSE(window.main->txtQuestion()->isEnabled());
    EXPECT_FALSE(window.SaveEnabled());
    // Shown as it was cast: both hexagrams on offer, line 1 the moving one.
    const ReadingPanel& panel = window.main->Panel();
    EXPECT_EQ(panel.hexEnabled, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(panel.linesEnabled, (std::array<bool, 7>{true, false, false, false, false, false, false}));
    EXPECT_EQ(panel.section, 1);
    // Its report carries the date it was saved with; how it was cast was not kept.
    const auto report = window.main->ReportOnDisplay();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->date, saved[0].date);
    EXPECT_EQ(report->method, std::nullopt);
    EXPECT_EQ(report->first.number, 24);
    EXPECT_EQ(report->final->number, 2);

    // Editing the comment unchanged rewrites the record, line breaks and
    // diaeresis intact.
    WhenOpen(window.Load(), [&] {
        WhenOpen(window.Comment(), [&] { emit window.Comment().cmdOK()->Click(); });
        emit window.Load().cmdEdit()->Click();
    });
    window.Click(ToolbarCommand::Reload);
    const auto rewritten = ReadAnswers(store);
    ASSERT_EQ(rewritten.size(), 1u);
    EXPECT_EQ(rewritten[0], saved[0]);
    // The raw stored value still holds the numbers as "24" and "02", each framed by the same
    // escaped bytes.
    EXPECT_NE(store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, "")
                  .find("\xC3\xBF"
                        "24\xC3\xBF"
                        "02\xC3\xBF"),
              std::string::npos);
}

// One way a save can end. storeFails and storeKeepsValues set the memory store's failWrites and
// keepsValues; pressSave decides whether OK is clicked in the comment window.
struct SaveCase {
    const char* name;
    bool storeFails;
    bool storeKeepsValues;
    bool pressSave;
    const char* warning; // what the message says first; nullptr: no message
    bool copy;           // the answer to the offer to copy the reading
};

// gtest prints each parameter through this function when a case fails.
void PrintTo(const SaveCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("storeFails", c.storeFails)("storeKeepsValues", c.storeKeepsValues)(
        "pressSave", c.pressSave)("warning", c.warning)("copy", c.copy);
}

class SaveOutcome : public HeadlessWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveOutcome, OnlyAStoredReadingDisablesSave)
{
    const SaveCase& c = GetParam();
    testing_support::MemorySettingsStore store;
    MainWindow window(store);
    window.EnterReading(QStringLiteral("Why?"));
    // Set only after the reading is entered, so entering it is never affected by a failing store.
    store.failWrites = c.storeFails;
    store.keepsValues = c.storeKeepsValues;
    // A known clipboard text shows whether the reading was copied or the clipboard left alone.
    platform::SetClipboardText("before");
    // The message box handler is armed only for cases that expect a warning. It answers Yes or No
    // to the offer to copy, by `copy`.
    if (c.warning != nullptr) {
        ExpectModal([&c](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_TRUE(box->text().startsWith(QString::fromUtf8(c.warning))) << box->text().toStdString();
            box->button(c.copy ? QMessageBox::Yes : QMessageBox::No)->click();
        });
    }
    WhenOpen(window.Comment(), [&] {
        window.Comment().txtComment()->setPlainText(QStringLiteral("my own\nthoughts"));
        // Without OK, WhenOpen's Cancel closes the comment window and the save is abandoned.
        if (c.pressSave)
            emit window.Comment().cmdOK()->Click();
    });
    window.Click(ToolbarCommand::Save);
    EXPECT_TRUE(window.SaveEnabled());
    EXPECT_TRUE(ReadAnswers(store).empty());
    if (!c.copy) {
        EXPECT_EQ(platform::ClipboardText(), "before");
        return;
    }
    const std::string copied = platform::ClipboardText();
    // The copy carries the question, both hexagrams on one line, the comment with its line break
    // kept as "\n", and a date beginning "20".
    for (const std::string said :
         {"Question: Why?\n", "Hexagrams: 24. Fu - Return (The Turning Point), changing to 2. K'un - The Receptive\n",
          "Comment: my own\nthoughts\n", "Date: 20"})
        EXPECT_NE(copied.find(said), std::string::npos) << said << " in " << copied;
}

// A cancelled comment gives no message. A refused write gives one warning, a store that keeps no
// values gives the other, and declining the copy leaves the clipboard as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveOutcome,
    ::testing::Values(SaveCase{"CommentCancelled", false, true, false, nullptr, false},
                      SaveCase{"StoreRefusesTheWrite", true, true, true, "The reading could not be stored", true},
                      SaveCase{"StoreNotOpenedAtStart", true, false, true, "The reading cannot be stored in this run",
                               true},
                      SaveCase{"CopyDeclined", true, false, true, "The reading cannot be stored in this run", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlark::testing
