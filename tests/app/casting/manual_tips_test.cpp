#include "app/casting/manual_tips.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

TEST(ManualTips, NameTheValueAndTheNextPlace)
{
    EXPECT_EQ(ManualLineTip(6, 1), "Add a six at the begining");
    EXPECT_EQ(ManualLineTip(7, 3), "Add a seven in the third place");
    EXPECT_EQ(ManualLineTip(9, 6), "Add a nine at the top");
    EXPECT_EQ(ManualLineTip(8, 7), "Add a eight");
    EXPECT_EQ(DeleteLineTip(4), "Delete line 3");
}

} // namespace
} // namespace quenlark
