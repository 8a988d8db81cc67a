#include "app/logic/caption_tips.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

// The caption as the main window would keep it through a run of pointer moves.
struct CaptionModel {
    bool toolTips = true;
    std::string caption = " Quenlark";

    void Enter(std::string_view tag)
    {
        if (auto next = CaptionOnEnter(toolTips, tag))
            caption = *next;
    }
    void Leave(std::string_view tag)
    {
        if (auto next = CaptionOnLeave(toolTips, caption, tag))
            caption = *next;
    }
};

TEST(CaptionTips, EnteringShowsTheTagAndLeavingRestoresThePlainCaption)
{
    CaptionModel m;
    m.Enter("Cast a line");
    EXPECT_EQ(m.caption, "Cast a line");
    m.Leave("Cast a line");
    EXPECT_EQ(m.caption, "Quenlark"); // without the leading blank of the start
}

TEST(CaptionTips, LeavingAControlWhoseTipIsNoLongerShownChangesNothing)
{
    CaptionModel m;
    m.Enter("Cast a line");
    m.Enter("Reset the program"); // the next control's enter came before this one's leave
    m.Leave("Cast a line");
    EXPECT_EQ(m.caption, "Reset the program");
    m.Leave("Reset the program");
    EXPECT_EQ(m.caption, "Quenlark");
}

TEST(CaptionTips, WithToolTipsOffTheCaptionNeverChanges)
{
    CaptionModel m;
    m.toolTips = false;
    m.Enter("Cast a line");
    EXPECT_EQ(m.caption, " Quenlark");
    m.caption = "Cast a line";
    m.Leave("Cast a line");
    EXPECT_EQ(m.caption, "Cast a line");
}

TEST(CaptionTips, AWindowWithACaptionOfItsOwnGetsThatCaptionBack)
{
    EXPECT_EQ(CaptionOnLeave(true, "Read the foreword", "Read the foreword", " Quenlark"), " Quenlark");
    EXPECT_EQ(CaptionOnLeave(true, "Read the instructions", "Read the foreword", " Quenlark"), std::nullopt);
}

} // namespace
} // namespace quenlark
