#pragma once

#include <QValidator>

namespace quenlark {

// Keeps the question box free of the two characters the saved-readings store
// uses as separators, whether they are typed, pasted or dropped in: each is
// replaced by its stand-in.
class QuestionValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace quenlark
