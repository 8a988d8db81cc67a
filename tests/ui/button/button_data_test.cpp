/*
 * Covers the saving and loading of button properties as ControlData key/value text.
 * ReadButtonProperties fills ButtonProperties from the data, using the container font and fixed
 * defaults for anything missing or unreadable; WriteButtonProperties writes only the values that
 * differ from their defaults, and reading the written data gives back the same properties. Keys
 * match without regard to case, fonts pass through FontText and ParseFont, and the property table
 * ties each ButtonProperty to its storage key and its change name.
 */
#include "ui/button/button_data.h"
#include "ui/button/button_property_table.h"
#include "ui/button/control_data.h"
#include "ui/button/property_text.h"

#include <gtest/gtest.h>

namespace quenlark::ui::button {
namespace {

// The font used as the container's in every read and write, so it is also the default font.
ButtonFont ContainerFont()
{
    ButtonFont f;
    f.name = "Tahoma";
    f.SetSize(8.25);
    return f;
}

ControlData Written(const ButtonProperties& p)
{
    ControlData data;
    WriteButtonProperties(p, ContainerFont(), data);
    return data;
}

// With nothing stored every property takes its default; the hover colours equal the plain colours
// and the font is the container's.
TEST(ButtonData, EmptyDataGivesTheDefaults)
{
    const ButtonProperties p = ReadButtonProperties(ControlData{}, ContainerFont());
    EXPECT_EQ(p.backcolor, 0x8000000Fu);
    EXPECT_EQ(p.backOver, 0x8000000Fu);
    EXPECT_EQ(p.foreColor, 0x80000012u);
    EXPECT_EQ(p.foreOver, 0x80000012u);
    EXPECT_EQ(p.maskColor, 12632256u);
    EXPECT_EQ(p.buttonType, 2);
    EXPECT_EQ(p.caption, "");
    EXPECT_TRUE(p.enabled);
    EXPECT_EQ(p.font, ContainerFont());
    EXPECT_EQ(p.colorScheme, 1);
    EXPECT_TRUE(p.showFocusRect);
    EXPECT_TRUE(p.useMaskColor);
    EXPECT_FALSE(p.useGreyscale);
    EXPECT_FALSE(p.pictureNormal.present);
    EXPECT_FALSE(p.checkBoxBehaviour);
    EXPECT_FALSE(p.value);
    // The arrow: HandPointer, false, settles the pointer last.
    EXPECT_EQ(p.mousePointer, kPointerArrow);
}

// Keys in lower or mixed case are still found, and "False" reads as a boolean.
TEST(ButtonData, KeysCompareWithoutRegardToCase)
{
    const ControlData data{{"btype", "3"}, {"Tx", "&OK"}, {"BCOL", "16777215"}, {"umcol", "False"}};
    const ButtonProperties p = ReadButtonProperties(data, ContainerFont());
    EXPECT_EQ(p.buttonType, 3);
    EXPECT_EQ(p.caption, "&OK");
    EXPECT_EQ(p.backcolor, 0xFFFFFFu);
    EXPECT_FALSE(p.useMaskColor);
}

TEST(ButtonData, HoverColoursDefaultToTheColoursRead)
{
    const ButtonProperties p = ReadButtonProperties(ControlData{{"bcol", "255"}, {"fcol", "65280"}}, ContainerFont());
    EXPECT_EQ(p.backOver, 255u);
    EXPECT_EQ(p.foreOver, 65280u);
}

// The empty check is made with mousePointer at kPointerDefault instead of the kPointerArrow that
// reading gave. The changed entries come out in the order checked here, since the vectors are
// compared element by element.
TEST(ButtonData, OnlyChangedPropertiesAreWritten)
{
    ButtonProperties p = ReadButtonProperties(ControlData{}, ContainerFont());
    p.mousePointer = kPointerDefault;
    EXPECT_TRUE(Written(p).Entries().empty());

    p.buttonType = 9;
    p.caption = "Go";
    p.colorScheme = 2;
    p.pictureNormal = PictureRef::Named("TLB_0");
    const ControlData data = Written(p);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"BTYPE", "9"}, {"TX", "Go"}, {"COLTYPE", "2"}, {"PICN", "TLB_0"}};
    EXPECT_EQ(data.Entries(), expected);
}

// backcolor is written because it differs from its default, and backOver, equal to backcolor, is
// left out; a reader then takes it from BCOL.
TEST(ButtonData, BackOverIsOmittedOnlyWhenEqualToBackcolor)
{
    ButtonProperties p;
    p.backcolor = 0xFFFFFF;
    p.backOver = 0xFFFFFF;
    ControlData data = Written(p);
    EXPECT_TRUE(data.Contains("BCOL"));
    EXPECT_FALSE(data.Contains("BCOLO"));

    // Equal to the nominal default, but not to Backcolor: it must be kept.
    p.backOver = kSystemButtonFace;
    data = Written(p);
    ASSERT_TRUE(data.Contains("BCOLO"));
    EXPECT_EQ(ReadButtonProperties(data, ContainerFont()).backOver, kSystemButtonFace);
}

