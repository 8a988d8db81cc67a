/*
 * Converts between the stored options and the options window's choice; OptionsFromChoice starts
 * from the options in force, so every field the window does not show stays as it was.
 */
#include "app/logic/options_choice.h"

namespace quenlark {

OptionsChoice ChoiceFromOptions(const AppOptions& options, bool opacityChangeable)
{
    OptionsChoice choice;
    // A stored Method such as 3 or -5 becomes kNoMethod, so no option button shows as picked.
    choice.method = options.Method >= 0 && options.Method <= OptionsChoice::kManual ? options.Method
                                                                                    : OptionsChoice::kNoMethod;
    choice.blank = options.Blank;
    choice.fade = opacityChangeable && options.Fade;
    choice.toolTips = options.ToolTips;
    return choice;
}

AppOptions OptionsFromChoice(const AppOptions& current, const OptionsChoice& choice)
{
    AppOptions options = current;
    if (choice.method != OptionsChoice::kNoMethod)
        options.Method = choice.method;
    options.Blank = choice.blank;
    options.Fade = choice.fade;
    options.ToolTips = choice.toolTips;
    return options;
}

} // namespace quenlark
