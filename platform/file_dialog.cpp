/*
 * Runs a Qt file dialog for opening or saving, with its type list built from the given filters,
 * and returns the chosen path together with the index of the chosen filter. Saving gets a second
 * pass through the message box: it appends the chosen type's extension when the name carries none
 * of the known ones, and then confirms replacing an existing file.
 */
#include "platform/file_dialog.h"

#include "platform/message_box.h"
#include "platform/qt_convert.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace quenlark::platform {

namespace {

QString FilterText(const FileFilter& filter)
{
    return detail::ToQString(filter.caption) + QStringLiteral(" (*.") + detail::ToQString(filter.extension)
        + QLatin1Char(')');
}

// A saved file takes the extension of its type when its name has none of
// the types' own ("notes 19.07" has a point, but no extension the dialog
// knows, so it did not add one). A file that name would replace is asked for.
std::optional<FileChoice> WithExtension(WindowHandle owner, FileChoice choice, const std::vector<FileFilter>& filters)
{
    const QString suffix = QFileInfo(detail::ToQString(choice.path)).suffix();
    // A name that already ends in any filter's extension, compared without case, is returned as is
    // and nothing is asked here; "notes.PDF" with a pdf filter passes unchanged.
    for (const FileFilter& filter : filters)
        if (suffix.compare(detail::ToQString(filter.extension), Qt::CaseInsensitive) == 0)
            return choice;
    choice.path += ".";
    // Otherwise the chosen filter's extension is appended, so "reading" with the chosen extension
    // "md" becomes "reading.md", and only that new name is checked on disk.
    choice.path += filters[choice.filter].extension;
    if (QFileInfo::exists(detail::ToQString(choice.path))
        && ShowMessageBox(owner,
                          detail::ToStdString(QFileInfo(detail::ToQString(choice.path)).fileName())
                              + " already exists.\nDo you want to replace it?",
                          "Confirm Save As", MessageButtons::YesNo, MessageIcon::Warning)
            != MessageResult::Yes)
        return std::nullopt;
    return choice;
}

} // namespace

std::optional<FileChoice> ChooseFile(WindowHandle owner, FileDialogMode mode, std::string_view title,
                                     const std::vector<FileFilter>& filters, std::string_view folder,
                                     std::string_view suggestedName)
{
    QPointer<QFileDialog> dialog = new QFileDialog(owner, detail::ToQString(title), detail::ToQString(folder));
    // The dialog is deleted explicitly once its answer is read. The QPointer tells whether
    // something destroyed it while exec ran, and in that case nothing is read from it.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const bool saving = mode == FileDialogMode::Save;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList names;
    for (const FileFilter& filter : filters)
        names << FilterText(filter);
    dialog->setNameFilters(names);
    if (!filters.empty())
        dialog->setDefaultSuffix(detail::ToQString(filters.front().extension));
    // The default suffix follows the chosen type, so "reading" saved as
    // Markdown becomes "reading.md".
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, names, filters](const QString& name) {
        // The captured names and filters are in the same order, so a filter text's position in the
        // list is its index into filters.
        const auto index = names.indexOf(name);
        if (index >= 0)
            dialog->setDefaultSuffix(detail::ToQString(filters[static_cast<std::size_t>(index)].extension));
    });
    if (!suggestedName.empty())
        dialog->selectFile(detail::ToQString(suggestedName));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (dialog.isNull())
        return std::nullopt;
    std::optional<FileChoice> choice;
    if (accepted && !dialog->selectedFiles().isEmpty()) {
        // A selected filter text that is not in the list falls back to index 0.
        const auto index = names.indexOf(dialog->selectedNameFilter());
        choice = FileChoice{detail::ToStdString(dialog->selectedFiles().constFirst()),
                            index < 0 ? 0 : static_cast<std::size_t>(index)};
    }
    delete dialog.data();
    if (choice && saving && !filters.empty())
        return WithExtension(owner, *choice, filters);
    return choice;
}

std::string FolderOfPath(std::string_view path)
{
    return detail::ToStdString(QFileInfo(detail::ToQString(path)).absolutePath());
}

} // namespace quenlark::platform
