// The saved-readings window with 10,000 stored readings, offscreen:
//   build/bench/store/bench_saved_readings_window
// Targets: opening it (read, fill, four sorts, five auto-sizes, shown) at most
// 300 ms; deleting 100 ticked rows (from the confirmation to the store
// rewritten on disk) at most 100 ms.

#include "app/effects/background_picture.h"
#include "app/effects/shared_window_look.h"
#include "app/effects/window_effects.h"
#include "platform/settings/sqlite_settings_store.h"
#include "store/saved_readings.h"
#include "store/windows/frm_comment.h"
#include "store/windows/frm_load.h"
#include "store/windows/saved_readings_view.h"
#include "ui/button/button.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Readings as a journal of some years would hold them: every one at its own
// time, questions and comments of a realistic length and variety.
std::vector<quenlark::SavedReading> Journal(int count)
{
    static const char* const kTopics[] = {"the position offered to me", "the move to the coast", "my brother's plan",
                                          "the house by the river",     "writing the book",      "the partnership"};
    std::vector<quenlark::SavedReading> readings;
    readings.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // One reading every 3 hours 7 minutes 11 seconds from 1998 on.
        const long long minutes = i * 187LL;
        char date[32];
        std::snprintf(date, sizeof date, "%04lld/%02lld/%02lld %02lld:%02lld:%02d", 1998 + minutes / 525600,
                      1 + minutes / 43200 % 12, 1 + minutes / 1440 % 28, minutes / 60 % 24, minutes % 60,
                      (i * 11) % 60);
        readings.push_back({date, 1 + i % 64, 1 + (i * 5) % 64,
                            "Question " + std::to_string(i) + ": should I go on with " + kTopics[i % 6] + "?",
                            i % 3 == 0 ? std::string()
                                       : "Read again after " + std::to_string(i % 90 + 1) + " days; line "
                                    + std::to_string(1 + i % 6) + " spoke of " + kTopics[(i / 6) % 6] + "."});
    }
    return readings;
}

// The window as the program loads it, over a store on disk, Fade off.
class Rig {
public:
    Rig()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenlark-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder_ = pattern;
        store = std::make_unique<quenlark::SqliteSettingsStore>(folder_ / "settings.sqlite3");
        options.Fade = false;
        look = std::make_unique<quenlark::SharedWindowLook>(effects, background, quenlark::platform::MeasureWorkArea());
        comment = std::make_unique<quenlark::frmComment>(&main, *look);
        load = std::make_unique<quenlark::frmLoad>(&main, *store, *look, *comment);
        main.setWindowTitle(QStringLiteral(" Quenlark"));
    }
    ~Rig()
    {
        load.reset();
        comment.reset();
        store.reset();
        std::filesystem::remove_all(folder_);
    }

    // Opens the window and runs `whileOpen` in it, then closes it.
    void Open(const std::function<void()>& whileOpen)
    {
        QTimer::singleShot(0, load.get(), [&] {
            whileOpen();
            emit load->cmdCancel()->Click();
        });
        std::string question, first, final;
        load->ShowMe(question, first, final);
    }

    quenlark::AppOptions options;
    quenlark::BackgroundPicture background;
    quenlark::WindowEffects effects{options};
    QWidget main;
    std::unique_ptr<quenlark::SqliteSettingsStore> store;
    std::unique_ptr<quenlark::SharedWindowLook> look;
    std::unique_ptr<quenlark::frmComment> comment;
    std::unique_ptr<quenlark::frmLoad> load;

private:
    std::filesystem::path folder_;
};

void BM_OpenSavedReadingsWindow(benchmark::State& state)
{
    Rig rig;
    quenlark::SaveAnswers(*rig.store, Journal(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        double seconds = 0;
        const Clock::time_point start = Clock::now();
        QTimer::singleShot(0, rig.load.get(), [&] {
            seconds = SecondsSince(start); // the window is shown and waits for the user
            emit rig.load->cmdCancel()->Click();
        });
        std::string question, first, final;
        rig.load->ShowMe(question, first, final);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_OpenSavedReadingsWindow)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteTickedRows(benchmark::State& state)
{
    Rig rig;
    const auto journal = Journal(static_cast<int>(state.range(0)));
    const int ticked = static_cast<int>(state.range(1));
    for (auto _ : state) {
        quenlark::SaveAnswers(*rig.store, journal);
        double seconds = 0;
        rig.Open([&] {
            auto* list = rig.load->lv();
            const int step = list->topLevelItemCount() / ticked;
            for (int i = 0; i < ticked; ++i)
                list->topLevelItem(i * step + step / 2)->setCheckState(0, Qt::Checked);
            // The clock starts as the confirmation is answered.
            Clock::time_point start;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    poll.stop();
                    start = Clock::now();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            poll.start(1);
            emit rig.load->cmdDelete()->Click();
            seconds = SecondsSince(start);
            if (list->topLevelItemCount() != state.range(0) - ticked)
                state.SkipWithError("the ticked rows were not deleted");
        });
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_DeleteTickedRows)->Args({10000, 100})->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
