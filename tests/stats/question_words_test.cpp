/*
 * Checks how question text becomes word counts: CountQuestionWords lowercases words and adds them
 * to a caller's map, IsStopWord filters out common words, and TopWords ranks the counts.
 */
#include "stats/question_words.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

// Starts from an empty map because CountQuestionWords adds to whatever it is given.
WordCounts Count(std::string_view question)
{
    WordCounts counts;
    CountQuestionWords(question, counts);
    return counts;
}

TEST(CountQuestionWords, KeepsTheWordsThatSaySomething)
{
    using Counts = WordCounts;
    // The expected counts drop stop words, numbers and single letters, and strip quotes around a
    // word while keeping an apostrophe inside one; multibyte letters stay within their word.
    const std::pair<std::string_view, Counts> cases[] = {
        {"Should I take the new job?", {{"take", 1}, {"new", 1}, {"job", 1}}},
        {"JOB, job; Job!", {{"job", 3}}},
        {"What's next, and don\xE2\x80\x99t I know it?", {{"next", 1}, {"know", 1}}},
        {"'Moving' in 2027 or 2028?", {{"moving", 1}}},
        {"Caf\xC3\xA9 or tea: a x", {{"caf\xC3\xA9", 1}, {"tea", 1}}},
        {"partner's plans", {{"partner's", 1}, {"plans", 1}}},
        {"", {}},
        {"  ?!  ", {}},
    };
    for (const auto& [question, counts] : cases)
        EXPECT_EQ(Count(question), counts) << question;
}

TEST(IsStopWord, KnowsTheCommonWordsAndNothingElse)
{
    for (const std::string_view word : {"a", "the", "should", "yourselves", "i'm", "what's", "will"})
        EXPECT_TRUE(IsStopWord(word)) << word;
    // The check is case-sensitive, so capitalized words must be lowercased first.
    for (const std::string_view word : {"job", "love", "The", "", "move"})
        EXPECT_FALSE(IsStopWord(word)) << word;
}

TEST(TopWords, MostFrequentFirstTiesAlphabetically)
{
    const WordCounts counts = {{"move", 2}, {"job", 2}, {"zen", 5}, {"art", 1}, {"bee", 1}};
    EXPECT_EQ(TopWords(counts, 4), (std::vector<WordCount>{{"zen", 5}, {"job", 2}, {"move", 2}, {"art", 1}}));
    // With fewer counts than the limit, all of them come back.
    EXPECT_EQ(TopWords(counts, 10).size(), 5u);
    EXPECT_TRUE(TopWords({}, 10).empty());
}

} // namespace
} // namespace quenlark
