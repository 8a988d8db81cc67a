// Quenlark's entry point for now: it opens the settings store, honours the
// CLEAR command, reads the options and runs the counter's life, and shows a
// plain window until the real main window takes its place.
#include "app/settings/app_options.h"
#include "core/counter.h"
#include "platform/message_box.h"
#include "platform/settings/sqlite_settings_store.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quenlark::SqliteSettingsStore store(quenlark::SqliteSettingsStore::DefaultPath());
    if (!store.isOpen())
        quenlark::platform::ShowMessageBox({}, store.error(), "Quenlark", quenlark::platform::MessageButtons::Ok,
                                           quenlark::platform::MessageIcon::Warning);

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    quenlark::ApplyClearCommand(store, arguments.join(QLatin1Char(' ')).toStdString());
    const quenlark::AppOptions options = quenlark::ReadAppOptions(store, 5);
    const quenlark::AnswerFont font = quenlark::ReadAnswerFont(store, quenlark::AnswerFont{});

    quenlark::LibraryCounter counter;
    QLabel window(QStringLiteral("The Quenlark main window is being built.\n"
                                 "Settings are read from and written to\n%1")
                      .arg(QString::fromStdString(store.path().string())));
    window.setWindowTitle(QStringLiteral("Quenlark"));
    window.setMargin(24);
    counter.Start();
    window.show();
    const int result = QApplication::exec();
    counter.End();

    const QPoint position = window.pos();
    quenlark::SaveMainSettings(store, options,
                               {static_cast<float>(position.x() * 15), static_cast<float>(position.y() * 15)}, font);
    return result;
}
