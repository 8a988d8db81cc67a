// The real program run as a user runs it, without a display.

#include "core/settings_keys.h"
#include "platform/settings/sqlite_settings_store.h"
#include "store/saved_readings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quenlark::testing {
namespace {

namespace fs = std::filesystem;

// A status of -1 means the process did not end normally; it cannot be confused with any exit code
// the program returns.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class Program : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    // Because Run points XDG_CONFIG_HOME at home, the program is expected to keep its settings
    // file at this path under the temporary folder.
    fs::path StorePath() const { return fs::path(home.path().toStdString()) / "quenlark" / "settings.sqlite3"; }

    // No display and no platform plugin chosen; a settings folder of the test's own.
    Outcome Run(const QStringList& arguments, const QProcessEnvironment& extra = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        // The extra variables are applied after the defaults, so they add to or override what was
        // set above.
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUENLARK_BINARY), arguments);
        // A timeout is recorded as a failure, but output is still collected so the messages show
        // what happened.
        EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(QLatin1Char(' ')).toStdString();
        return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
    }

    QTemporaryDir home;
};

// A file that cannot be opened yields an empty string.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// None of these commands, cast --json without --save included, may create even the quenlark
// folder, never mind the settings file.
TEST_F(Program, ReadingCommandsMakeNoSettingsFile)
{
    for (const QStringList& arguments : {QStringList{QStringLiteral("show"), QStringLiteral("1")},
                                         QStringList{QStringLiteral("search"), QStringLiteral("dragon")},
                                         QStringList{QStringLiteral("journal"), QStringLiteral("list")},
                                         QStringList{QStringLiteral("cast"), QStringLiteral("--json")}}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments.join(QLatin1Char(' ')).toStdString() << "\n" << outcome.err;
        EXPECT_EQ(outcome.err, "");
    }
    EXPECT_FALSE(fs::exists(StorePath().parent_path()));
}

// The file holds text that is not a database. Both a reading command and a saving command must
// fail with exit 1, print nothing on standard output, and name the path in the error message.
TEST_F(Program, AnUnreadableStoreExitsWithOneAndStaysUntouched)
{
    fs::create_directories(StorePath().parent_path());
    {
        std::ofstream garbage(StorePath(), std::ios::binary);
        garbage << "not a database, but somebody's file";
    }
    const std::string before = FileBytes(StorePath());
    for (const QStringList& arguments : {QStringList{QStringLiteral("journal"), QStringLiteral("list")},
                                         QStringList{QStringLiteral("cast"), QStringLiteral("--save")}}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 1) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("quenlark: cannot open the settings file " + StorePath().string()),
                  std::string::npos)
            << outcome.err;
    }
    // The bytes must be unchanged, and the folder must hold exactly one entry, so no side files
    // were left beside the database.
    EXPECT_EQ(FileBytes(StorePath()), before);
    // No journal files beside it either.
    EXPECT_EQ(std::distance(fs::directory_iterator(StorePath().parent_path()), fs::directory_iterator{}), 1);
}

// The window's store stays open while the program saves, and the window appends readings both
// before and after. Three readings in this order show that the terminal's save neither overwrote
// nor was overwritten by the window's.
TEST_F(Program, ASaveWhileTheWindowHoldsTheStoreLosesNothing)
{
    fs::create_directories(StorePath().parent_path());
    // The window keeps its store open for the whole run and saves on its own.
    SqliteSettingsStore window(StorePath());
    ASSERT_TRUE(window.isOpen());
    ASSERT_TRUE(AppendReading(window, 1, 1, "from the window", "", std::chrono::system_clock::now()));
    const Outcome outcome = Run({QStringLiteral("cast"), QStringLiteral("--method"), QStringLiteral("coins"),
                                 QStringLiteral("--question"), QStringLiteral("from the terminal"),
                                 QStringLiteral("--save")});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_TRUE(AppendReading(window, 2, 2, "from the window again", "", std::chrono::system_clock::now()));

    const std::vector<SavedReading> readings = ReadAnswers(window);
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[0].question, "from the window");
    EXPECT_EQ(readings[1].question, "from the terminal");
    EXPECT_EQ(readings[2].question, "from the window again");
}

// The dynamic loader names every library it loads, dlopen()ed ones included.
TEST_F(Program, CommandsLoadNoGuiLibrary)
{
    // LD_DEBUG=files makes the glibc dynamic loader trace every file it loads to standard error.
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("show"), QStringLiteral("1")}, QStringList{QStringLiteral("cast")},
          QStringList{QStringLiteral("search"), QStringLiteral("x")}, QStringList{QStringLiteral("--help")}}) {
        const Outcome outcome = Run(arguments, debug);
        EXPECT_EQ(outcome.status, 0);
        // This check makes sure the trace is really present, so a missing GUI library means it was
        // not loaded rather than that nothing was traced.
        EXPECT_NE(outcome.err.find("libQt6Core"), std::string::npos) << "LD_DEBUG said nothing";
        for (const char* library :
             {"libQt6Gui", "libQt6Widgets", "libQt6Charts", "libQt6PrintSupport", "quenlark-windows"})
            EXPECT_EQ(outcome.err.find(library), std::string::npos)
                << arguments.join(QLatin1Char(' ')).toStdString() << " loaded " << library;
    }
}

// An out-of-range number is a usage error: exit 2 and the usage line on standard error. Help goes
// to standard output with exit 0.
TEST_F(Program, UsageErrorsAndHelp)
{
    const Outcome wrong = Run({QStringLiteral("show"), QStringLiteral("65")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("Usage: quenlark show N"), std::string::npos) << wrong.err;
    const Outcome help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: quenlark", 0), 0u);
}

} // namespace
} // namespace quenlark::testing
