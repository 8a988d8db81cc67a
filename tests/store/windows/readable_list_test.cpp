// The saved-readings list reads well under a light, a dark and a
// high-contrast desktop theme: black rows on the white tile, measured on the
// grabbed pixels.
#include "tests/store/windows/saved_readings_rig.h"
#include "tests/support/contrast.h"
#include "tests/support/headless_session.h"

#include "store/windows/saved_readings_view.h"

#include <QHeaderView>

namespace quenlark::testing {
namespace {

class ReadableList : public HeadlessWindowTest, public ::testing::WithParamInterface<NamedPalette> {};

TEST_P(ReadableList, RowsStandOutFromTheTile)
{
    const ScopedPalette theme(GetParam().palette);
    SavedReadingsRig rig{SettingsFolder()};
    rig.Store({{DateOf(1), 24, 2, "Will it rain?", "A long wet spring"},
               {DateOf(2), 1, 1, "Where next?", ""},
               {DateOf(3), 63, 64, "Should I go?", "later"}});
    int measured = 0;
    ShowLoad(rig.load, [&] {
        SavedReadingsView* list = rig.load.lv();
        list->clearSelection();
        list->setCurrentItem(nullptr);
        const QImage image = list->viewport()->grab().toImage();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            // Both numbers and the question: every row has them, and no check box.
            for (int column = 1; column <= 3; ++column) {
                const QRect cell = list->visualItemRect(list->topLevelItem(row));
                const QRect inColumn(list->header()->sectionViewportPosition(column), cell.top(),
                                     list->header()->sectionSize(column), cell.height());
                EXPECT_GE(TextContrastIn(image, inColumn.adjusted(2, 1, -2, -1)), 4.5)
                    << "row " << row << " column " << column;
                ++measured;
            }
        }
    });
    EXPECT_EQ(measured, 9);
}

INSTANTIATE_TEST_SUITE_P(Themes, ReadableList, ::testing::ValuesIn(LightDarkAndHighContrastPalettes()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quenlark::testing
