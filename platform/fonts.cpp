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

// The faces the designs name, as asked of Qt. Few are installed on a Linux
// desktop, and fontconfig's search for what stands in for a missing one is
// slow; it is made once per face, on a worker thread while the start goes on.
constexpr std::string_view kDesignFaces[] = {"Tahoma", "Verdana", "DejaVu Sans Condensed", "Wingdings", "Webdings"};

// A missing face and the installed family Qt settles on for it.
using FaceTable = std::vector<std::pair<QString, QString>>;

FaceTable FindStandIns()
{
    FaceTable table;
    for (const std::string_view face : kDesignFaces) {
        const QString name = detail::ToQString(face);
        if (QFontDatabase::hasFamily(name))
            continue;
        const QString standIn = QFontInfo(QFont(name)).family();
        if (!standIn.isEmpty() && standIn != name)
            table.emplace_back(name, standIn);
    }
    return table;
}

std::mutex g_faceTableMutex;
std::future<FaceTable> g_faceSearch;
bool g_faceTableApplied = false;

// Qt's substitution table then answers every later request for a face at
// once. Applied on the thread that draws, the first time a face is asked for.
void ApplyFaceTable()
{
    const std::lock_guard lock(g_faceTableMutex);
    if (g_faceTableApplied)
        return;
    g_faceTableApplied = true;
    const FaceTable table = g_faceSearch.valid() ? g_faceSearch.get() : FindStandIns();
    for (const auto& [face, standIn] : table)
        QFont::insertSubstitution(face, standIn);
}

} // namespace

void PrepareFaceTable()
{
    const std::lock_guard lock(g_faceTableMutex);
    if (!g_faceTableApplied && !g_faceSearch.valid())
        g_faceSearch = std::async(std::launch::async, FindStandIns);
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
