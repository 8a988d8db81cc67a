#pragma once

#include <QObject>

#include <optional>
#include <string>

class QAction;
class QMenu;

namespace quenlark {

class frmMain;
struct ReadingReport;

// How a reading leaves the program: Copy Reading (Ctrl+Shift+C), Save
// Reading As... (Ctrl+Shift+S) and Print Reading... (Ctrl+P), on the main
// window's keys and in the context menus of the figure and the answer box.
// They are enabled exactly while a complete reading or a browsed hexagram is
// on display.
class ReadingActions final : public QObject {
    Q_OBJECT

public:
    explicit ReadingActions(frmMain& main);
    ~ReadingActions() override;

    // Follows what the main window shows now.
    void Refresh();

    void CopyReading();
    void SaveReadingAs();
    void PrintReading();

    enum class FileKind { Pdf, Markdown, Text };
    // Writes the report on display to `path` whole; the reason when it could not.
    std::optional<std::string> SaveReadingTo(const std::string& path, FileKind kind);

    QAction* copyAction() const { return copy_; }
    QAction* saveAction() const { return save_; }
    QAction* printAction() const { return print_; }

private:
    void ShowFigureMenu(const QPoint& at);
    void ShowAnswerMenu(const QPoint& at);
    void AddEntries(QMenu& menu) const;

    frmMain& main_;
    QAction* copy_ = nullptr;
    QAction* save_ = nullptr;
    QAction* print_ = nullptr;
};

} // namespace quenlark
