/*
 * Builds the help window for tests, owned by a plain QWidget whose answer box has its own serif
 * font and colours. Fade is off, the work area is fixed at 1280 x 1024 pixels, the OS record comes
 * from fixed strings and the program version is 1.2.65. The free helpers compare text: ShownText
 * gives what a resource should become once shown, and HeldText gives what a box actually holds,
 * with the same line breaks.
 */
#include "tests/app/help/help_rig.h"

#include "platform/resources.h"
#include "platform/window_appearance.h"
#include "tests/fakes/without_fade.h"
#include "text/cp1252.h"
#include "ui/button/button.h"

#include <QTest>
#include <QTextDocument>

namespace quenlark::testing {

namespace {

platform::WorkArea TestWorkArea()
{
    // The twip sizes come from PixelsToTwips, so both halves of the record describe the same 1280
    // x 1024 area.
    return platform::WorkArea{0, 0, 1280, 1024, 0, 0, platform::PixelsToTwips(1280), platform::PixelsToTwips(1024)};
}

QPlainTextEdit* MakeAnswerBox(QWidget* main)
{
    auto* box = new QPlainTextEdit(main);
    platform::SetWindowFont(box, {"DejaVu Serif", 12, true, false});
    platform::SetWindowBackColor(box, 0xE0F0FF);
    platform::SetWindowTextColor(box, 0x800000);
    return box;
}

using testing_support::WithoutFade;

} // namespace

// Members are built in declaration order. The answer box needs main, look needs effects and
// background, and help needs all of them, so the initializer list follows that order.
HelpRig::HelpRig()
    : answer(MakeAnswerBox(&main))
    , options(WithoutFade())
    , look(effects, background, TestWorkArea())
    , os(platform::ParseOsVersion("6.1.0-18-amd64", "Debian GNU/Linux 12 (bookworm)"))
    , help(&main, answer, look, options, os, ProgramVersion{1, 2, 65})
{
    main.setWindowTitle(QStringLiteral(" Quenlark"));
    // 553 x 660 pixels, large enough for the help window's minimum size taken from it.
    main.resize(553, 660);
    main.show();
}

std::array<bool, kHelpButtonCount> HelpRig::Pressed() const
{
    std::array<bool, kHelpButtonCount> pressed{};
    for (int i = 0; i < kHelpButtonCount; ++i)
        pressed[static_cast<std::size_t>(i)] = help.cmdHelp(i)->Value();
    return pressed;
}

void HelpRig::Click(int index)
{
    ui::cButton* button = help.cmdHelp(index);
    // A real mouse click at the button's centre, so the button's own press and release handling
    // runs, unlike emitting Click.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

std::array<bool, kHelpButtonCount> OnlyPressed(int index)
{
    std::array<bool, kHelpButtonCount> pressed{};
    pressed[static_cast<std::size_t>(index)] = true;
    return pressed;
}

QString ShownText(std::string_view resource)
{
    const QString decoded = QString::fromStdU16String(DecodeWindows1252(platform::LoadTextResource(resource)));
    // The added CR LF is the line end HelpText appends; each CR LF then becomes "\n", the form
    // HeldText produces.
    return QString(decoded + QStringLiteral("\r\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString HeldText(const QPlainTextEdit* box)
{
    // QTextDocument separates blocks with U+2029 in its raw text; turning each into "\n" lets the
    // result be compared with ShownText.
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

} // namespace quenlark::testing
