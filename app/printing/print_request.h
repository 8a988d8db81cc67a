#pragma once

#include <QPageSize>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace quenlark {

// A print job as the windows hand it to the printing library. Qt's print
// dialog, titled `dialogTitle`, asks for the printer over `parent`; when the
// user accepts, `paint` draws the pages on the printer, which has the paper
// `pageSize` and names the job `documentName`.
struct PrintRequest {
    QWidget* parent = nullptr;
    QString dialogTitle;
    QString documentName;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    std::function<void(QPagedPaintDevice&)> paint;
};

} // namespace quenlark

// The one symbol the printing library exports: it carries out a request and
// returns once the pages are printed or the user has cancelled. (The windows
// and the library are built and shipped together, so they share the C++ type.)
#define QUENLARK_PRINTING_ENTRY "quenlark_print_with_dialog"

extern "C" {
using QuenlarkPrintingEntry = void (*)(const quenlark::PrintRequest& request);
}
