/*
 * Composes one large review image of every shipped picture. Four sections are drawn top to bottom
 * on a single Sheet: toolbar pictures in each button state, then the logo and line pictures with a
 * mock figure area, then the tiling textures, and last the panel picture with the program icon.
 * Pictures are found by file name in the converted list from MakeShippedPictures, so the sheet
 * shows shipped pixels; the icon is drawn afresh. Section tops are fixed offsets given by
 * MakeContactSheet, and nothing checks that a section stays above the next one or within the
 * sheet.
 */
#include "contact_sheet.h"

#include "art_image.h"
#include "artwork_set.h"
#include "line_art.h"
#include "logo_art.h"
#include "program_icon_art.h"
#include "toolbar_look.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace quenlark::artwork {

namespace {

constexpr int kSheetWidth = 1240;
constexpr int kSheetHeight = 2420;
constexpr int kMargin = 24;

// A linear search by exact file name.
const QImage& Find(const QList<NamedPicture>& pictures, const QString& fileName)
{
    for (const NamedPicture& picture : pictures)
        if (picture.fileName == fileName)
            return picture.image;
    // For an unknown name, returns a function-local static null image, so the reference stays
    // valid and the placed picture is simply empty.
    static const QImage none;
    return none;
}

QImage Tiled(const QImage& tile, int across, int down)
{
    QImage result(tile.width() * across, tile.height() * down, QImage::Format_RGB32);
    QPainter painter(&result);
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            painter.drawImage(x * tile.width(), y * tile.height(), tile);
    return result;
}

// The window background as the program shows it: shifted so its average is
// the button face colour.
QImage Tinted(const QImage& texture, QColor face)
{
    // Computes the mean of each channel, then adds the same shift to every pixel. The mean moves
    // to `face` while the contrast stays, though clamping at 0 or 255 can pull the mean slightly
    // off. For example, a mean red of 210 against a face red of 239 adds 29 to every red.
    QImage image = texture.convertToFormat(QImage::Format_RGB32);
    double sums[3] = {0, 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sums[0] += qRed(p);
            sums[1] += qGreen(p);
            sums[2] += qBlue(p);
        }
    const double count = static_cast<double>(image.width()) * image.height();
    const double shift[3] = {face.red() - sums[0] / count, face.green() - sums[1] / count,
                             face.blue() - sums[2] / count};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(
                x, y,
                qRgb(ClampByte(qRed(p) + shift[0]), ClampByte(qGreen(p) + shift[1]), ClampByte(qBlue(p) + shift[2])));
        }
    return image;
}

// Copies `source` onto `target` at (left, top) leaving pure white pixels out,
// as the figure copies its logo and line pictures.
void CopyWithoutWhite(QImage& target, const QImage& source, int left, int top)
{
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            // Masks off alpha and compares the RGB bits only, so only exact (255, 255, 255) is
            // left out; a pixel of 254 is still copied.
            if ((p & 0xffffff) != 0xffffff)
                target.setPixel(left + x, top + y, p);
        }
}

// Stretches the light end of the scale so faint bars on white can be seen.
QImage Darkened(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = result.pixel(x, y);
            // Multiplies each channel's distance from white by 12: 250 becomes 255 - 60 = 195, and
            // any channel of 233 or below becomes 0.
            auto stretch = [](int channel) { return ClampByte(255.0 - (255.0 - channel) * 12.0); };
            result.setPixel(x, y, qRgb(stretch(qRed(p)), stretch(qGreen(p)), stretch(qBlue(p))));
        }
    return result;
}

QImage VerticalGradient(int width, int height, QColor top, QColor bottom)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, Mix(top, bottom, static_cast<double>(y) / height));
    return image;
}

// The figure area of the main window with the logo and a hexagram whose
// lines show all four pictures, and below them the covered and empty bars.
QImage FigureMock(const QList<NamedPicture>& pictures)
{
    constexpr int kWidth = 509;
    constexpr int kHeight = 128;
    QImage figure = VerticalGradient(kWidth, kHeight, QColor(255, 255, 64), QColor(255, 255, 208));
    // The logo's left edge is measured from the right: 509 - 173 - 8 = 328.
    CopyWithoutWhite(figure, Find(pictures, QStringLiteral("QUENLARK.png")), kWidth - 173 - 8, 4);
    constexpr std::array<int, 6> kValues = {7, 6, 9, 8, 7, 9};
    QPainter painter(&figure);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 6));
    for (int position = 1; position <= 6; ++position) {
        // Position 1 is the bottom row: y = 128 - 16 = 112. Position 6 sits at y = 32, with rows
        // 16 pixels apart.
        const int y = kHeight - 16 * position;
        const int value = kValues[static_cast<std::size_t>(position - 1)];
        painter.setPen(Qt::black);
        painter.drawText(QPoint(21, y + 7), QString::number(position));
        CopyWithoutWhite(figure, Find(pictures, QStringLiteral("LINE_%1.png").arg(value)), 34, y);
        painter.drawText(QPoint(109, y + 7), QString::number(value));
    }
    // Covered and empty places beside them, as the casting draws them.
    for (int position = 1; position <= 6; ++position) {
        const int y = kHeight - 16 * position;
        // The lower three places are drawn covered and the upper three empty.
        const bool covered = position <= 3;
        QLinearGradient bar(0, y, 0, y + 8);
        bar.setColorAt(0.0, covered ? QColor(163, 119, 103) : QColor(64, 224, 64));
        bar.setColorAt(1.0, covered ? QColor(35, 0, 0) : QColor(0, 96, 0));
        painter.fillRect(160, y, 68, 8, bar);
    }
    return figure;
}

