#pragma once

#include "app/effects/background_picture.h"
#include "app/effects/shared_window_look.h"
#include "app/effects/window_effects.h"
#include "app/settings/app_options.h"
#include "platform/settings/sqlite_settings_store.h"
#include "store/saved_readings.h"
#include "store/windows/frm_comment.h"
#include "store/windows/frm_load.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark::testing {

// The comment dialog and the saved-readings window as the program loads
// them, owned by a stand-in main window captioned " Quenlark", over a store
// of the test's choosing, Fade off, on a 1280 x 1024 work area.
struct SavedReadingsRig {
    // A real store in `folder`.
    explicit SavedReadingsRig(const std::filesystem::path& folder);
    // Any other store (one that refuses writes, say); not owned.
    explicit SavedReadingsRig(SettingsStore& other);
    ~SavedReadingsRig();

    // The stored value of "Answers", or "<absent>".
    std::string Stored() const;
    void Store(std::string_view value);
    void Store(const std::vector<SavedReading>& readings) { Store(FormatAnswers(readings)); }

    std::unique_ptr<SqliteSettingsStore> ownStore;
    SettingsStore& store;
    QWidget main;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    SharedWindowLook look;
    frmComment comment;
    frmLoad load;
};

// What ShowMe of the saved-readings window gave.
struct Choice {
    bool chosen = false;
    std::string question = "-";
    std::string first = "-";
    std::string final = "-";
};

// Runs ShowMe; `whileOpen` runs once the window waits, and Cancel is pressed
// after it (harmless when the steps closed the window already), so a failed
// step never leaves the test waiting.
Choice ShowLoad(frmLoad& window, const std::function<void()>& whileOpen);

// The same for the comment dialog: `whileOpen` runs once it shows, then Cancel.
bool ShowComment(frmComment& dialog, bool add, std::string_view text, const std::function<void()>& whileOpen);

// Arranges for `steps` to run inside the comment dialog that the next action
// opens, followed by Cancel.
void WhenCommentOpens(frmComment& dialog, std::function<void()> steps);

// A readable date for reading number `n` of a test, one second apart.
std::string DateOf(int n);

} // namespace quenlark::testing