// Every field is set away from its default, so each must be written and read back for the equality
// to hold.
TEST(ButtonData, EveryPropertySurvivesARoundTrip)
{
    ButtonProperties p;
    p.backcolor = 0x00ABCDEF;
    p.backOver = 0x00123456;
    p.foreColor = 0x80000008;
    p.foreOver = 0x00FF0000;
    p.maskColor = 0x00FF00FF;
    p.buttonType = 14;
    p.caption = "Fish && &Chips";
    p.enabled = false;
    p.font.name = "Verdana";
    p.font.SetSize(9.75);
    p.font.SetBold(true);
    p.font.italic = true;
    p.colorScheme = 4;
    p.showFocusRect = false;
    p.handPointer = true;
    p.mousePointer = kPointerCustom;
    p.mouseIcon = PictureRef::Named("HAND");
    p.softBevel = true;
    p.pictureNormal = PictureRef::Named("TLB_1");
    p.pictureOver = PictureRef::Named("TLB_2");
    p.picturePosition = 3;
    p.useMaskColor = false;
    p.useGreyscale = true;
    p.specialEffect = 2;
    p.checkBoxBehaviour = true;
    p.value = true;
    EXPECT_EQ(ReadButtonProperties(Written(p), ContainerFont()), p);
}

// MPTR 11 alone reads as the arrow because HandPointer, absent and so false, is applied after it;
// with HAND True the pointer becomes custom.
TEST(ButtonData, HandPointerDecidesThePointerLast)
{
    EXPECT_EQ(ReadButtonProperties(ControlData{{"MPTR", "11"}}, ContainerFont()).mousePointer, kPointerArrow);
    EXPECT_EQ(ReadButtonProperties(ControlData{{"MPTR", "11"}, {"HAND", "True"}}, ContainerFont()).mousePointer,
              kPointerCustom);
}

// Each bad text falls back to its default: words where numbers belong, a font with an unreadable
// size, and a number too large for the field.
TEST(ButtonData, UnreadableValuesFallBackToTheDefault)
{
    const ControlData data{
        {"BTYPE", "three"}, {"ENAB", "maybe"}, {"BCOL", "12x"}, {"FONT", "Tahoma;big"}, {"PICPOS", "99999999999"}};
    const ButtonProperties p = ReadButtonProperties(data, ContainerFont());
    EXPECT_EQ(p.buttonType, 2);
    EXPECT_TRUE(p.enabled);
    EXPECT_EQ(p.backcolor, kSystemButtonFace);
    EXPECT_EQ(p.font, ContainerFont());
    EXPECT_EQ(p.picturePosition, 0);
}

// "-2147483633" is 0x8000000F read as signed 32-bit and "2147483663" is the same bits read
// unsigned; 4294967296 is 2^32, outside both ranges, so the default is used.
TEST(ButtonData, ColoursReadSignedOrUnsigned)
{
    EXPECT_EQ(ReadButtonProperties(ControlData{{"BCOL", "-2147483633"}}, ContainerFont()).backcolor, 0x8000000Fu);
    EXPECT_EQ(ReadButtonProperties(ControlData{{"BCOL", "2147483663"}}, ContainerFont()).backcolor, 0x8000000Fu);
    EXPECT_EQ(ReadButtonProperties(ControlData{{"BCOL", "4294967296"}}, ContainerFont()).backcolor, kSystemButtonFace);
}

// Writing the default value removes the key whatever its case; two later writes under different
// cases leave one entry holding the last value.
TEST(ControlData, WritingTheDefaultRemovesTheKey)
{
    ControlData data{{"btype", "9"}};
    data.WriteInteger("BTYPE", 2, 2);
    EXPECT_FALSE(data.Contains("btype"));
    data.WriteInteger("BTYPE", 3, 2);
    data.WriteInteger("btype", 4, 2);
    EXPECT_EQ(data.Entries().size(), 1u);
    EXPECT_EQ(data.ReadInteger("Btype", 0), 4);
}

// A font is written as name;size followed by optional bold, underline and charset=N parts; a size
// of 0 or an empty name parses to nothing.
TEST(PropertyText, FontsReadWhatTheyWrite)
{
    ButtonFont f;
    f.name = "Small Fonts";
    f.SetSize(7);
    EXPECT_EQ(FontText(f), "Small Fonts;7");
    f.SetBold(true);
    f.underline = true;
    f.charset = 2;
    EXPECT_EQ(FontText(f), "Small Fonts;7;bold;underline;charset=2");
    EXPECT_EQ(ParseFont(FontText(f)), f);
    f.weight = 600;
    EXPECT_EQ(ParseFont(FontText(f)), f);
    EXPECT_EQ(ParseFont("Arial;0"), std::nullopt);
    EXPECT_EQ(ParseFont(";8"), std::nullopt);
}

// SetSize rounds to four decimals, so 8.123456 becomes 8.1235, and WholePoints rounds halves to
// even: 8.5 gives 8 and 9.5 gives 10.
TEST(ButtonFont, SizeKeepsFourDecimalsAndReadsAsWholePointsHalvesToEven)
{
    ButtonFont f;
    f.SetSize(8.123456);
    EXPECT_DOUBLE_EQ(f.size, 8.1235);
    f.SetSize(8.5);
    EXPECT_EQ(f.WholePoints(), 8);
    f.SetSize(9.5);
    EXPECT_EQ(f.WholePoints(), 10);
}

// A property's id is its index in the table. PictureOver is stored under PICH but reported as
// PICO, and Version has an empty key, so it is never saved.
TEST(ButtonPropertyTable, ListsThePropertiesInDeclarationOrder)
{
    const auto& table = ButtonPropertyTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(table[i].id), i) << table[i].name;
    EXPECT_EQ(InfoOf(ButtonProperty::PictureOver).key, "PICH");
    EXPECT_EQ(InfoOf(ButtonProperty::PictureOver).changeName, "PICO");
    EXPECT_EQ(InfoOf(ButtonProperty::Version).key, "");
}

} // namespace
} // namespace quenlark::ui::button
