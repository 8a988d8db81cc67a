#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quenlark {

// One of the help window's buttons: five show a page, the last hides the window.
struct HelpButton {
    std::string_view caption;  // "&" marks the access key
    std::string_view tag;      // the tip shown in the caption
    std::string_view resource; // the text resource of its page; empty for Exit Help
};

inline constexpr int kHelpButtonCount = 6;
inline constexpr int kWelcomePage = 0;
inline constexpr int kContactPage = 4;
inline constexpr int kExitHelp = 5;

inline constexpr std::array<HelpButton, kHelpButtonCount> kHelpButtons{{
    {"&Welcome", "Read the welcome text", "WELCOME"},
    {"&Instructions", "Read the instructions", "INSTRCT"},
    {"&Foreword", "Read the foreword", "EXPLAIN"},
    {"I&ntroduction", "Read the introduction", "PREFACE"},
    {"&Contact", "Read the contact text", "CONTACT"},
    {"E&xit Help", "Exit the help screen", ""},
}};

// A help text as the box shows it: the resource's Windows-1252 bytes decoded,
// the NUL padding at the end dropped, and a line end appended.
std::u16string HelpText(std::string_view resourceBytes);

} // namespace quenlark
