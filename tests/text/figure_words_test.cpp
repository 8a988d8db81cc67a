// The words a screen reader hears for the figure: what it draws, in words.
#include "text/figure_words.h"

#include "core/hexagram_tables.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

// A complete reading cast line by line, bottom first.
Reading Cast(std::array<LineValue, kLineCount> lines)
{
    Reading reading;
    for (int position = 1; position <= kLineCount; ++position)
        reading.StoreLine(position, lines[static_cast<std::size_t>(position - 1)]);
    reading.CompleteReading();
    return reading;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(FigureWords, IdleAndPartialFigures)
{
    const Reading idle;
    EXPECT_EQ(DescribeFigure(idle, Reading::kFirst, 0).name, "Hexagram figure, no line cast");

    const Reading reading = Cast({7, 8, 9, 6, 7, 8});
    EXPECT_EQ(DescribeFigure(reading, Reading::kFirst, 1).name, "1 line cast: 7");
    const FigureWords three = DescribeFigure(reading, Reading::kFirst, 3);
    EXPECT_EQ(three.name, "3 lines cast: 7, 8, 9");
    EXPECT_TRUE(Has(three.description, "3 lines cast: 7, 8, 9"));
    EXPECT_EQ(DescribeCoveredFigure(2).name, "2 lines cast, values hidden");
}

TEST(FigureWords, AWholeReadingSaysWhatTheFigureDraws)
{
    // 27, I: yang at the bottom and the top; lines 1 and 4 moving.
    const Reading reading = Cast({9, 8, 8, 6, 8, 7});
    const HexRecord& record = HexByRow(reading.hexRow(Reading::kFirst));
    ASSERT_EQ(record.number, 27);
    const FigureWords words = DescribeFigure(reading, Reading::kFirst, kLineCount);
    EXPECT_EQ(words.name, "27. I - The Corners of the Mouth (Providing Nourishment)");
    const std::string& d = words.description;
    EXPECT_TRUE(Has(d, "6 lines cast: 9, 8, 8, 6, 8, 7; moving lines 1 and 4.")) << d;
    // No constituting ruler here; two governing ones, in the legend's plural.
    EXPECT_FALSE(Has(d, "Constituting")) << d;
    EXPECT_TRUE(Has(d, "Governing rulers: lines 5 and 6 (rule by virtue of their position")) << d;
    EXPECT_TRUE(Has(d, "Above: " + TrigramSymbolAndName(TrigramTable[4]) + "; image Mountain")) << d;
    EXPECT_TRUE(Has(d, "Below: " + TrigramSymbolAndName(TrigramTable[1]) + "; image Thunder")) << d;

    // The final hexagram is drawn without moving lines.
    const FigureWords final = DescribeFigure(reading, Reading::kFinal, kLineCount);
    EXPECT_TRUE(Has(final.description, "; no moving line.")) << final.description;
}

TEST(FigureWords, OneRulerOfEachKindInTheSingular)
{
    // Every hexagram: each kind of ruler present is named with the legend's
    // number, one line in the singular.
    for (int row = 0; row < kHexagramCount; ++row) {
        Reading reading;
        int number = HexTable[static_cast<std::size_t>(row)].number;
        ASSERT_TRUE(reading.SetBrowseLines(number));
        const HexRecord& record = HexByRow(reading.hexRow(Reading::kFirst));
        const std::string d = DescribeFigure(reading, Reading::kFirst, kLineCount).description;
        for (const auto& [digits, legend] : {std::pair{record.constitutingRulers, &kConstitutingRuler},
                                             std::pair{record.governingRulers, &kGoverningRuler}}) {
            if (digits.empty())
                continue;
            const std::string label(digits.size() == 1 ? legend->label : legend->labels);
            const std::string lines = digits.size() == 1 ? "line " : "lines ";
            EXPECT_TRUE(Has(d, label + ": " + lines + digits.front())) << number << ": " << d;
        }
    }
    EXPECT_EQ(RulerLegendText(kConstitutingRuler, 1),
              "Constituting ruler, line that gives the hexagram its characteristic meaning.");
    EXPECT_EQ(RulerLegendText(kGoverningRuler, 2),
              "Governing rulers, rule by virtue of their position and the meaning of the time.");
}

} // namespace
} // namespace quenlark
