/*
 * Gives the main window's text boxes, manual buttons and picture areas the names a screen reader
 * speaks, and sets the figure's name and description from the words DescribeFigure makes for a
 * reading; the figure starts with those of an empty reading and is updated through
 * ShowFigureWords.
 */
#include "app/main_window/main_window_accessible.h"

#include "app/main_window/frm_main.h"
#include "ui/button/button.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quenlark {

namespace {

// The manual panel's buttons show a line picture and their tips are made on
// hover, so they are named for what they do.
constexpr std::array<const char*, 4> kManualButtonNames{"Add a six", "Add a seven", "Add an eight", "Add a nine"};

} // namespace

void NameMainWindowControls(frmMain& main)
{
    main.txtQuestion()->setAccessibleName(QStringLiteral("Question"));
    main.txtAnswer()->setAccessibleName(QStringLiteral("Text of the hexagram"));
    for (int value = 6; value <= 9; ++value)
        main.cmdMan(value)->setAccessibleName(
            QString::fromLatin1(kManualButtonNames[static_cast<std::size_t>(value - 6)]));
    main.cmdDelete()->setAccessibleName(QStringLiteral("Delete the last line"));
    main.picTlb()->setAccessibleName(QStringLiteral("Toolbar"));
    main.picManual()->setAccessibleName(QStringLiteral("Manual Input"));
    main.picZen()->setAccessibleName(QStringLiteral("Landscape"));
    ShowFigureWords(*main.picHex(), DescribeFigure(Reading{}, Reading::kFirst, 0));
}

void ShowFigureWords(ui::PictureBox& figure, const FigureWords& words)
{
    // Both are replaced on each call, so the figure never keeps words from an earlier figure.
    figure.setAccessibleName(QString::fromStdString(words.name));
    figure.setAccessibleDescription(QString::fromStdString(words.description));
}

} // namespace quenlark
