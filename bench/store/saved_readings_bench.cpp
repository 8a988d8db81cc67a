#include "platform/settings/sqlite_settings_store.h"
#include "store/saved_readings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A real store on disk holding `count` readings with questions and comments of
// a realistic length.
class StoreWithReadings {
public:
    explicit StoreWithReadings(int count)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenlark-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        store_ = std::make_unique<quenlark::SqliteSettingsStore>(folder_ / "quenlark" / "settings.sqlite3");
        std::vector<quenlark::SavedReading> readings;
        for (int i = 0; i < count; ++i)
            readings.push_back({"2026/12/16 10:11:12", 1 + i % 64, 64 - i % 64,
                                "Should I take the new position that was offered to me?",
                                "Read this again in spring; the second line spoke clearly."});
        quenlark::SaveAnswers(*store_, readings);
    }
    ~StoreWithReadings()
    {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    quenlark::SqliteSettingsStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<quenlark::SqliteSettingsStore> store_;
};

} // namespace

// Target: 10 ms with 10,000 readings stored.
static void BM_ReadAnswers(benchmark::State& state)
{
    StoreWithReadings fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(quenlark::ReadAnswers(fixture.store()).size());
}
BENCHMARK(BM_ReadAnswers)->Arg(10000)->Unit(benchmark::kMillisecond);

// Target: 30 ms with 10,000 readings stored, each append on disk when it returns.
static void BM_AppendReading(benchmark::State& state)
{
    StoreWithReadings fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        quenlark::AppendReading(fixture.store(), 24, 2, "What now?", "", std::chrono::system_clock::now());
}
BENCHMARK(BM_AppendReading)->Arg(10000)->Unit(benchmark::kMillisecond);
