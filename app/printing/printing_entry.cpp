// The printing library: Qt's print support, which only a program that prints
// maps into memory.
#include "app/printing/print_request.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" __attribute__((visibility("default"))) void quenlark_print_with_dialog(const quenlark::PrintRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(request.pageSize));
    printer.setDocName(request.documentName);
    QPrintDialog dialog(&printer, request.parent);
    dialog.setWindowTitle(request.dialogTitle);
    if (dialog.exec() == QDialog::Accepted && request.paint)
        request.paint(printer);
}
