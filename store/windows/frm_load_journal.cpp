// The journal as a file of its own: exporting every saved reading, and
// importing the readings of such a file into the store.
#include "store/windows/frm_load.h"

#include "platform/message_box.h"
#include "report/whole_file.h"
#include "store/saved_readings.h"
#include "store/windows/remembered_folder.h"

namespace quenlark {

namespace {

// In the order of JournalFormat.
const std::vector<platform::FileFilter> kJournalFilters{{"Journal in JSON", "json"}, {"Journal in CSV", "csv"}};

// Words the count for a message: 1 gives "1 reading", 0 or 3 give "0 readings" or "3 readings".
std::string Readings(std::size_t count) { return std::to_string(count) + (count == 1 ? " reading" : " readings"); }

} // namespace

std::optional<std::string> frmLoad::ExportJournalTo(const std::string& path, JournalFormat format)
{
    // Exports every reading ReadAnswers returns from the store; the returned text is an error
    // message, and no value means the file was written.
    return WriteWholeFile(path, ExportJournal(ReadAnswers(store_), format));
}

JournalImport frmLoad::ImportJournalFrom(const std::string& path)
{
    const FileContent content = ReadWholeFile(path);
    // A file that cannot be read counts as no journal: nothing is added, both counts are zero, and
    // the read error is the message. The store is not touched.
    if (!content.error.empty())
        return {JournalImport::Status::NotAJournal, 0, 0, {}, content.error};
    JournalImport result = ImportJournal(store_, content.bytes);
    // What the list shows comes from the store, sorted as at opening.
    if (result.added > 0)
        FillFromStore();
    return result;
}

void frmLoad::ExportJournalToFile()
{
    const auto choice = ChooseFileInLastFolder(this, store_, platform::FileDialogMode::Save, "Export Journal",
                                               kJournalFilters, "Quenlark journal");
    if (!choice)
        return;
    // The index of the filter picked in the dialog becomes the format, which only holds while
    // kJournalFilters keeps the order of JournalFormat: 0 is JSON, 1 is CSV.
    const auto format = static_cast<JournalFormat>(choice->filter);
    if (const auto error = ExportJournalTo(choice->path, format)) {
        platform::ShowMessageBox(this, "The journal could not be exported to " + choice->path + ".\n\n" + *error,
                                 "Quenlark", platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return;
    }
    // The count is read from the store again after writing, so it is what the store holds now, the
    // same set the export was made from.
    platform::ShowMessageBox(this, Readings(ReadAnswers(store_).size()) + " exported to " + choice->path + ".",
                             "Quenlark", platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

void frmLoad::ImportJournalFromFile()
{
    const auto choice = ChooseFileInLastFolder(this, store_, platform::FileDialogMode::Open, "Import Journal",
                                               kJournalFilters);
    if (!choice)
        return;
    const JournalImport result = ImportJournalFrom(choice->path);
    // Only a finished import that skipped nothing gets the information icon, even when it added no
    // readings; every other outcome shows a warning.
    const bool clean = result.status == JournalImport::Status::Done && result.skipped.empty();
    platform::ShowMessageBox(this, ImportSummary(result), "Quenlark", platform::MessageButtons::Ok,
                             clean ? platform::MessageIcon::Information : platform::MessageIcon::Warning);
}

} // namespace quenlark
