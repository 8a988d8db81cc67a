// Renders the main window after a reading into a PNG:
//   main_window_shot <output.png>
// On the offscreen platform, with the program's own pictures and texts and a
// settings store in memory, so the picture is the same on every machine that
// has the same fonts. Drawn at scale 2 unless QT_SCALE_FACTOR says otherwise,
// so it stays sharp where a software centre enlarges it.

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/main_window/frm_main.h"
#include "app/startup/run_context.h"
#include "core/settings_keys.h"
#include "tests/fakes/fixed_desktop.h"
#include "tests/fakes/memory_settings_store.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>

#include <array>
#include <cstdio>

namespace {

using namespace quenlark;

// The lines are entered by hand, so the counter's values never matter.
class IdleCounter final : public LineCounter {
public:
    void Start() override {}
    std::int32_t Read() override { return 0; }
    void End() override {}
};

constexpr int kManualEntry = 2;
// Two moving lines, so the picture shows a final hexagram as well.
constexpr std::array<LineValue, 6> kLines{7, 9, 8, 8, 6, 7};
constexpr const char* kQuestion = "How should I approach the new work that begins next month?";

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: main_window_shot <output.png>\n");
        return 2;
    }
    // Resolved now: loading the window moves into the program's folder.
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    testing_support::MemorySettingsStore store;
    // No fades: the window is drawn at once and at full opacity.
    store.Save(keys::kApp, keys::kSectionApp, keys::kFade, "False");
    IdleCounter counter;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects(options);
    RunContext context{
        store,      counter, testing_support::FixedWorkArea(), testing_support::FixedOsVersion(), "", options,
        background, effects};

    frmMain window(context);
    window.Load();
    options.Method = kManualEntry;
    window.txtQuestion()->setText(QString::fromUtf8(kQuestion));
    window.CastLine();
    for (const LineValue line : kLines)
        window.ManualButtonClick(line);
    QApplication::processEvents();

    if (!window.grab().save(output, "PNG")) {
        std::fprintf(stderr, "main_window_shot: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
