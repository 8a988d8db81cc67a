#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPagedPaintDevice;

namespace quenlark::platform {

enum class Paper { A4, Letter };

// Letter where the user's locale measures in inches (the United States), A4 elsewhere.
Paper PaperOfLocale();

// One line of a figure drawn for paper.
struct PrintedFigureLine {
    enum class Mark { None, Circle, Cross };
    bool yang = true;
    Mark mark = Mark::None;
};

// A document for paper: HTML laid out on pages, with a line at the head of
// every page and its number at the foot. The HTML shows the figure through
// an <img> of kPrintedFigureSource at PrintedFigureSize.
struct PrintedDocument {
    std::string html;                      // UTF-8
    std::vector<PrintedFigureLine> figure; // top line first
    bool figureMarks = false;              // leave room for the marks
    std::string head;
    std::string title;    // the PDF's own title
    std::string fontFace; // a face name of the program's designs
    double points = 10;
};

inline constexpr std::string_view kPrintedFigureSource = "quenlark-figure.png";

// Width and height, in CSS pixels, the HTML gives the figure.
std::pair<int, int> PrintedFigureSize(const PrintedDocument& document);

// Lays the document out on the pages of `device` as its page layout stands
// and paints them; the figure is drawn at 300 dots per inch.
void PaintDocumentPages(const PrintedDocument& document, QPagedPaintDevice& device);

// The document as a PDF on `paper`, its fonts embedded.
std::string DocumentAsPdf(const PrintedDocument& document, Paper paper);

} // namespace quenlark::platform
