#pragma once

#include "text/text_search.h"
#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QPointer>
#include <QShortcut>
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace quenlark {

class FindHost;

namespace ui {
class cButton;
class WindowLook;
} // namespace ui

// The text search: a string looked for in the texts of all 64 hexagrams,
// each match shown selected in the main window, and Find Next going on from
// there up to hexagram 64. Modeless: it stays open beside the main window
// until it is closed or the main window is reset.
class frmFind final : public QWidget, private ui::iSuperClass {
    Q_OBJECT

public:
    // Loads the window hidden, placed where it stood at the last exit. `host`
    // and `look` are not owned and must outlive the window.
    frmFind(FindHost& host, ui::WindowLook& look);
    // Stores the window's place.
    ~frmFind() override;

    // Opens the window for a new search, with an empty search box.
    void ShowMe();
    // Closes the window. When it has shown no match since it opened, the main
    // window is reset to idle; otherwise it keeps the hexagram found.
    void HideMe();

    // The controls and the state, for the program's tests.
    QLineEdit* txtFind() const { return txtFind_; }
    QCheckBox* chkHex() const { return chkHex_; }
    QCheckBox* chkJudgment() const { return chkJudgment_; }
    QCheckBox* chkImage() const { return chkImage_; }
    QCheckBox* chkLines() const { return chkLines_; }
    QCheckBox* chkCase() const { return chkCase_; }
    ui::cButton* cmdFind() const { return cmdFind_; }
    ui::cButton* cmdCancel() const { return cmdCancel_; }
    const SearchSpot& Spot() const { return search_.Spot(); }
    bool MatchShown() const { return shown_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void ConnectKeys();
    void PlaceControls();
    void PlaceWindow();

    void PressFind();
    void FindClick();
    SearchRequest Request(std::u16string_view what) const;
    void ShowMatch(const TextMatch& match);
    void TellNothingFound(bool continuing, const QString& what);

    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    FindHost& host_;
    ui::WindowLook& look_;
    ui::cSuperClass hook_;

    QLineEdit* txtFind_ = nullptr;
    QCheckBox* chkHex_ = nullptr;
    QCheckBox* chkJudgment_ = nullptr;
    QCheckBox* chkImage_ = nullptr;
    QCheckBox* chkLines_ = nullptr;
    QCheckBox* chkCase_ = nullptr;
    ui::cButton* cmdFind_ = nullptr;
    ui::cButton* cmdCancel_ = nullptr;
    // F3 in the main window, where the focus is after a match. It is the main
    // window's child, so this window removes it when it goes first.
    QPointer<QShortcut> findNextInMain_;

    TextSearch search_;
    bool shown_ = false;     // a match is on the main window since the window opened
    bool searching_ = false; // a press of Find is under way
};

} // namespace quenlark
