/*
 * Drives the journal statistics window through a fixture that owns a settings store in the test's
 * folder, a parent widget and the shared window look. Each test writes the journal answers into
 * the store before Open shows the window, because a showing reads the journal from the store. The
 * tests check the three charts' data and layout, their accessible names, PNG saving, and redrawing
 * and contrast under each palette. They also cover the empty journal and how the window's place
 * and size are written to and read back from the store.
 */
#include "app/stats/frm_stats.h"

#include "app/effects/background_picture.h"
#include "app/effects/shared_window_look.h"
#include "app/effects/window_effects.h"
#include "app/settings/app_options.h"
#include "app/stats/journal_chart_box.h"
#include "app/stats/stats_window_place.h"
#include "core/settings_keys.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/window_services.h"
#include "stats/journal_stats_text.h"
#include "tests/fakes/without_fade.h"
#include "tests/stats/journal_fixture.h"
#include "tests/support/contrast.h"
#include "tests/support/headless_session.h"
#include "ui/button/button.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace quenlark::testing {
namespace {

using testing_support::WithoutFade;

// The members depend on each other in declaration order: the effects take the options, and the
// look takes the effects and the background. The window, declared last, takes the store and the
// look, so it is destroyed before any of them.
class StatisticsWindow : public HeadlessWindowTest {
protected:
    // Tests call this before Open, since the window takes the journal from the store when it is
    // shown.
    void Store(const std::string& value) { store.Save(keys::kApp, keys::kSectionApp, keys::kAnswers, value); }

    // The window is built on the first call only, and later calls just show it again. A test that
    // wants a freshly built window resets window first, as KeepsItsPlaceAndSize does.
    frmStats& Open()
    {
        if (!window)
            window = std::make_unique<frmStats>(&main, store, look);
        window->ShowMe();
        return *window;
    }

    // Gives the value count of each series in series order, so a panel's shape compares against
    // one vector.
    static std::vector<std::size_t> Lengths(const ChartPanel& panel)
    {
        std::vector<std::size_t> lengths;
        for (const ChartSeries& series : panel.series)
            lengths.push_back(series.values.size());
        return lengths;
    }

    // Compares only the low 24 bits on both sides, so the alpha byte of a grab never stops a match
    // with a palette colour.
    static int PixelsOf(const QImage& image, QRgb colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
        }
        return count;
    }

    // The store lives in the test's settings folder, so every test starts from an empty store.
    SqliteSettingsStore store{SettingsFolder() / "settings.sqlite3"};
    QWidget main;
    AppOptions options = WithoutFade();
    BackgroundPicture background;
    WindowEffects effects{options};
    SharedWindowLook look{
        effects, background,
        platform::WorkArea{0, 0, 1280, 1024, 0, 0, platform::PixelsToTwips(1280), platform::PixelsToTwips(1024)}};
    std::unique_ptr<frmStats> window;
};

TEST_F(StatisticsWindow, ShowsTheFixtureJournalInThreeCharts)
{
    Store(testing_stats::FixtureJournalValue());
    frmStats& stats = Open();
    ASSERT_TRUE(stats.isVisible());
    EXPECT_EQ(stats.windowTitle(), QStringLiteral("Journal Statistics"));
    EXPECT_EQ(stats.Stats().readings, 4);
    EXPECT_TRUE(stats.lblSummary()->text().startsWith(QStringLiteral("4 readings, saved from 2026-01 to 2026-03.")));

    // One entry per chart, one inner vector per panel, one number per series. For example, the
    // second chart has two panels of three series, holding 4 and 7 values each.
    const std::vector<std::vector<std::vector<std::size_t>>> lengths = {
        {{64, 64}},             // first hexagrams and the yarrow expectation
        {{4, 4, 4}, {7, 7, 7}}, // line values and moving lines, each against both odds
        {{3}},                  // January to March
    };
    // The loop checks that every chart is visible and that its panels, and the series in each
    // panel, match the expected lengths.
    for (int i = 0; i < frmStats::kChartCount; ++i) {
        const cJournalChart* chart = stats.picChart(i);
        EXPECT_TRUE(chart->isVisible()) << i;
        const auto& panels = chart->Chart().panels;
        ASSERT_EQ(panels.size(), lengths[static_cast<std::size_t>(i)].size()) << i;
        for (std::size_t p = 0; p < panels.size(); ++p)
            EXPECT_EQ(Lengths(panels[p]), lengths[static_cast<std::size_t>(i)][p]) << i << "/" << p;
    }

    // The charts lie inside the window, one under the other, Close below them.
    const QRect third = stats.picChart(2)->geometry();
    // Each comparison is strict, and QRect::bottom is the last row inside, so a greater top means
    // no overlap at all.
    EXPECT_GT(stats.picChart(1)->geometry().top(), stats.picChart(0)->geometry().bottom());
    EXPECT_GT(third.top(), stats.picChart(1)->geometry().bottom());
    EXPECT_GT(stats.cmdClose()->geometry().top(), third.bottom());
    // A lower bound on height keeps the last chart from being squeezed down to a strip above
    // Close.
    EXPECT_GT(third.height(), 60);
}

