// The answer box and the text panel's buttons read well under a light, a
// dark and a high-contrast desktop theme, measured on the grabbed pixels.
#include "tests/app/reading/reading_rig.h"
#include "tests/support/contrast.h"
#include "tests/support/headless_session.h"

#include "ui/button/button.h"

#include <QPlainTextEdit>

namespace quenlark::testing {
namespace {

constexpr double kReadable = 4.5;

class ReadableText : public HeadlessWindowTest, public ::testing::WithParamInterface<NamedPalette> {};

double ContrastOf(QWidget* widget, int inset)
{
    const QImage image = widget->grab().toImage();
    return TextContrastIn(image, image.rect().adjusted(inset, inset, -inset, -inset));
}

TEST_P(ReadableText, InTheAnswerBoxAndOnTheTextPanelButtons)
{
    const ScopedPalette theme(GetParam().palette);
    ReadingRig rig;
    // The default black, as every earlier run stored it, is no choice.
    rig.store.Save("Quenlark", "App", "FontColor", "0");
    frmMain& main = rig.Load();
    rig.CastLines({9, 7, 7, 8, 7, 6});
    ASSERT_TRUE(main.txtAnswer()->isVisible());

    EXPECT_GE(ContrastOf(main.txtAnswer()->viewport(), 2), kReadable);
    std::vector<ui::cButton*> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.push_back(main.cmdText(i));
    for (int i = 0; i < 2; ++i)
        buttons.push_back(main.cmdHex(i));
    for (int i = 0; i < 7; ++i)
        buttons.push_back(main.cmdLines(i));
    for (ui::cButton* button : buttons) {
        // Greyed captions of disabled buttons are meant to recede.
        if (button->Enabled() && button->isVisible())
            EXPECT_GE(ContrastOf(button, 3), kReadable) << button->Caption().toStdString();
    }
}

TEST_P(ReadableText, AChosenAnswerColourIsKept)
{
    const ScopedPalette theme(GetParam().palette);
    ReadingRig rig;
    rig.store.Save("Quenlark", "App", "FontColor", "255");
    rig.store.Save("Quenlark", "App", "FontColorChosen", "True");
    frmMain& main = rig.Load();
    EXPECT_EQ(main.txtAnswer()->palette().color(QPalette::Text), QColor(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Themes, ReadableText, ::testing::ValuesIn(LightDarkAndHighContrastPalettes()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quenlark::testing
