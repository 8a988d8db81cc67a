/*
 * Rewrites the input through ReplaceStoreSeparators, which may adjust the cursor position, and
 * always answers Acceptable.
 */
#include "app/main_window/question_validator.h"

#include "app/logic/question_filter.h"

namespace quenlark {

QValidator::State QuestionValidator::validate(QString& input, int& position) const
{
    std::u16string text = input.toStdU16String();
    ReplaceStoreSeparators(text, position);
    input = QString::fromStdU16String(text);
    return Acceptable;
}

} // namespace quenlark
