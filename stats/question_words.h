#pragma once

#include "stats/journal_stats.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenlark {

// Common English words that say nothing of what a question is about.
bool IsStopWord(std::string_view word);

// Counts the words of one question into `counts`: runs of letters, digits and
// apostrophes (any non-ASCII character counts as a letter), lowered in case,
// without stop words, words of one letter or plain numbers.
void CountQuestionWords(std::string_view question, std::unordered_map<std::string, int>& counts);

// The `limit` most frequent words, ties in alphabetical order.
std::vector<WordCount> TopWords(const std::unordered_map<std::string, int>& counts, std::size_t limit);

} // namespace quenlark
