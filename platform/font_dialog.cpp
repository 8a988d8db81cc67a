/*
 * Builds a modal font dialog from parts: a non-native QFontDialog embedded as a plain widget, a
 * list of sixteen named colours plus a custom entry when needed, and one OK/Cancel row that closes
 * the whole. The initial choice becomes a QFont to start from. On acceptance the embedded dialog's
 * current font and the colour list's stored value are read back into a FontChoice.
 */
#include "platform/font_dialog.h"

#include "platform/qt_convert.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>

namespace quenlark::platform {

namespace {

struct NamedColour {
    const char* name;
    ColorRef colour;
};

// The sixteen colours the font dialog has always offered.
constexpr std::array<NamedColour, 16> kColours{{
    {"Black", Rgb(0, 0, 0)},
    {"Maroon", Rgb(128, 0, 0)},
    {"Green", Rgb(0, 128, 0)},
    {"Olive", Rgb(128, 128, 0)},
    {"Navy", Rgb(0, 0, 128)},
    {"Purple", Rgb(128, 0, 128)},
    {"Teal", Rgb(0, 128, 128)},
    {"Gray", Rgb(128, 128, 128)},
    {"Silver", Rgb(192, 192, 192)},
    {"Red", Rgb(255, 0, 0)},
    {"Lime", Rgb(0, 255, 0)},
    {"Yellow", Rgb(255, 255, 0)},
    {"Blue", Rgb(0, 0, 255)},
    {"Fuchsia", Rgb(255, 0, 255)},
    {"Aqua", Rgb(0, 255, 255)},
    {"White", Rgb(255, 255, 255)},
}};

QIcon Swatch(ColorRef colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(detail::ToQColor(colour));
    return QIcon(pixmap);
}

// Every entry stores its ColorRef as item data, and that data is what the dialog returns. The
// entry equal to `initial` becomes current; when none is, a "Custom" entry holding `initial` is
// appended and selected, so the starting colour always appears in the list.
QComboBox* MakeColourBox(QWidget* parent, ColorRef initial)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("colour"));
    bool found = false;
    for (const NamedColour& entry : kColours) {
        box->addItem(Swatch(entry.colour), QString::fromLatin1(entry.name), QVariant::fromValue(entry.colour));
        if (entry.colour == initial) {
            box->setCurrentIndex(box->count() - 1);
            found = true;
        }
    }
    if (!found) {
        box->addItem(Swatch(initial), QStringLiteral("Custom"), QVariant::fromValue(initial));
        box->setCurrentIndex(box->count() - 1);
    }
    return box;
}

} // namespace

std::optional<FontChoice> ChooseFont(WindowHandle owner, std::string_view title, const FontChoice& initial)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(detail::ToQString(title));

    QFont start(detail::ToQString(initial.faceName));
    // A face that is not installed is shown by a stand-in; the list starts
    // on that one, which is what the user has been seeing.
    if (!QFontDatabase::hasFamily(start.family()))
        start.setFamily(QFontInfo(start).family());
    // A size of zero or less leaves the QFont's default size.
    if (initial.pointSize > 0)
        start.setPointSizeF(initial.pointSize);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    start.setUnderline(initial.underline);
    start.setStrikeOut(initial.strikeOut);

    auto* fonts = new QFontDialog(start, &dialog);
    fonts->setObjectName(QStringLiteral("fonts"));
    // As a plain widget without its own buttons and without a native window, the font dialog can
    // sit inside the outer layout.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setCurrentFont(start);

    // Only the low 24 bits of the colour are compared with the table, so a value with anything set
    // in its top byte still finds its named entry.
    QComboBox* colours = MakeColourBox(&dialog, initial.color & 0x00FFFFFFu);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Enter in the font lists and Escape close the font part by themselves;
    // they answer for the whole dialog instead of leaving it half empty.
    QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
    QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);

    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("&Color:"), colours);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // The embedded dialog is read after exec returns; it still exists because it is a child of the
    // dialog on the stack.
    const QFont chosen = fonts->currentFont();
    FontChoice choice;
    choice.faceName = detail::ToStdString(chosen.family());
    choice.pointSize = chosen.pointSizeF();
    choice.bold = chosen.bold();
    choice.italic = chosen.italic();
    choice.underline = chosen.underline();
    choice.strikeOut = chosen.strikeOut();
    // The colour comes from the selected entry's stored data, not from its text.
    choice.color = colours->currentData().value<ColorRef>();
    return choice;
}

} // namespace quenlark::platform