class Sheet {
public:
    // image_ is declared before painter_, so it exists when painter_ is constructed on it;
    // swapping the members would paint on an unconstructed image.
    Sheet() : image_(Filled(kSheetWidth, kSheetHeight, QColor(232, 232, 230))), painter_(&image_)
    {
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }

    void Heading(int x, int y, const QString& text)
    {
        painter_.setPen(QColor(40, 40, 40));
        painter_.setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
        painter_.drawText(x, y, text);
    }

    void Caption(int x, int y, const QString& text)
    {
        painter_.setPen(QColor(70, 70, 70));
        painter_.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        painter_.drawText(x, y, text);
    }

    // Places a picture with a thin frame so white pictures are seen; returns
    // the bottom edge.
    int Place(int x, int y, const QImage& picture, int scale = 1)
    {
        // QImage::scaled uses fast, unsmoothed scaling by default, so enlargements show each pixel
        // as a clean block.
        const QImage shown = scale == 1 ? picture : picture.scaled(picture.size() * scale);
        painter_.setPen(QColor(170, 170, 170));
        // drawRect with width + 1 and height + 1 from x - 1 outlines the picture one pixel outside
        // it, leaving its pixels uncovered.
        painter_.drawRect(x - 1, y - 1, shown.width() + 1, shown.height() + 1);
        painter_.drawImage(x, y, shown);
        return y + shown.height();
    }

    void Fill(const QRect& rect, QColor colour) { painter_.fillRect(rect, colour); }

