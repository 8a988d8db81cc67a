#pragma once

#include "stats/journal_stats.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenlark {

// Word counts, looked up by a view of the word without making a string of it.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};
using WordCounts = std::unordered_map<std::string, int, WordHash, std::equal_to<>>;

// Common English words that say nothing of what a question is about.
bool IsStopWord(std::string_view word);

// Counts the words of one question into `counts`: runs of letters, digits and
// apostrophes (any non-ASCII character counts as a letter), lowered in case,
// without stop words, words of one letter or plain numbers.
void CountQuestionWords(std::string_view question, WordCounts& counts);

// The `limit` most frequent words, ties in alphabetical order.
std::vector<WordCount> TopWords(const WordCounts& counts, std::size_t limit);

} // namespace quenlark
