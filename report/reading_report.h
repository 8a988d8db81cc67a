#pragma once

#include "core/cast_odds.h"
#include "core/line_value.h"
#include "report/reading_guidance.h"
#include "text/hex_text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quenlark {

class Reading;

// What a shown reading is, in one place, for every way it leaves the program:
// the clipboard, text, Markdown and PDF files, the printer and the command
// line. All texts are UTF-8 with LF line ends.

struct ReportTrigram {
    std::string name;        // "Li"
    std::string englishName; // "the clinging"
    std::string image;
    std::string attribute;
    std::string family;
};

struct ReportHexagram {
    int number = 0;
    std::string romanName;
    std::string englishName;
    ReportTrigram above;
    ReportTrigram below;
    std::string governingRulers;    // line positions as digits, ascending
    std::string constitutingRulers; // may be empty
    int nuclear = 0;                // numbers of the related hexagrams
    int inverse = 0;
    int opposite = 0;

    // "21. Shih Ho - Biting Through", as the figure's title reads.
    std::string Title() const;
};

struct ReportText {
    int which = 0;        // Reading::kFirst or Reading::kFinal
    int section = 0;      // 1..10
    std::string heading;  // "Judgment", "Line 3", ...
    std::string body;     // verses are the lines that begin with a blank
    bool weighed = false; // the guidance points at this text
};

struct ReadingReport {
    bool browsing = false; // one hexagram alone: no lines, question or guidance
    std::string date;
    std::string question;
    std::optional<LineMethod> method;          // unknown for a reading reloaded from the journal
    std::array<LineValue, kLineCount> lines{}; // bottom first
    std::vector<int> movingLines;              // positions, ascending
    ReportHexagram first;
    std::optional<ReportHexagram> final; // only when a line moves
    ReadingGuidance guidance;
    std::vector<ReportText> texts; // in reading order, the first hexagram's first
};

// What a reading is made of. `lines` bottom first, each 6..9.
struct ReadingFacts {
    std::array<LineValue, kLineCount> lines{};
    std::string question;
    std::string date; // as the journal writes it, "YYYY/MM/DD hh:nn:ss"
    std::optional<LineMethod> method;
};

// nullopt when a line value is not 6..9.
std::optional<ReadingReport> BuildReadingReport(const ReadingFacts& facts, const TextResourceLoader& texts);

// One hexagram browsed alone; nullopt for a number outside 1..64.
std::optional<ReadingReport> BuildBrowseReport(int number, const TextResourceLoader& texts);

// The lines of the first row of a completed reading, bottom first.
std::array<LineValue, kLineCount> CastLines(const Reading& reading);

// "Yarrow stalk odds", "Coin odds", "Manual entry"; "Not recorded" for nullopt.
std::string MethodName(std::optional<LineMethod> method);

// The six lines as text characters, the top line first, as the figure stands
// on screen; with each line's value and a mark on the moving ones unless
// browsing.
std::vector<std::string> FigureRows(const ReadingReport& report);

} // namespace quenlark
