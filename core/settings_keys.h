/*
 * Names the store's application, its three sections and the keys, so code that reads a value and
 * code that writes it address the same place.
 */
#pragma once

#include <string_view>

// Where each value lives in the settings store.
namespace quenlark::keys {

// The application part of every address below, passed as `app` to SettingsStore.
inline constexpr std::string_view kApp = "Quenlark";

// Section names; which key goes under which section is decided by the code that reads and writes
// it.
inline constexpr std::string_view kSectionApp = "App";
inline constexpr std::string_view kSectionFind = "Find";
inline constexpr std::string_view kSectionLook = "Look";

inline constexpr std::string_view kBlank = "Blank";
inline constexpr std::string_view kFade = "Fade";
inline constexpr std::string_view kToolTips = "ToolTips";
inline constexpr std::string_view kMethod = "Method";
// Left and Top hold the main window's position. The Stats keys further down hold another window's
// position and also its size.
inline constexpr std::string_view kLeft = "Left";
inline constexpr std::string_view kTop = "Top";
inline constexpr std::string_view kFontName = "FontName";
inline constexpr std::string_view kFontSize = "FontSize";
inline constexpr std::string_view kFontBold = "FontBold";
inline constexpr std::string_view kFontItalic = "FontItalic";
inline constexpr std::string_view kFontColor = "FontColor";
// Stored apart from FontColor, so a chosen colour can be told from one that was never set.
inline constexpr std::string_view kFontColorChosen = "FontColorChosen";
inline constexpr std::string_view kAnswers = "Answers";
inline constexpr std::string_view kStatsLeft = "StatsLeft";
inline constexpr std::string_view kStatsTop = "StatsTop";
inline constexpr std::string_view kStatsWidth = "StatsWidth";
inline constexpr std::string_view kStatsHeight = "StatsHeight";
// The folder the file dialogs opened last (saved readings, exported journals).
inline constexpr std::string_view kLastFolder = "LastFolder";

} // namespace quenlark::keys