TEST_F(StatisticsWindow, ChartsAreNamedDescribedImages)
{
    Store(testing_stats::FixtureJournalValue());
    frmStats& stats = Open();
    QAccessibleInterface* windowAccessible = QAccessible::queryAccessibleInterface(&stats);
    ASSERT_NE(windowAccessible, nullptr);
    EXPECT_EQ(windowAccessible->text(QAccessible::Name), QStringLiteral("Journal Statistics"));

    const QString names[] = {QStringLiteral("First hexagrams"), QStringLiteral("Line values and moving lines"),
                             QStringLiteral("Readings per month")};
    for (int i = 0; i < frmStats::kChartCount; ++i) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(stats.picChart(i));
        ASSERT_NE(accessible, nullptr) << i;
        EXPECT_EQ(accessible->role(), QAccessible::Graphic) << i;
        EXPECT_EQ(accessible->text(QAccessible::Name), names[i]);
    }
    // Only the third chart's description is checked, for its list of readings per month.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(stats.picChart(2))
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("2026-01 2, 2026-02 0, 2026-03 2")));
}

// SavePng writes the chart at its widget size and reports success as a bool.
TEST_F(StatisticsWindow, SavesAChartAsPng)
{
    Store(testing_stats::FixtureJournalValue());
    frmStats& stats = Open();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("first.png"));
    cJournalChart* chart = stats.picChart(0);
    ASSERT_TRUE(chart->SavePng(path));

    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), chart->size());
    // Four hexagrams came once: their bars are drawn in the selection colour.
    EXPECT_GT(PixelsOf(saved, QApplication::palette().color(QPalette::Highlight).rgb()), 40);
    // A folder that does not exist and an empty path must both make SavePng return false.
    EXPECT_FALSE(chart->SavePng(folder.filePath(QStringLiteral("missing/first.png"))));
    EXPECT_FALSE(chart->SavePng(QString()));
}

TEST_F(StatisticsWindow, DrawsAgainWhenThePaletteChanges)
{
    Store(testing_stats::FixtureJournalValue());
    frmStats& stats = Open();
    QImage image;
    QPalette dark;
    // Picks the palette named "Dark"; if no entry has that name, dark stays a default QPalette.
    for (const NamedPalette& theme : LightDarkAndHighContrastPalettes()) {
        if (theme.name == "Dark")
            dark = theme.palette;
    }
    {
        // Pending events are processed inside this block, before the grab, so the palette change
        // has reached the chart when it is drawn.
        const ScopedPalette theme(dark);
        QCoreApplication::processEvents();
        image = stats.picChart(1)->grab().toImage();
    }
    // The pixel two rows down at mid width must be the palette's Base colour, showing that the
    // chart background follows the palette.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 2)), dark.color(QPalette::Active, QPalette::Base));
    EXPECT_GT(PixelsOf(image, dark.color(QPalette::Active, QPalette::Highlight).rgb()), 100);
}

// Runs the fixture once per palette from LightDarkAndHighContrastPalettes.
class ReadableStatistics : public StatisticsWindow, public ::testing::WithParamInterface<NamedPalette> {};

