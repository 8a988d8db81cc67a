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
    // Latin-1, Greek final sigma, Cyrillic, a Deseret pair (outside the BMP), a lone surrogate.
    const QString text = QStringLiteral("T\u00CATE \u00B5 \u03A3\u03C2 \u0416 \U00010400 x") + QChar(0xD800) + u'Y';
    const std::u16string folded = FoldCase(text.toStdU16String());
    ASSERT_EQ(folded.size(), static_cast<std::size_t>(text.size()));
    EXPECT_EQ(QString::fromStdU16String(folded).compare(text, Qt::CaseInsensitive), 0);
    EXPECT_EQ(folded, text.toCaseFolded().toStdU16String());
}

} // namespace
} // namespace quenlark
