#pragma once

#include "cli/cli_context.h"
#include "cli/command_line.h"
#include "tests/fakes/memory_settings_store.h"

#include <QJsonObject>
#include <QStringList>

#include <deque>
#include <initializer_list>
#include <string>

namespace quenlark::testing {

// Gives the values the test queued, then 0.
class ScriptedLineCounter final : public LineCounter {
public:
    void Start() override { calls += "S"; }
    std::int32_t Read() override
    {
        calls += "R";
        if (values.empty())
            return 0;
        const std::int32_t value = values.front();
        values.pop_front();
        return value;
    }
    void End() override { calls += "E"; }

    std::deque<std::int32_t> values;
    std::string calls;
};

// Runs commands as the program does, on a store in memory (absent until a
// test makes it), a scripted counter and the program's own texts.
struct CliRig {
    CliRig();

    // `quenlark` and the words given.
    int Run(std::initializer_list<const char*> words);
    QJsonObject Json() const; // the output of the last run, which must be one JSON object

    bool storeExists = false;
    std::string storeFailure; // set: the store cannot be opened
    testing_support::MemorySettingsStore store;
    ScriptedLineCounter counter;
    cli::CliContext context;
};

} // namespace quenlark::testing