TEST_P(ReadableStatistics, TextAndBarsStandOut)
{
    const ScopedPalette theme(GetParam().palette);
    // The program tints the shared background for the theme it starts under.
    look.TintBackground();
    Store(testing_stats::FixtureJournalValue());
    frmStats& stats = Open();
    QCoreApplication::processEvents();

    const QImage window = stats.grab().toImage();
    const QRect summary = stats.lblSummary()->geometry();
    // Only the top half of the summary label is measured, and its text must reach a contrast ratio
    // of 4.5.
    EXPECT_GE(TextContrastIn(window, QRect(summary.topLeft(), QSize(summary.width(), summary.height() / 2))), 4.5);

    for (int i = 0; i < frmStats::kChartCount; ++i) {
        const QImage chart = stats.picChart(i)->grab().toImage();
        // The background sample sits two rows down at mid width, above the legend.
        EXPECT_EQ(QColor(chart.pixel(chart.width() / 2, 2)), GetParam().palette.color(QPalette::Active, QPalette::Base))
            << i;
        // The legend along the top.
        EXPECT_GE(TextContrastIn(chart, QRect(20, 3, 200, 16)), 4.5) << i;
        EXPECT_GT(PixelsOf(chart, GetParam().palette.color(QPalette::Active, QPalette::Highlight).rgb()), 40) << i;
    }
}

// Each instance is named after its palette's name.
INSTANTIATE_TEST_SUITE_P(Themes, ReadableStatistics, ::testing::ValuesIn(LightDarkAndHighContrastPalettes()),
                         [](const auto& info) { return info.param.name; });

TEST_F(StatisticsWindow, EmptyJournalSaysSoInsteadOfCharts)
{
    frmStats& stats = Open();
    // Nothing was stored, so the summary is the empty-journal sentence and every chart stays
    // hidden.
    EXPECT_EQ(stats.lblSummary()->text().toStdString(), EmptyJournalSentence());
    for (int i = 0; i < frmStats::kChartCount; ++i)
        EXPECT_FALSE(stats.picChart(i)->isVisible()) << i;

    // Readings saved meanwhile show at the next opening.
    stats.HideMe();
    Store(testing_stats::FixtureJournalValue());
    Open();
    EXPECT_TRUE(stats.picChart(0)->isVisible());
    EXPECT_EQ(stats.Stats().readings, 4);
}

TEST_F(StatisticsWindow, KeepsItsPlaceAndSize)
{
    frmStats& stats = Open();
    // setGeometry sets the inner area. The stored left and top come from the outer rectangle,
    // while the stored width and height are the inner 620 by 500, all in twips.
    stats.setGeometry(200, 150, 620, 500);
    const platform::Rect outer = platform::GetWindowRect(&stats);
    // Escape hides the window, and by then its place is in the store.
    QTest::keyClick(&stats, Qt::Key_Escape);
    EXPECT_FALSE(stats.isVisible());

    const auto stored = ReadStatsWindowPlace(store);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored,
              (StatsWindowPlace{platform::PixelsToTwips(outer.left), platform::PixelsToTwips(outer.top),
                                platform::PixelsToTwips(620), platform::PixelsToTwips(500)}));

    // Made again (the next run), it stands where it was, as large; and again after that.
    for (int run = 0; run < 2; ++run) {
        // Destroying the window makes Open build a new one from the store, as on a new run. The
        // second round reads back the place that the first rebuilt window wrote when it closed.
        window.reset();
        frmStats& again = Open();
        EXPECT_EQ(platform::GetWindowRect(&again), outer) << run;
        EXPECT_EQ(again.size(), QSize(620, 500)) << run;
        // Return on a chart also closes the window, which stores the place again for the next
        // round.
        QTest::keyClick(again.picChart(1), Qt::Key_Return);
        EXPECT_FALSE(again.isVisible());
    }
}

TEST_F(StatisticsWindow, AnUnreadablePlaceGivesTheDesignedOne)
{
    // Left, top and height are numbers, but width is "wide", so the whole place is unreadable.
    for (const auto& [key, value] : {std::pair{keys::kStatsLeft, "1500"}, std::pair{keys::kStatsTop, "1500"},
                                     std::pair{keys::kStatsWidth, "wide"}, std::pair{keys::kStatsHeight, "6000"}})
        store.Save(keys::kApp, keys::kSectionApp, key, value);
    EXPECT_FALSE(ReadStatsWindowPlace(store).has_value());
    // A negative width is refused as well.
    store.Save(keys::kApp, keys::kSectionApp, keys::kStatsWidth, "-30");
    EXPECT_FALSE(ReadStatsWindowPlace(store).has_value());
    // With a valid width, all four values read back exactly as stored, in twips.
    store.Save(keys::kApp, keys::kSectionApp, keys::kStatsWidth, "9000");
    EXPECT_EQ(ReadStatsWindowPlace(store), (StatsWindowPlace{1500, 1500, 9000, 6000}));
}

} // namespace
} // namespace quenlark::testing
