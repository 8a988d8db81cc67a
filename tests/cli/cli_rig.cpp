/*
 * Runs command-line commands inside the test process against an in-memory settings store, a
 * scripted line counter, a fixed clock and the program's own text resources. The constructor wires
 * each context callback to the rig's own fields, so a test changes behaviour by setting
 * storeExists or storeFailure before calling Run. Run clears both output buffers, puts the program
 * name in front of the words and hands them to cli::RunCommand. Json then parses what the last run
 * wrote to standard output as a single JSON object.
 */
#include "tests/cli/cli_rig.h"

#include "platform/text_resources.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quenlark::testing {

namespace {

// Hands the rig's store to a command without giving it away.
class BorrowedStore final : public SettingsStore {
public:
    explicit BorrowedStore(SettingsStore& store) : store_(store) {}
    // Each override forwards to the rig's store, so whatever a command writes is still in the
    // test's store after the command's unique_ptr destroys this wrapper.
    std::string Get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view fallback) override
    {
        return store_.Get(app, section, key, fallback);
    }
    bool Save(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override
    {
        return store_.Save(app, section, key, value);
    }
    bool DeleteSection(std::string_view app, std::string_view section) override
    {
        return store_.DeleteSection(app, section);
    }
    bool Update(std::string_view app, std::string_view section, std::string_view key, const Change& change) override
    {
        return store_.Update(app, section, key, change);
    }

private:
    SettingsStore& store_;
};

} // namespace

CliRig::CliRig()
{
    // A set failure text wins over everything else: even when create is true, storeExists stays
    // unchanged and no store is handed out.
    context.openStore = [this](bool create) {
        cli::StoreAccess access;
        if (!storeFailure.empty()) {
            access.failure = storeFailure;
            return access;
        }
        if (create)
            storeExists = true;
        // When the store is absent and not created, access carries neither a store nor a failure.
        if (storeExists)
            access.store = std::make_unique<BorrowedStore>(store);
        return access;
    };
    context.counter = &counter;
    // This is a fixed instant, one billion seconds past the clock's epoch, so anything derived
    // from now is the same on every run.
    context.now = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'000'000'000)); };
    context.texts = [](int number) { return platform::LoadTextResource(number); };
}

int CliRig::Run(std::initializer_list<const char*> words)
{
    // Clearing both buffers makes out and err reflect this run alone, which Json and the tests'
    // string comparisons depend on.
    context.out.clear();
    context.err.clear();
    QStringList arguments{QStringLiteral("quenlark")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    return cli::RunCommand(arguments, context);
}

QJsonObject CliRig::Json() const
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(context.out), &error);
    // These are EXPECT rather than ASSERT checks, so a bad parse is recorded and an empty object
    // is still returned, and the caller's own checks then fail as well.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << context.out;
    EXPECT_TRUE(document.isObject()) << context.out;
    return document.object();
}

} // namespace quenlark::testing
