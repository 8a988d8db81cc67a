// Any texts as the stored options: reading must not fail, what it gives must be
// in range, and writing it back must read back the same.
#include "app/settings/app_options.h"
#include "app/settings/value_text.h"
#include "core/settings_keys.h"
#include "tests/fakes/memory_settings_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Aborting makes the fuzzer record the input as a crash.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace keys = quenlark::keys;
    // Each input line, split at '\n', is stored under the next of these eleven keys in turn.
    static constexpr std::string_view kKeys[] = {keys::kBlank,     keys::kFade,     keys::kToolTips, keys::kMethod,
                                                 keys::kFontName,  keys::kFontSize, keys::kFontBold, keys::kFontItalic,
                                                 keys::kFontColor, keys::kLeft,     keys::kTop};
    quenlark::testing_support::MemorySettingsStore store;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // With fewer lines than keys, the rest stay unset and are read as defaults; lines past the
    // eleventh are ignored. For "1\nx", "1" is stored under kBlank and "x" under kFade.
    for (const std::string_view key : kKeys) {
        const std::size_t end = input.find('\n');
        store.Save(keys::kApp, keys::kSectionApp, key, input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }

    const quenlark::AppOptions options = quenlark::ReadAppOptions(store, 6);
    const quenlark::AnswerFont font = quenlark::ReadAnswerFont(store, quenlark::AnswerFont{});
    const quenlark::WindowPosition position = quenlark::ReadWindowPosition(store, keys::kSectionApp, {});
    // However malformed the stored texts are, reading must clamp or replace them into these
    // ranges.
    Require(options.Method >= 0 && options.Method <= 2);
    Require(font.size >= quenlark::kMinFontPoints && font.size <= quenlark::kMaxFontPoints);
    Require(font.color >= 0 && font.color <= quenlark::kMaxColor);
    Require(!font.name.empty());

    // A fresh store holds only what SaveMainSettings writes, so reading it back tests the write
    // and read round trip alone.
    quenlark::testing_support::MemorySettingsStore written;
    Require(quenlark::SaveMainSettings(written, options, position, font));
    Require(quenlark::ReadAppOptions(written, 6) == options);
    Require(quenlark::ReadAnswerFont(written, quenlark::AnswerFont{}) == font);

    // Only when the stored Method text parses as a number must formatting it and parsing it again
    // give the same number.
    if (const auto number = quenlark::value_text::ToInt(store.Get(keys::kApp, keys::kSectionApp, keys::kMethod, "")))
        Require(quenlark::value_text::ToInt(quenlark::value_text::FromInt(*number)) == number);
    return 0;
}
