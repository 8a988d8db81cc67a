#include "platform/fonts.h"

#include "platform/qt_convert.h"
#include "platform/symbol_glyphs.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quenlark::platform {

namespace {

int g_liveFonts = 0;

// Windows' default for a height of 0 is about 10 points.
constexpr int kDefaultPixelSize = 13;

bool SameFace(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

FaceStandIns SearchFaceStandIns()
{
    FaceStandIns table;
    for (const std::string_view face : kDesignFaces) {
        const QString name = detail::ToQString(face);
        if (QFontDatabase::hasFamily(name))
            continue;
        const QString standIn = QFontInfo(QFont(name)).family();
        if (!standIn.isEmpty() && standIn != name)
            table.push_back({std::string(face), detail::ToStdString(standIn)});
    }
    return table;
}

namespace {

std::mutex g_faceTableMutex;
std::optional<FaceStandIns> g_givenTable;
std::future<FaceStandIns> g_faceSearch;
bool g_faceTableApplied = false;

// Qt's substitution table then answers every later request for a face at
// once. Applied on the thread that draws, the first time a face is asked for.
void ApplyFaceTable()
{
    const std::lock_guard lock(g_faceTableMutex);
    if (g_faceTableApplied)
        return;
    g_faceTableApplied = true;
    const FaceStandIns table = g_givenTable ? *g_givenTable
        : g_faceSearch.valid()              ? g_faceSearch.get()
                                            : SearchFaceStandIns();
    for (const auto& [face, standIn] : table)
        QFont::insertSubstitution(detail::ToQString(face), detail::ToQString(standIn));
}

} // namespace

void UseFaceStandIns(FaceStandIns table)
{
    const std::lock_guard lock(g_faceTableMutex);
    if (!g_faceTableApplied)
        g_givenTable = std::move(table);
}

void PrepareFaceTable()
{
    const std::lock_guard lock(g_faceTableMutex);
    if (g_faceTableApplied || g_faceSearch.valid())
        return;
    // With the table given, only Qt's list of the installed fonts is left to
    // read, which the first font would wait for; it is read here all the same.
    g_faceSearch = g_givenTable ? std::async(std::launch::async,
                                             [] {
                                                 QFontDatabase::hasFamily(QString());
                                                 return FaceStandIns();
                                             })
                                : std::async(std::launch::async, SearchFaceStandIns);
}

std::string_view InstalledFaceFor(std::string_view faceName)
{
    ApplyFaceTable();
    // The old bitmap faces are narrow; DejaVu Sans in their place overflows the
    // cells that were measured for them, its condensed cut does not.
    for (const std::string_view narrow : {"MS Sans Serif", "Small Fonts"})
        if (SameFace(faceName, narrow))
            return "DejaVu Sans Condensed";
    return faceName;
}

void LogFontRecord::SetFaceName(std::string_view name)
{
    faceName.fill('\0');
    const std::size_t count = std::min(name.size(), faceName.size() - 1);
    std::memcpy(faceName.data(), name.data(), count);
}

std::string_view LogFontRecord::FaceName() const
{
    return std::string_view(faceName.data(), strnlen(faceName.data(), faceName.size()));
}

Font::Font(const LogFontRecord& record)
    : record_(record), symbolFace_(platform::IsSymbolFace(record.FaceName())), font_(std::make_unique<QFont>())
{
    QFont& font = *font_;
    font.setFamily(detail::ToQString(InstalledFaceFor(record.FaceName())));
    font.setPixelSize(record.height == 0 ? kDefaultPixelSize : std::max(1, std::abs(record.height)));
    // Symbol faces come in one weight; asking for a light one makes fontconfig
    // pick a light text face whose glyphs for the marks differ.
    const int weight = record.weight == 0 || symbolFace_ ? FW_NORMAL : std::clamp(record.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    font.setStrikeOut(record.strikeOut != 0);
    font.setKerning(false);
    const bool antialias = record.quality == ANTIALIASED_QUALITY || record.quality == CLEARTYPE_QUALITY
        || record.quality == CLEARTYPE_QUALITY + 1;
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    ++g_liveFonts;
}

Font::~Font() { --g_liveFonts; }

std::string Font::ResolvedFamily() const { return detail::ToStdString(QFontInfo(*font_).family()); }

int Font::LiveCount() { return g_liveFonts; }

std::unique_ptr<Font> CreateFontIndirect(const LogFontRecord& record)
{
    return std::unique_ptr<Font>(new Font(record));
}

} // namespace quenlark::platform
