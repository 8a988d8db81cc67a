/*
 * Reads and writes the options, the answer font and window positions through the settings store,
 * all under kApp, converting each value with value_text. Every read hands the store the current or
 * default value as its fallback, then checks what it parsed and keeps that fallback when the text
 * is unreadable or out of range. Writes gather entries into one vector for a single SaveAll call,
 * and the clear command deletes whole sections.
 */
#include "app/settings/app_options.h"

#include "app/settings/value_text.h"
#include "core/settings_keys.h"
#include "core/trim.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace quenlark {

namespace {

std::string GetApp(SettingsStore& store, std::string_view section, std::string_view key, std::string_view fallback)
{
    return store.Get(keys::kApp, section, key, fallback);
}

bool ReadBool(SettingsStore& store, std::string_view key, bool fallback)
{
    // The fallback serves twice: as text when the key is missing, and as the bool when the stored
    // text is neither True nor False.
    return value_text::ToBool(GetApp(store, keys::kSectionApp, key, value_text::FromBool(fallback))).value_or(fallback);
}

} // namespace

AppOptions ReadAppOptions(SettingsStore& store, bool opacityChangeable)
{
    const AppOptions defaults;
    AppOptions options;
    options.Blank = ReadBool(store, keys::kBlank, defaults.Blank);
    options.Fade = ReadBool(store, keys::kFade, defaults.Fade);
    options.ToolTips = ReadBool(store, keys::kToolTips, defaults.ToolTips);
    const auto method = value_text::ToInt(
        GetApp(store, keys::kSectionApp, keys::kMethod, value_text::FromInt(defaults.Method)));
    // Example: a stored 3 or -1 parses, fails the 0..2 check, and Method keeps the default 0.
    options.Method = method && *method >= 0 && *method <= 2 ? *method : defaults.Method;
    // Checked after reading, so a stored True cannot turn fades on where opacity cannot change.
    if (!opacityChangeable)
        options.Fade = false;
    return options;
}

AnswerFont ReadAnswerFont(SettingsStore& store, const AnswerFont& current)
{
    using namespace value_text;
    AnswerFont font = current;
    font.name = GetApp(store, keys::kSectionApp, keys::kFontName, current.name);
    // An empty stored name counts as unreadable and keeps the current one.
    if (font.name.empty())
        font.name = current.name;
    // Sizes and colours outside what a font and a colour can be fall back like
    // unreadable ones, so a damaged value never comes back at every start.
    const auto size = ToFontSize(GetApp(store, keys::kSectionApp, keys::kFontSize, FromFontSize(current.size)));
    // Example: a stored 0 is already refused by ToFontSize, and a stored 500 fails the range
    // check; both give current.size.
    font.size = size && *size >= kMinFontPoints && *size <= kMaxFontPoints ? *size : current.size;
    font.bold = ReadBool(store, keys::kFontBold, current.bold);
    font.italic = ReadBool(store, keys::kFontItalic, current.italic);
    const auto color = ToInt(GetApp(store, keys::kSectionApp, keys::kFontColor, FromInt(current.color)));
    font.color = color && *color >= 0 && *color <= kMaxColor ? *color : current.color;
    // Stores from before the key existed hold the default black, which was never chosen.
    font.colorChosen = ReadBool(store, keys::kFontColorChosen, false);
    return font;
}

WindowPosition ReadWindowPosition(SettingsStore& store, std::string_view section, WindowPosition fallback)
{
    using namespace value_text;
    WindowPosition position;
    // Each coordinate falls back on its own, so a readable Left survives an unreadable Top.
    position.left = ToSingle(GetApp(store, section, keys::kLeft, FromSingle(fallback.left))).value_or(fallback.left);
    position.top = ToSingle(GetApp(store, section, keys::kTop, FromSingle(fallback.top))).value_or(fallback.top);
    return position;
}

namespace {

void AddPosition(std::vector<SettingsStore::Entry>& entries, std::string_view section, WindowPosition position)
{
    entries.push_back({section, keys::kLeft, value_text::FromSingle(position.left)});
    entries.push_back({section, keys::kTop, value_text::FromSingle(position.top)});
}

} // namespace

int StoredTwips(float stored, int fallback)
{
    // lround has no meaningful result for NaN or infinity, so those give the fallback.
    if (!std::isfinite(stored))
        return fallback;
    constexpr float kLimit = 1.0e8f;
    // Clamping to 1e8 keeps the rounded value inside int range; e.g. 3.0e9 becomes 100000000.
    return static_cast<int>(std::lround(std::clamp(stored, -kLimit, kLimit)));
}

bool SaveWindowPosition(SettingsStore& store, std::string_view section, WindowPosition position)
{
    std::vector<SettingsStore::Entry> entries;
    AddPosition(entries, section, position);
    return store.SaveAll(keys::kApp, entries);
}

bool SaveMainSettings(SettingsStore& store, const AppOptions& options, WindowPosition position, const AnswerFont& font)
{
    using namespace value_text;
    const std::string_view app = keys::kSectionApp;
    // This list and the pushes below fix the write order that the header lists.
    std::vector<SettingsStore::Entry> entries{
        {app, keys::kBlank, FromBool(options.Blank)},
        {app, keys::kFade, FromBool(options.Fade)},
        {app, keys::kToolTips, FromBool(options.ToolTips)},
        {app, keys::kMethod, FromInt(options.Method)},
    };
    AddPosition(entries, app, position);
    entries.push_back({app, keys::kFontName, font.name});
    entries.push_back({app, keys::kFontSize, FromFontSize(font.size)});
    entries.push_back({app, keys::kFontBold, FromBool(font.bold)});
    entries.push_back({app, keys::kFontItalic, FromBool(font.italic)});
    entries.push_back({app, keys::kFontColor, FromInt(font.color)});
    entries.push_back({app, keys::kFontColorChosen, FromBool(font.colorChosen)});
    return store.SaveAll(keys::kApp, entries);
}

bool ApplyClearCommand(SettingsStore& store, std::string_view commandLine)
{
    // Trimming and uppercasing let " clear " match; the unsigned char cast keeps toupper defined
    // for bytes above 127.
    std::string upper(Trim(commandLine, kSpaces));
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != "CLEAR")
        return false;
    // A missing section is no error here.
    for (const auto section : {keys::kSectionApp, keys::kSectionFind, keys::kSectionLook})
        store.DeleteSection(keys::kApp, section);
    // True whatever each DeleteSection returned, since those results are not checked.
    return true;
}

} // namespace quenlark
