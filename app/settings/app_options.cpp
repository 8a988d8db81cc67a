#include "app/settings/app_options.h"

#include "core/settings_keys.h"
#include "app/settings/value_text.h"

#include <cctype>

namespace quenlark {

namespace {

std::string GetApp(SettingsStore& store, std::string_view section, std::string_view key, std::string_view fallback)
{
    return store.Get(keys::kApp, section, key, fallback);
}

bool ReadBool(SettingsStore& store, std::string_view key, bool fallback)
{
    return value_text::ToBool(GetApp(store, keys::kSectionApp, key, value_text::FromBool(fallback))).value_or(fallback);
}

void Put(SettingsStore& store, std::string_view section, std::string_view key, const std::string& value)
{
    store.Save(keys::kApp, section, key, value);
}

} // namespace

AppOptions ReadAppOptions(SettingsStore& store, int osMajorVersion)
{
    const AppOptions defaults;
    AppOptions options;
    options.Blank = ReadBool(store, keys::kBlank, defaults.Blank);
    options.Fade = ReadBool(store, keys::kFade, defaults.Fade);
    options.ToolTips = ReadBool(store, keys::kToolTips, defaults.ToolTips);
    const auto method
        = value_text::ToInt(GetApp(store, keys::kSectionApp, keys::kMethod, value_text::FromInt(defaults.Method)));
    options.Method = method && *method >= 0 && *method <= 2 ? *method : defaults.Method;
    if (osMajorVersion < 5)
        options.Fade = false;
    return options;
}

AnswerFont ReadAnswerFont(SettingsStore& store, const AnswerFont& current)
{
    using namespace value_text;
    AnswerFont font = current;
    font.name = GetApp(store, keys::kSectionApp, keys::kFontName, current.name);
    if (font.name.empty())
        font.name = current.name;
    font.size = ToFontSize(GetApp(store, keys::kSectionApp, keys::kFontSize, FromFontSize(current.size)))
                    .value_or(current.size);
    font.bold = ReadBool(store, keys::kFontBold, current.bold);
    font.italic = ReadBool(store, keys::kFontItalic, current.italic);
    font.color = ToInt(GetApp(store, keys::kSectionApp, keys::kFontColor, FromInt(current.color))).value_or(current.color);
    // Stores from before the key existed hold the default black, which was never chosen.
    font.colorChosen = ReadBool(store, keys::kFontColorChosen, false);
    return font;
}

WindowPosition ReadWindowPosition(SettingsStore& store, std::string_view section, WindowPosition fallback)
{
    using namespace value_text;
    WindowPosition position;
    position.left = ToSingle(GetApp(store, section, keys::kLeft, FromSingle(fallback.left))).value_or(fallback.left);
    position.top = ToSingle(GetApp(store, section, keys::kTop, FromSingle(fallback.top))).value_or(fallback.top);
    return position;
}

void SaveWindowPosition(SettingsStore& store, std::string_view section, WindowPosition position)
{
    Put(store, section, keys::kLeft, value_text::FromSingle(position.left));
    Put(store, section, keys::kTop, value_text::FromSingle(position.top));
}

void SaveMainSettings(SettingsStore& store, const AppOptions& options, WindowPosition position,
                      const AnswerFont& font)
{
    using namespace value_text;
    const std::string_view app = keys::kSectionApp;
    Put(store, app, keys::kBlank, FromBool(options.Blank));
    Put(store, app, keys::kFade, FromBool(options.Fade));
    Put(store, app, keys::kToolTips, FromBool(options.ToolTips));
    Put(store, app, keys::kMethod, FromInt(options.Method));
    SaveWindowPosition(store, app, position);
    Put(store, app, keys::kFontName, font.name);
    Put(store, app, keys::kFontSize, FromFontSize(font.size));
    Put(store, app, keys::kFontBold, FromBool(font.bold));
    Put(store, app, keys::kFontItalic, FromBool(font.italic));
    Put(store, app, keys::kFontColor, FromInt(font.color));
    Put(store, app, keys::kFontColorChosen, FromBool(font.colorChosen));
}

bool ApplyClearCommand(SettingsStore& store, std::string_view commandLine)
{
    const auto first = commandLine.find_first_not_of(' ');
    const auto last = commandLine.find_last_not_of(' ');
    const std::string_view word = first == std::string_view::npos ? std::string_view()
                                                                   : commandLine.substr(first, last - first + 1);
    std::string upper(word);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != "CLEAR")
        return false;
    // A missing section is no error here.
    for (const auto section : {keys::kSectionApp, keys::kSectionFind, keys::kSectionLook})
        store.DeleteSection(keys::kApp, section);
    return true;
}

} // namespace quenlark
