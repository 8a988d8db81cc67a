/*
 * Tests the two display checks. StartupDisplayRefusal returns the refusal text for a screen with
 * too few colour bits or too few rows, and nothing otherwise. DisplayChangeWarnings lists one
 * warning for each poor property after the display changes. The first argument is the bits per
 * pixel and the second the screen height in pixels. Only the height is tested, never the width.
 */
#include "app/logic/display_checks.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

const std::string kColourMessage =
    "Quenlark requires at the minimum a 'high color' display. Go to the control panel, select the 'Display' "
    "applet and on the 'Settings' tab set the colors to either 'High Color' or 'True color'. After which, "
    "restart this application.";
const std::string kResolutionMessage = "Quenlark requires a minimum screen resolution of 1024 x 768";

TEST(StartupDisplayRefusal, RefusesTooFewColoursBeforeTestingTheHeight)
{
    // A height of 600 also fails here, but only the colour message comes back because colours are
    // tested first.
    EXPECT_EQ(StartupDisplayRefusal(8, 600), kColourMessage);
    EXPECT_EQ(StartupDisplayRefusal(4, 1024), kColourMessage);
}

TEST(StartupDisplayRefusal, RefusesAScreenBelow768PixelsHighWhateverItsWidth)
{
    // A 1280 x 720 screen is wide enough but too low.
    EXPECT_EQ(StartupDisplayRefusal(24, 720), kResolutionMessage);
    // 767 is one below the limit, and the next test accepts 768, so the bound is inclusive.
    EXPECT_EQ(StartupDisplayRefusal(16, 767), kResolutionMessage);
}

TEST(StartupDisplayRefusal, AcceptsHighColourScreensAtLeast768High)
{
    EXPECT_EQ(StartupDisplayRefusal(16, 768), std::nullopt);
    EXPECT_EQ(StartupDisplayRefusal(32, 1024), std::nullopt); // e.g. 800 x 1024, a portrait screen
}

TEST(DisplayChangeWarnings, WarnsOfEachPoorPropertyOnItsOwn)
{
    EXPECT_TRUE(DisplayChangeWarnings(24, 1080).empty());
    EXPECT_EQ(DisplayChangeWarnings(24, 720),
              std::vector<std::string>{"Quenlark isn't happy at this screen resolution"});
    EXPECT_EQ(DisplayChangeWarnings(8, 1080), std::vector<std::string>{"Quenlark isn't happy at with so few colors!"});
    // Unlike the startup refusal, both warnings come back together, with the resolution first.
    EXPECT_EQ(DisplayChangeWarnings(8, 600),
              (std::vector<std::string>{"Quenlark isn't happy at this screen resolution",
                                        "Quenlark isn't happy at with so few colors!"}));
}

} // namespace
} // namespace quenlark
