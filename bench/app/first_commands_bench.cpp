// The first Save and the first Reload after the main window has loaded, from
// the click to the window that answers it on the screen; target 16 ms each.
// "AtOnce" clicks before the hidden windows' deferred making has come, so the
// window is made on the spot; "Settled" clicks once it has. Offscreen, over a
// store on disk with 200 saved readings, Fade off:
//   build/bench/app/bench_first_commands

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/main_window/frm_main.h"
#include "app/startup/run_context.h"
#include "core/settings_keys.h"
#include "platform/settings/sqlite_settings_store.h"
#include "store/saved_readings.h"
#include "tests/fakes/fixed_desktop.h"
#include "ui/button/button.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using quenlark::FormRole;
using quenlark::ToolbarCommand;

// Stands in as the line counter, always reading 0.
class NoCounter final : public quenlark::LineCounter {
public:
    void Start() override {}
    std::int32_t Read() override { return 0; }
    void End() override {}
};

// A whole main window over the store on disk, loaded as the program would load it.
struct Program {
    // The members are initialised in declaration order, so `store`, `counter`, `options`,
    // `background` and `effects` must stay declared before `context`, which is given them.
    explicit Program(const fs::path& folder)
        : store(folder / "settings.sqlite3")
        , context{store,
                  counter,
                  quenlark::testing_support::FixedWorkArea(),
                  quenlark::testing_support::FixedOsVersion(),
                  "",
                  options,
                  background,
                  effects}
    {
        // Fade is written before the main window is made, so the window loads with it off.
        store.Save(quenlark::keys::kApp, quenlark::keys::kSectionApp, quenlark::keys::kFade, "False");
        main = std::make_unique<quenlark::frmMain>(context, [](FormRole role, quenlark::frmMain& owner) {
            return quenlark::frmMain::MakeSavedReadingsForm(role, owner);
        });
        main->Load();
    }

    quenlark::SqliteSettingsStore store;
    NoCounter counter;
    quenlark::AppOptions options;
    quenlark::BackgroundPicture background;
    quenlark::WindowEffects effects{options};
    quenlark::RunContext context;
    std::unique_ptr<quenlark::frmMain> main;
};

fs::path Folder()
{
    // mkdtemp fills in the XXXXXX in place; the benchmark cannot go on without its folder, so it
    // aborts.
    std::string pattern = (fs::temp_directory_path() / "quenlark-first-commands-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

// Clicks `button` and returns the seconds until the window of
// `role` answers from its own event loop; it is closed then.
double Respond(quenlark::frmMain& main, ToolbarCommand button, FormRole role)
{
    // -1 is left when the timer never ran, which means the window did not answer.
    double seconds = -1;
    const auto start = Clock::now();
    // The zero-delay timer fires only once events are processed, which here happens only inside
    // the window's event loop during the click. Closing the form lets that loop end and the click
    // return.
    QTimer::singleShot(0, &main, [&] {
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (quenlark::SecondaryForm* form = main.Form(role))
            form->Window()->close();
    });
    // The signal is delivered synchronously, so Respond returns only once the click has been
    // handled.
    emit main.cmdTlb(button)->Click();
    return seconds;
}

void FirstCommand(benchmark::State& state, ToolbarCommand button, FormRole role, bool settled)
{
    const fs::path folder = Folder();
    {
        // The seeding store is closed at the end of this block, before any Program opens the same
        // file; reading i = 10 saves 11 and 7.
        quenlark::SqliteSettingsStore seed(folder / "settings.sqlite3");
        for (int i = 0; i < 200; ++i)
            quenlark::AppendReading(seed, 1 + i % 64, 1 + (i * 7) % 64, "Question " + std::to_string(i), "",
                                    std::chrono::system_clock::now());
    }
    for (auto _ : state) {
        // Making the program is left out of the time; the reported figure is the manual time set
        // below.
        state.PauseTiming();
        auto program = std::make_unique<Program>(folder);
        // Processing the pending events first lets the deferred making of the hidden windows
        // happen before the click, which is the "Settled" case.
        if (settled)
            QApplication::processEvents();
        state.ResumeTiming();
        const double seconds = Respond(*program->main, button, role);
        if (seconds < 0) {
            state.SkipWithError("the window did not answer");
            break;
        }
        state.SetIterationTime(seconds);
        state.PauseTiming();
        // Closing and destroying the program, then processing events so deferred deletions run, is
        // kept out of the time as well.
        program->main->close();
        program.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // Every iteration reuses the same folder, which is removed only after the last one.
    fs::remove_all(folder);
}

void BM_FirstSaveAtOnce(benchmark::State& state)
{
    FirstCommand(state, ToolbarCommand::Save, FormRole::Comment, false);
}

void BM_FirstSaveSettled(benchmark::State& state)
{
    FirstCommand(state, ToolbarCommand::Save, FormRole::Comment, true);
}

void BM_FirstReloadAtOnce(benchmark::State& state)
{
    FirstCommand(state, ToolbarCommand::Reload, FormRole::Load, false);
}

void BM_FirstReloadSettled(benchmark::State& state)
{
    FirstCommand(state, ToolbarCommand::Reload, FormRole::Load, true);
}

} // namespace

// Each case reports the time set per iteration, in milliseconds, over 10 iterations.
BENCHMARK(BM_FirstSaveAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstSaveSettled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstReloadAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstReloadSettled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
