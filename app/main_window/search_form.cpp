// The text search, tied to the main window: the search reads and shows the
// main window's texts, and resets it when it closes having shown nothing.
#include "app/main_window/search_form.h"

#include "app/effects/shared_window_look.h"
#include "app/main_window/frm_main.h"
#include "app/settings/app_options.h"
#include "core/settings_keys.h"
#include "text/windows/find_host.h"
#include "text/windows/frm_find.h"

namespace quenlark {

namespace {

class MainWindowFindHost final : public FindHost {
public:
    explicit MainWindowFindHost(frmMain& main) : main_(main) {}

    QWidget* MainWindow() override { return &main_; }
    const HexText& LoadHexText(int number) override
    {
        main_.LoadHexText(number);
        return main_.CurrentHexText();
    }
    const HexText& CurrentHexText() override { return main_.CurrentHexText(); }
    void LookCallback(int number) override { main_.LookCallback(number); }
    void TextButtonClick(int index) override { main_.TextButtonClick(index); }
    void LineButtonClick(int index) override { main_.LineButtonClick(index); }
    QPlainTextEdit* txtAnswer() override { return main_.txtAnswer(); }
    void btnFree() override { main_.btnFree(); }

    platform::Point StoredPosition(platform::Point fallback) override
    {
        const WindowPosition stored = ReadWindowPosition(
            main_.Context().store, keys::kSectionFind,
            WindowPosition{static_cast<float>(fallback.x), static_cast<float>(fallback.y)});
        return platform::Point{StoredTwips(stored.left, fallback.x), StoredTwips(stored.top, fallback.y)};
    }
    void StorePosition(platform::Point twips) override
    {
        SaveWindowPosition(main_.Context().store, keys::kSectionFind,
                           WindowPosition{static_cast<float>(twips.x), static_cast<float>(twips.y)});
    }

private:
    frmMain& main_;
};

class SearchForm final : public SecondaryForm {
public:
    explicit SearchForm(frmMain& main)
        : host_(main)
        , look_(main.Context().effects, main.Context().background, main.Context().workArea)
        , window_(host_, look_)
    {
    }
    QWidget* Window() override { return &window_; }
    void ShowMe() override { window_.ShowMe(); }
    void HideMe() override { window_.HideMe(); }

private:
    // The window stores its place through the host as it goes, so the host goes after it.
    MainWindowFindHost host_;
    SharedWindowLook look_;
    frmFind window_;
};

} // namespace

std::unique_ptr<SecondaryForm> MakeSearchForm(frmMain& main) { return std::make_unique<SearchForm>(main); }

} // namespace quenlark
