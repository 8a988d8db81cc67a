#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quenlark {

// The toolbar's buttons from left to right, each named by the command it gives.
enum class ToolbarCommand : int { Cast = 0, Reset, Reload, Save, Search, Browse, Options, Help, Exit };
inline constexpr int kToolbarButtonCount = 9;
inline constexpr std::array<ToolbarCommand, kToolbarButtonCount> kToolbarCommands{
    ToolbarCommand::Cast,    ToolbarCommand::Reset,  ToolbarCommand::Reload,
    ToolbarCommand::Save,    ToolbarCommand::Search, ToolbarCommand::Browse,
    ToolbarCommand::Options, ToolbarCommand::Help,   ToolbarCommand::Exit,
};

// The button's place in the toolbar, and in every table kept in toolbar order.
constexpr std::size_t ToolbarIndex(ToolbarCommand command) { return static_cast<std::size_t>(command); }

// Each toolbar button's tag, shown as its tip in the caption.
inline constexpr std::array<std::string_view, kToolbarButtonCount> kToolbarTags{
    "Cast a line",
    "Reset the program",
    "Reload a saved question",
    "Save the question",
    "Search the I Ching text",
    "Browse the hexagrams",
    "Change/review the options",
    "Read the help text",
    "Exit this program",
};

// Captions and tags of the text panel's buttons. The first six line buttons
// build their tips when the pointer enters them, so they start without a tag.
inline constexpr std::array<std::string_view, 4> kTextButtonCaptions{"Hexagram", "Judgment", "Image", "Lines"};
inline constexpr std::array<std::string_view, 4> kTextButtonTags{"Hexagram text", "Judgment text", "Image text",
                                                                 "Moving line text"};
inline constexpr std::array<std::string_view, 2> kHexButtonCaptions{"First Hexagram", "Final Hexagram"};
inline constexpr std::array<std::string_view, 2> kHexButtonTags{"Initial hexagram/situation",
                                                                "Final, resultant hexagram/situation"};
inline constexpr std::array<std::string_view, 7> kLineButtonCaptions{"Line 1", "Line 2", "Line 3",   "Line 4",
                                                                     "Line 5", "Line 6", "All Lines"};
inline constexpr std::array<std::string_view, 7> kLineButtonTags{"", "", "", "", "", "", "All lines moving text"};

} // namespace quenlark
