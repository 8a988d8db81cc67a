#pragma once

#include "store/saved_readings.h"

#include <string>

namespace quenlark {

// A reading as plain text, one field a line, for the user to keep elsewhere
// when the store cannot take it: question, date, the hexagrams by number and
// name, and the comment (its line breaks as line feeds).
std::string ReadingAsText(const SavedReading& reading);

} // namespace quenlark
