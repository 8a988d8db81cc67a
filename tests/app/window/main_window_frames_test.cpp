// The main window's first frame, pixel for pixel, against the one recorded
// before its start was made faster: moving work off the way to the first
// frame must change nothing that can be seen.
//
// To record the fixtures again after a change of look made on purpose (the
// window makes the program's folder the current one, hence the full path):
//   QUENLARK_RECORD_FRAMES_IN=$PWD/tests/app/window/fixtures \
//     build/tests/app/window/app_window_tests --gtest_filter='*MainWindowFrame*'
#include "tests/app/window/main_window_rig.h"
#include "tests/support/headless_session.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <utility>

namespace quenlark::testing {
namespace {

// The first frame, and the frame with a reading on show, whose texts bring
// in every face the main window's design names.
enum class Scene { FirstFrame, Reading };

QImage FrameOf(Scene scene)
{
    // A caret that blinks would make the frame depend on the moment it is taken.
    QApplication::setCursorFlashTime(0);
    MainWindowRig rig;
    frmMain& main = rig.Load();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    if (scene == Scene::Reading) {
        main.txtQuestion()->setText(QStringLiteral("Will the bridge hold?"));
        EXPECT_TRUE(main.CurrentReading().RebuildFromNumbers(11, 12));
        main.ShowReading(Reading::kFirst, false, kLineCount);
    }
    return main.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void PrintTo(const std::pair<Scene, const char*>& scene, std::ostream* out)
{
    *out << (scene.first == Scene::FirstFrame ? "FirstFrame" : "Reading") << " {fixture: " << scene.second << '}';
}

class MainWindowFrame : public HeadlessWindowTest,
                        public ::testing::WithParamInterface<std::pair<Scene, const char*>> {};

TEST_P(MainWindowFrame, IsTheRecordedOne)
{
    const auto [scene, fixture] = GetParam();
    const QImage frame = FrameOf(scene);
    if (const char* recordIn = std::getenv("QUENLARK_RECORD_FRAMES_IN")) {
        const QString path = QDir(QString::fromLocal8Bit(recordIn)).filePath(QString::fromLatin1(fixture));
        ASSERT_TRUE(frame.save(path, "PNG"));
        GTEST_SKIP() << "recorded " << path.toStdString();
    }
    const QImage expected = QImage(QStringLiteral(QUENLARK_FIXTURES "/") + QString::fromLatin1(fixture), "PNG")
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(frame.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            differing += frame.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    const QString actual = QDir::temp().filePath(QStringLiteral("quenlark-actual-") + QString::fromLatin1(fixture));
    if (differing != 0)
        frame.save(actual, "PNG");
    EXPECT_EQ(differing, 0) << "the frame as drawn now is kept as " << actual.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scenes, MainWindowFrame,
                         ::testing::Values(std::pair{Scene::FirstFrame, "first_frame.png"},
                                           std::pair{Scene::Reading, "reading_frame.png"}),
                         [](const auto& info) { return info.param.first == Scene::FirstFrame ? "First" : "Reading"; });

} // namespace
} // namespace quenlark::testing
