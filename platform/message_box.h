#pragma once

#include "platform/window_types.h"

#include <string_view>

namespace quenlark::platform {

enum class MessageIcon { None = 0, Error = 16, Question = 32, Warning = 48, Information = 64 };
enum class MessageButtons { Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MessageResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// A modal message box over `owner` (or the application). An empty title shows
// the application's name. Closing the box without a button answers Cancel, or
// No where there is no Cancel, or Ok where there is only Ok.
MessageResult ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon);

} // namespace quenlark::platform
