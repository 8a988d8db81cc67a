/*
 * Splits question text into words, keeps a running count of those worth showing, and picks the
 * most frequent. CountQuestionWords builds each word byte by byte and hands it to CountWord at
 * every break and once more at the end. CountWord filters the word and adds it to the caller's
 * WordCounts map, which TopWords later reads without changing.
 */
#include "stats/question_words.h"

#include "core/trim.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace quenlark {

namespace {

constexpr std::array<std::string_view, 150> kStopWords = {
    "a",         "about",     "above",      "after",      "again",  "against", "all",      "am",      "an",
    "and",       "any",       "are",        "aren't",     "as",     "at",      "be",       "because", "been",
    "before",    "being",     "below",      "between",    "both",   "but",     "by",       "can",     "can't",
    "cannot",    "could",     "couldn't",   "did",        "didn't", "do",      "does",     "doesn't", "doing",
    "don't",     "down",      "during",     "each",       "few",    "for",     "from",     "further", "had",
    "has",       "have",      "having",     "he",         "her",    "here",    "hers",     "herself", "him",
    "himself",   "his",       "how",        "i",          "i'm",    "if",      "in",       "into",    "is",
    "isn't",     "it",        "it's",       "its",        "itself", "just",    "let",      "me",      "might",
    "more",      "most",      "must",       "my",         "myself", "no",      "nor",      "not",     "now",
    "of",        "off",       "on",         "once",       "only",   "or",      "other",    "ought",   "our",
    "ours",      "ourselves", "out",        "over",       "own",    "same",    "shall",    "she",     "should",
    "shouldn't", "so",        "some",       "such",       "than",   "that",    "that's",   "the",     "their",
    "theirs",    "them",      "themselves", "then",       "there",  "these",   "they",     "this",    "those",
    "through",   "to",        "too",        "under",      "until",  "up",      "upon",     "very",    "was",
    "we",        "were",      "what",       "what's",     "when",   "where",   "which",    "while",   "who",
    "whom",      "why",       "will",       "with",       "won't",  "would",   "wouldn't", "you",     "you're",
    "your",      "yours",     "yourself",   "yourselves", "i'll",   "i've",
};

// Bytes from 0x80 up are kept as word bytes, so a multi-byte UTF-8 character is never split in the
// middle.
bool IsWordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' || c >= 0x80;
}

// The typographic apostrophe U+2019 is the plain one in a word.
constexpr std::string_view kRightQuote = "\xE2\x80\x99";

// Apostrophes at either end are quoting, not part of the word: "'hope'" counts as "hope". `word`
// is cleared in every case so the next word starts empty.
void CountWord(std::string& word, WordCounts& counts)
{
    const std::string_view trimmed = Trim(word, "'");
    if (trimmed.empty()) {
        word.clear();
        return;
    }
    const bool number = std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (trimmed.size() >= 2 && !number && !IsStopWord(trimmed)) {
        // Looks up by view through the transparent hash, so a string is only made for a word not
        // counted yet.
        if (const auto known = counts.find(trimmed); known != counts.end())
            ++known->second;
        else
            counts.emplace(std::string(trimmed), 1);
    }
    word.clear();
}

} // namespace

bool IsStopWord(std::string_view word)
{
    // Asked once for every word of every question: a hash and one comparison.
    static const std::unordered_set<std::string_view> stopWords(kStopWords.begin(), kStopWords.end());
    return stopWords.contains(word);
}

void CountQuestionWords(std::string_view question, WordCounts& counts)
{
    std::string word;
    for (std::size_t i = 0; i < question.size(); ++i) {
        // Checked before IsWordByte, which would otherwise keep the three bytes as they are.
        // Turning them into a plain apostrophe lets "don’t" meet the stop word "don't".
        if (question[i] == kRightQuote[0] && question.substr(i, kRightQuote.size()) == kRightQuote) {
            word += '\'';
            i += kRightQuote.size() - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(question[i]);
        if (IsWordByte(c))
            word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        else
            CountWord(word, counts);
    }
    // The last word has no break after it and would otherwise be lost.
    CountWord(word, counts);
}

std::vector<WordCount> TopWords(const WordCounts& counts, std::size_t limit)
{
    std::vector<WordCount> words;
    words.reserve(counts.size());
    for (const auto& [word, count] : counts)
        words.push_back({word, count});
    // Higher count first, then alphabetical order: {move 5, love 3, work 3} with limit 2 gives
    // move, love.
    const auto byFrequency = [](const WordCount& a, const WordCount& b) {
        return a.count != b.count ? a.count > b.count : a.word < b.word;
    };
    const std::size_t kept = std::min(limit, words.size());
    // Only the first `kept` places are sorted; resize then cuts off the rest.
    std::partial_sort(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(kept), words.end(), byFrequency);
    words.resize(kept);
    return words;
}

} // namespace quenlark
