#pragma once

#include "ui/button/button.h"

namespace quenlark::tools {

// The states a gallery shows a button in.
enum class Pose { Up, Hovered, Down, Disabled, Focused };

inline constexpr Pose kPoses[] = {Pose::Up, Pose::Hovered, Pose::Down, Pose::Disabled, Pose::Focused};

const char* NameOf(Pose pose);

// Puts a shown button into a pose the way the user would: the pointer comes
// onto it, the left button goes down on it, it takes the focus.
void Strike(ui::cButton& button, Pose pose);

} // namespace quenlark::tools