    QImage Finish()
    {
        // The painter must end before the copy is returned, so all drawing has reached image_;
        // nothing may be drawn after Finish.
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
};

void ToolbarSection(Sheet& sheet, const QList<NamedPicture>& pictures, int top)
{
    static const std::array<const char*, 9> kCommands = {"Cast",   "Reset",   "Reload", "Save", "Search",
                                                         "Browse", "Options", "Help",   "Exit"};
    sheet.Heading(kMargin, top, QStringLiteral("Toolbar: picture, at rest, hovered, pressed, disabled"));
    for (int i = 0; i < 9; ++i) {
        // Columns 132 pixels apart: the ninth starts at 24 + 8 * 132 = 1080.
        const int x = kMargin + i * 132;
        const QImage& picture = Find(pictures, QStringLiteral("TLB_%1.png").arg(i));
        sheet.Caption(x, top + 22,
                      QStringLiteral("TLB_%1 %2").arg(i).arg(QLatin1String(kCommands[static_cast<std::size_t>(i)])));
        sheet.Place(x, top + 30, picture);
        // The four state looks stack below the plain picture, 58 pixels apart.
        int y = top + 90;
        for (ToolbarState state :
             {ToolbarState::Rest, ToolbarState::Hovered, ToolbarState::Pressed, ToolbarState::Disabled}) {
            sheet.Place(x, y, ToolbarButtonLook(picture, state));
            y += 58;
        }
    }
    // The whole strip, once at rest and once as during a search.
    const int strip = top + 350;
    sheet.Caption(
        kMargin, strip - 6,
        QStringLiteral("The toolbar at rest, and while a search is open (only Reset, Help and Exit enabled)"));
    // The white ground holds two rows of nine 58-pixel buttons with a 3-pixel border: 528 by 122
    // pixels.
    sheet.Fill(QRect(kMargin, strip, 9 * 58 + 6, 2 * 58 + 6), Qt::white);
    for (int i = 0; i < 9; ++i) {
        const QImage& picture = Find(pictures, QStringLiteral("TLB_%1.png").arg(i));
        sheet.Place(kMargin + 3 + i * 58, strip + 3, ToolbarButtonLook(picture, ToolbarState::Rest));
        // Indices 1, 7 and 8 are Reset, Help and Exit in kCommands, the three the caption names.
        const bool enabled = i == 1 || i == 7 || i == 8;
        sheet.Place(kMargin + 3 + i * 58, strip + 61,
                    ToolbarButtonLook(picture, enabled ? ToolbarState::Rest : ToolbarState::Disabled));
    }
    // The 2x enlargements form a grid five wide, so indices 5 to 8 sit on a second row 100 pixels
    // lower.
    for (int i = 0; i < 9; ++i)
        sheet.Place(kMargin + 560 + (i % 5) * 132, strip + (i / 5) * 100,
                    Find(pictures, QStringLiteral("TLB_%1.png").arg(i)), 2);
}

void FigureSection(Sheet& sheet, const QList<NamedPicture>& pictures, int top)
{
    sheet.Heading(kMargin, top, QStringLiteral("Logo and line pictures"));
    const QImage& logo = Find(pictures, QStringLiteral("QUENLARK.png"));
    sheet.Caption(kMargin, top + 22, QStringLiteral("QUENLARK.png as stored, and enlarged 3x"));
    sheet.Place(kMargin, top + 30, logo);
    sheet.Place(kMargin + 190, top + 30, logo, 3);
    // Line rows start at top + 198, the same value as linesTop below, so the figure mock's caption
    // lines up with the first row.
    int y = top + 30 + 46 * 3 + 30;
    for (int value = 6; value <= 9; ++value) {
        const QImage& line = Find(pictures, QStringLiteral("LINE_%1.png").arg(value));
        sheet.Caption(kMargin, y - 4, QStringLiteral("LINE_%1").arg(value));
        sheet.Place(kMargin + 60, y - 12, line);
        sheet.Place(kMargin + 150, y - 18, line, 5);
        y += 50;
    }
    const int linesTop = top + 30 + 46 * 3 + 30;
    sheet.Caption(kMargin + 560, linesTop - 4, QStringLiteral("In the figure area, white drawn see-through"));
    sheet.Place(kMargin + 560, linesTop + 4, FigureMock(pictures));
}

void TextureSection(Sheet& sheet, const QList<NamedPicture>& pictures, int top)
{
    sheet.Heading(
        kMargin, top,
        QStringLiteral("BACKGROUND (alone, 3x3, tinted to two button faces) and LIST (alone, 3x3, 3x3 enlarged 2x)"));
    const QImage& background = Find(pictures, QStringLiteral("BACKGROUND.png"));
    sheet.Place(kMargin, top + 16, background);
    // A 3 x 3 tiling shows whether opposite edges meet without a seam.
    sheet.Place(kMargin + 110, top + 16, Tiled(background, 3, 3));
    sheet.Place(kMargin + 420, top + 16, Tiled(Tinted(background, QColor(239, 239, 239)), 3, 3));
    sheet.Place(kMargin + 730, top + 16, Tiled(Tinted(background, QColor(212, 208, 200)), 3, 3));
    const QImage& list = Find(pictures, QStringLiteral("LIST.png"));
    const int listTop = top + 330;
    sheet.Place(kMargin, listTop, list);
    sheet.Place(kMargin + 110, listTop, Tiled(list, 3, 3));
    // The last argument enlarges the whole 3 x 3 tiling twice, so the individual bars can be
    // judged.
    sheet.Place(kMargin + 330, listTop, Tiled(list, 3, 3), 2);
    sheet.Caption(kMargin + 730, listTop + 10, QStringLiteral("The same 3x3, darkened to show the bars"));
    sheet.Place(kMargin + 730, listTop + 20, Darkened(Tiled(list, 3, 3)));
}

void PanelAndIconSection(Sheet& sheet, const QList<NamedPicture>& pictures, int top)
{
    sheet.Heading(kMargin, top, QStringLiteral("ZEN.jpg and the program icon"));
    sheet.Place(kMargin, top + 16, Find(pictures, QStringLiteral("ZEN.jpg")));
    int x = kMargin + 516;
    for (int size : kProgramIconSizes) {
        const QImage icon = MakeProgramIcon(size);
        sheet.Caption(x, top + 30, QString::number(size));
        sheet.Place(x, top + 40, icon);
        // Dark ground for a second copy of the icon, so its transparent and light edges can be
        // judged against dark as well as against the sheet.
        QImage dark = Filled(size, size, QColor(48, 52, 60));
        // The temporary painter ends at the semicolon, so the icon is fully drawn before Place
        // reads `dark`.
        QPainter(&dark).drawImage(0, 0, icon);
        sheet.Place(x, top + 40 + size + 10, dark);
        x += size + 14;
    }
}

} // namespace

QImage MakeContactSheet()
{
    const QList<NamedPicture> pictures = MakeShippedPictures();
    Sheet sheet;
    // Section tops grow down the sheet.
    ToolbarSection(sheet, pictures, 36);
    FigureSection(sheet, pictures, 620);
    TextureSection(sheet, pictures, 1060);
    PanelAndIconSection(sheet, pictures, 1800);
    return sheet.Finish();
}

} // namespace quenlark::artwork
