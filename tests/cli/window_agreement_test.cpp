// The command line prints what the windows show: every section as the answer
// box holds it, and the matches in the order the search window finds them.

#include "tests/app/window/main_window_rig.h"
#include "tests/cli/cli_rig.h"
#include "tests/support/headless_session.h"

#include "app/main_window/search_form.h"
#include "cli/section_names.h"
#include "core/hexagram_tables.h"
#include "text/windows/frm_find.h"
#include "ui/button/button.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace quenlark::testing {
namespace {

// Loads a headless main window in which only the Find form is created, next to a CliRig, so that
// one text can be compared across both front ends.
class CommandsAndWindows : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        main = &window.Load([](FormRole role, frmMain& owner) -> std::unique_ptr<SecondaryForm> {
            return role == FormRole::Find ? MakeSearchForm(owner) : nullptr;
        });
        // qobject_cast yields nullptr if the Find window is not an frmFind, which the assertion
        // then catches.
        find = qobject_cast<frmFind*>(main->Form(FormRole::Find)->Window());
        ASSERT_NE(find, nullptr);
    }

    // The section the main window shows for hexagram `number`, brought on
    // display with its buttons as a user (or the search window) would.
    QString WindowSection(int number, int section)
    {
        // Section 1 needs no button. Sections 2 and 3 press text buttons 1 and 2. Lines press text
        // button 3 and then line button section - 4; for example, section 6 selects line button 2.
        main->LookCallback(number);
        if (section == 2 || section == 3) {
            main->TextButtonClick(section - 1);
        } else if (section >= 4) {
            main->TextButtonClick(3);
            main->LineButtonClick(section - 4);
        }
        EXPECT_EQ(main->Panel().section, section);
        return main->txtAnswer()->toPlainText();
    }

    struct Shown {
        int hexagram;
        QString section;
        int position;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    // Presses Find, then Find Next `count` times, each match as the main
    // window shows it; then once more, when the search window must say that
    // it has searched everything.
    std::vector<Shown> WindowMatches(const QString& what, bool matchCase, const SectionKinds& kinds, std::size_t count)
    {
        emit main->cmdTlb(ToolbarCommand::Search)->Click();
        find->chkHex()->setChecked(kinds.hexagram);
        find->chkJudgment()->setChecked(kinds.judgment);
        find->chkImage()->setChecked(kinds.image);
        find->chkLines()->setChecked(kinds.lines);
        find->chkCase()->setChecked(matchCase);
        find->txtFind()->setText(what);
        std::vector<Shown> shown;
        for (std::size_t press = 0; press < count; ++press) {
            // A hit changes the button caption to Find Next, so any other caption means the window
            // found nothing.
            emit find->cmdFind()->Click();
            if (find->cmdFind()->Caption() != QStringLiteral("&Find Next"))
                break; // it found nothing: the watchdog reports the message box
            // The position is made 1-based to match the command's JSON.
            const int hexagram = HexByRow(main->CurrentReading().hexRow(0)).number;
            const int section = main->Panel().section;
            shown.push_back({hexagram, QString::fromUtf8(cli::kSectionNames[static_cast<std::size_t>(section)].data()),
                             main->txtAnswer()->textCursor().selectionStart() + 1});
        }
        bool ended = false;
        // The handler is installed before the extra press: a message box must appear, proving that
        // the window finds no more matches than the command printed.
        ExpectModal([&](QWidget* dialog) {
            ended = qobject_cast<QMessageBox*>(dialog) != nullptr;
            dialog->close();
        });
        emit find->cmdFind()->Click();
        EXPECT_TRUE(ended) << what.toStdString() << ": the window found more than " << count;
        // Hiding the window lets the next term start its search afresh.
        find->HideMe();
        return shown;
    }

    std::vector<Shown> CommandMatches(const QJsonObject& json)
    {
        std::vector<Shown> shown;
        for (const auto& value : json[QStringLiteral("matches")].toArray()) {
            const QJsonObject match = value.toObject();
            shown.push_back({match[QStringLiteral("hexagram")].toInt(), match[QStringLiteral("section")].toString(),
                             match[QStringLiteral("position")].toInt()});
        }
        return shown;
    }

    MainWindowRig window;
    frmMain* main = nullptr;
    frmFind* find = nullptr;
    CliRig commands;
};

TEST_F(CommandsAndWindows, ShowPrintsEverySectionAsTheAnswerBoxHoldsIt)
{
    for (int number = 1; number <= 64; ++number) {
        ASSERT_EQ(commands.Run({"show", std::to_string(number).c_str(), "--json"}), 0);
        const QJsonObject sections = commands.Json()[QStringLiteral("sections")].toObject();
        for (int section = 1; section <= 10; ++section) {
            if (!cli::HasSection(number, section))
                continue;
            const QString name = QString::fromUtf8(cli::kSectionNames[static_cast<std::size_t>(section)].data());
            EXPECT_EQ(sections[name].toString(), WindowSection(number, section)) << number << " " << name.toStdString();
        }
    }
}

TEST_F(CommandsAndWindows, SearchFindsWhatTheSearchWindowFindsInItsOrder)
{
    struct Term {
        const char* what;
        bool matchCase;
        SectionKinds kinds;
        const char* in; // the same kinds for the command; nullptr: all
    };
    const Term terms[] = {
        {"dragon", false, {}, nullptr},
        {"Dragon", true, {}, nullptr},
        {"the", false, {false, true, false, false}, "judgment"},
        {"ee", false, {false, false, true, true}, "image,lines"},
        {" \xC2\xB0", false, {false, false, false, true}, "lines"},
        {"No fault", false, {}, nullptr},
        {"zzqx", false, {}, nullptr},
    };
    for (const Term& term : terms) {
        std::vector<const char*> words{"search", term.what, "--json"};
        if (term.matchCase)
            words.push_back("--case");
        if (term.in != nullptr) {
            words.push_back("--in");
            words.push_back(term.in);
        }
        int status = -1;
        // An initializer_list cannot be built from a vector at run time, so each possible word
        // count from 3 to 5 gets its own call.
        switch (words.size()) {
        case 3: status = commands.Run({words[0], words[1], words[2]}); break;
        case 4: status = commands.Run({words[0], words[1], words[2], words[3]}); break;
        default: status = commands.Run({words[0], words[1], words[2], words[3], words[4]}); break;
        }
        ASSERT_EQ(status, 0) << term.what;
        const std::vector<Shown> printed = CommandMatches(commands.Json());
        // The window is pressed at most as many times as the command printed matches, and the
        // final press must then end the search.
        const std::vector<Shown> found = WindowMatches(QString::fromUtf8(term.what), term.matchCase, term.kinds,
                                                       printed.size());
        // Comparing the sizes first gives a clearer message before the element-wise comparison.
        EXPECT_EQ(printed.size(), found.size()) << term.what;
        EXPECT_TRUE(printed == found) << term.what;
    }
}

} // namespace
} // namespace quenlark::testing
