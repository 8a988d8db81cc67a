/*
 * Builds the English name and description of the cast figure from the same title, trigram and
 * ruler phrases the figure draws. DescribeFigure picks its text by how many lines are cast. With
 * none it says so; with some it lists their values bottom up. With all of them it adds the
 * hexagram title for the reading's row, the moving lines, the ruling lines from the record's digit
 * strings and the upper and lower trigrams. DescribeCoveredFigure gives only the count.
 */
#include "text/figure_words.h"

#include <vector>

namespace quenlark {

namespace {

// "1", "1 and 4", "1, 4 and 5".
std::string JoinPositions(const std::vector<int>& positions)
{
    // Only the gap before the last position uses " and "; an empty list gives an empty string.
    std::string joined;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0)
            joined += i + 1 == positions.size() ? " and " : ", ";
        joined += std::to_string(positions[i]);
    }
    return joined;
}

std::string LinesPhrase(const std::vector<int>& positions)
{
    return (positions.size() == 1 ? "line " : "lines ") + JoinPositions(positions);
}

// Each character counts as one digit, so "25" gives {2, 5}.
std::vector<int> PositionsOf(std::string_view digits)
{
    std::vector<int> positions;
    for (const char digit : digits)
        positions.push_back(digit - '0');
    return positions;
}

std::string RulersSentence(const RulerLegend& legend, std::string_view digits)
{
    const std::vector<int> positions = PositionsOf(digits);
    const bool one = positions.size() == 1;
    return std::string(one ? legend.label : legend.labels) + ": " + LinesPhrase(positions) + " ("
        + std::string(one ? legend.meaning : legend.meanings) + ").";
}

std::string TrigramSentence(std::string_view place, const TrigramRecord& trigram)
{
    return std::string(place) + ": " + TrigramSymbolAndName(trigram) + "; image " + std::string(trigram.image)
        + "; attribute " + std::string(trigram.attribute) + "; family " + std::string(trigram.family) + ".";
}

std::string CastSoFar(const Reading& reading, int which, int count)
{
    std::string words = std::to_string(count) + (count == 1 ? " line cast: " : " lines cast: ");
    for (int position = 1; position <= count; ++position) {
        if (position > 1)
            words += ", ";
        words += std::to_string(reading.line(which, position));
    }
    return words;
}

} // namespace

const RulerLegend kGoverningRuler{"Governing ruler", "Governing rulers",
                                  "rules by virtue of its position and the meaning of the time",
                                  "rule by virtue of their position and the meaning of the time"};
const RulerLegend kConstitutingRuler{"Constituting ruler", "Constituting rulers",
                                     "line that gives the hexagram its characteristic meaning",
                                     "lines that give the hexagram its characteristic meaning"};

std::string HexagramTitle(const HexRecord& record)
{
    return std::to_string(record.number) + ". " + std::string(record.romanName) + " - "
        + std::string(record.englishName);
}

std::string TrigramSymbolAndName(const TrigramRecord& trigram)
{
    return std::string(trigram.name) + ", " + std::string(trigram.englishName);
}

std::string RulerLegendText(const RulerLegend& legend, std::size_t count)
{
    const bool one = count == 1;
    return std::string(one ? legend.label : legend.labels) + ", " + std::string(one ? legend.meaning : legend.meanings)
        + ".";
}

FigureWords DescribeFigure(const Reading& reading, int which, int count)
{
    // A zero or negative count reads as nothing cast.
    if (count <= 0)
        return {"Hexagram figure, no line cast", "No line has been cast yet."};
    // Fewer than kLineCount lines are listed as raw values, with no hexagram looked up. Counts
    // above kLineCount fall through and are described as a full figure.
    if (count < kLineCount) {
        std::string cast = CastSoFar(reading, which, count);
        return {cast, cast + ", from the bottom up."};
    }

    const int row = reading.hexRow(which);
    const HexRecord& record = HexByRow(row);
    std::vector<int> moving;
    for (int position = 1; position <= kLineCount; ++position) {
        if (IsMovingValue(reading.line(which, position)))
            moving.push_back(position);
    }
    FigureWords words;
    words.name = HexagramTitle(record);
    std::string& d = words.description;
    d = words.name + ". " + CastSoFar(reading, which, kLineCount) + "; ";
    d += moving.empty() ? std::string("no moving line") : "moving " + LinesPhrase(moving);
    d += ".";
    // The constituting sentence is added only when the record names such lines; the governing
    // sentence is always added.
    if (!record.constitutingRulers.empty())
        d += " " + RulersSentence(kConstitutingRuler, record.constitutingRulers);
    d += " " + RulersSentence(kGoverningRuler, record.governingRulers);
    // The row gives both trigram indices; the upper trigram is added first, so the text reads
    // above, then below.
    d += " " + TrigramSentence("Above", TrigramTable[static_cast<std::size_t>(UpperTrigram(row))]);
    d += " " + TrigramSentence("Below", TrigramTable[static_cast<std::size_t>(LowerTrigram(row))]);
    return words;
}

FigureWords DescribeCoveredFigure(int count)
{
    // Only the count is given, because the values are covered; a count of 1 takes the singular
    // "line".
    const std::string cast = std::to_string(count) + (count == 1 ? " line cast" : " lines cast");
    return {cast + ", values hidden", cast + "; their values stay hidden until the sixth line is in."};
}

} // namespace quenlark
