/*
 * Reads facts about files through QFileInfo, and formats times and numbers with the default
 * QLocale.
 */
#include "platform/program_file.h"

#include "platform/qt_convert.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace quenlark::platform {

std::string ProgramFilePath() { return detail::ToStdString(QCoreApplication::applicationFilePath()); }

std::optional<FileStamp> ReadFileStamp(const std::string& path)
{
    const QFileInfo file(detail::ToQString(path));
    // A missing file, or one without a valid modification time, gives no stamp.
    if (!file.exists())
        return std::nullopt;
    const QDateTime modified = file.lastModified();
    if (!modified.isValid())
        return std::nullopt;
    // Milliseconds since the epoch carry the time across from QDateTime to the system clock.
    return FileStamp{std::chrono::system_clock::time_point(std::chrono::milliseconds(modified.toMSecsSinceEpoch())),
                     file.size()};
}

std::string FormatLongDateTime(std::chrono::system_clock::time_point when)
{
    // The time point is truncated to milliseconds and shown in local time.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms);
    const QLocale locale;
    return detail::ToStdString(locale.toString(local.date(), QLocale::LongFormat) + QLatin1Char(' ')
                               + locale.toString(local.time(), QLocale::LongFormat));
}

std::string FormatGroupedNumber(std::int64_t number)
{
    // The C locale omits the separators by default; the report always wants them.
    QLocale locale;
    // Only the omit flag is cleared, so the locale's other number options stay. In an English
    // locale, 1234567 becomes "1,234,567".
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return detail::ToStdString(locale.toString(static_cast<qlonglong>(number)));
}

} // namespace quenlark::platform
