#include "text/case_folding.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

namespace quenlark {
namespace {

// The table is generated from Qt; this keeps it in step with the Qt the
// program is built with.
TEST(CaseFolding, FoldsEveryCodePointAsQtDoes)
{
    int differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (FoldCase(c) != QChar::toCaseFolded(c) && ++differences <= 10)
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c);
    }
    EXPECT_EQ(differences, 0);
}

TEST(CaseFolding, TextFoldsLikeQtsCaseInsensitiveComparison)
{
    // Latin-1, Greek final sigma, Cyrillic, a Deseret pair (outside the BMP).
    const QString text = QStringLiteral("T\u00CATE \u00B5 \u03A3\u03C2 \u0416 \U00010400 x");
    const std::u16string folded = FoldCase(text.toStdU16String());
    EXPECT_EQ(folded, text.toCaseFolded().toStdU16String());
    EXPECT_EQ(QString::fromStdU16String(folded).compare(text, Qt::CaseInsensitive), 0);
}

TEST(CaseFolding, ALoneSurrogateStaysAsItIs)
{
    const std::u16string text{u'A', char16_t(0xD800), u'B', char16_t(0xDC00)};
    EXPECT_EQ(FoldCase(text), (std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)}));
}

} // namespace
} // namespace quenlark
