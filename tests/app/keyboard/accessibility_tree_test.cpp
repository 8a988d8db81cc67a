// The main window as a screen reader reads it: the toolbar, the text panel,
// the boxes and the figure, through Qt's accessibility interfaces.
#include "tests/app/reading/reading_rig.h"
#include "tests/support/headless_session.h"

#include "app/logic/main_controls.h"
#include "ui/button/button.h"
#include "ui/picture_box.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <vector>

namespace quenlark::testing {
namespace {

// Walks the tree depth first, parent before children; a null child is skipped, so one missing node
// does not end the walk.
void Collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& all)
{
    if (node == nullptr)
        return;
    all.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), all);
}

// Every node under the window, in tree order.
std::vector<QAccessibleInterface*> TreeOf(QWidget* window)
{
    std::vector<QAccessibleInterface*> all;
    Collect(QAccessible::queryAccessibleInterface(window), all);
    return all;
}

// Returns the first node in tree order whose name matches, or null if none does.
QAccessibleInterface* Named(const std::vector<QAccessibleInterface*>& tree, const QString& name)
{
    for (QAccessibleInterface* node : tree) {
        if (node->text(QAccessible::Name) == name)
            return node;
    }
    return nullptr;
}

// Passes the length explicitly because a string_view need not end in a NUL.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

class AccessibilityTree : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        // The window is loaded before Blank is set, so the option only affects what happens after
        // loading.
        rig.Load();
        rig.options.Blank = false;
    }

    QAccessibleInterface* Find(const QString& name)
    {
        // The tree is rebuilt for each lookup, so nodes created or renamed since the last call are
        // found.
        QAccessibleInterface* node = Named(TreeOf(rig.window.get()), name);
        // A missing name is reported with the name but still returns null; the toolbar loop
        // asserts on it before using it.
        EXPECT_NE(node, nullptr) << name.toStdString();
        return node;
    }

    ReadingRig rig;
};

TEST_F(AccessibilityTree, ToolbarButtonsAreNamedPushButtonsWithTheirStates)
{
    // The idle row: everything but Reset and Save.
    const std::array<bool, kToolbarButtonCount> enabled{true, false, true, false, true, true, true, true, true};
    // Each command's accessible name is its tag, and the enabled flags are indexed by
    // ToolbarIndex, so they follow the toolbar's order.
    for (const ToolbarCommand button : kToolbarCommands) {
        const QString name = FromView(kToolbarTags[ToolbarIndex(button)]);
        QAccessibleInterface* node = Find(name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->object(), rig.window->cmdTlb(button)) << name.toStdString();
        EXPECT_EQ(node->role(), QAccessible::Button) << name.toStdString();
        // An enabled button must not carry the disabled state; Reset and Save, off in the idle
        // row, must carry it.
        EXPECT_EQ(!node->state().disabled, enabled[ToolbarIndex(button)]) << name.toStdString();
        // The description names the tag and the key that presses it.
        EXPECT_TRUE(node->text(QAccessible::Description).startsWith(name + QStringLiteral(" (")))
            << node->text(QAccessible::Description).toStdString();
    }
    // The tag comes first, then the command's shortcut in parentheses, such as Ctrl+Return for
    // casting.
    EXPECT_EQ(Find(QStringLiteral("Cast a line"))->text(QAccessible::Description),
              QStringLiteral("Cast a line (Ctrl+Return)"));
    EXPECT_EQ(Find(QStringLiteral("Read the help text"))->text(QAccessible::Description),
              QStringLiteral("Read the help text (F1)"));
}

TEST_F(AccessibilityTree, BoxesWindowAndManualButtonsHaveNames)
{
    EXPECT_EQ(Find(QStringLiteral("Question"))->object(), rig.window->txtQuestion());
    EXPECT_EQ(Find(QStringLiteral("Text of the hexagram"))->object(), rig.window->txtAnswer());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(rig.window.get());
    // The top-level window reports the Window role and uses its caption as its name.
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), rig.window->windowTitle());
    const char* names[] = {"Add a six", "Add a seven", "Add an eight", "Add a nine"};
    // The names are indexed by value - 6, so a six is "Add a six" and a nine is "Add a nine".
    for (int value = 6; value <= 9; ++value)
        EXPECT_EQ(Find(QString::fromLatin1(names[value - 6]))->object(), rig.window->cmdMan(value));
    EXPECT_EQ(Find(QStringLiteral("Delete the last line"))->object(), rig.window->cmdDelete());
}

TEST_F(AccessibilityTree, PressActionOfCastCastsAndTheFigureSaysSo)
{
    // The figure is queried directly, not by name, because its name changes with each line cast.
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(rig.window->picHex());
    EXPECT_EQ(figure->role(), QAccessible::Graphic);
    EXPECT_EQ(figure->text(QAccessible::Name), QStringLiteral("Hexagram figure, no line cast"));

    // QueueCoins({9}) makes the next cast a 9, so after one press the next line is 2.
    rig.QueueCoins({9});
    QAccessibleInterface* cast = Find(QStringLiteral("Cast a line"));
    cast->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(rig.window->CurrentReading().nextLine(), 2);
    // The name counts the lines cast and lists their values.
    EXPECT_EQ(figure->text(QAccessible::Name), QStringLiteral("1 line cast: 9"));

    // Disabled, the action does nothing.
    rig.window->cmdTlb(ToolbarCommand::Cast)->SetEnabled(false);
    cast->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The disabled press leaves the next line at 2.
    EXPECT_EQ(rig.window->CurrentReading().nextLine(), 2);
}

TEST_F(AccessibilityTree, AfterAReadingTheTextPanelAndFigureTellIt)
{
    // 27, I: lines 1 and 4 moving.
    rig.CastLines({9, 8, 8, 6, 8, 7});
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(rig.window->picHex());
    EXPECT_EQ(figure->text(QAccessible::Name),
              QStringLiteral("27. I - The Corners of the Mouth (Providing Nourishment)"));
    const QString description = figure->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QStringLiteral("moving lines 1 and 4"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("Governing rulers: lines 5 and 6"))) << description.toStdString();

    const ReadingPanel& panel = rig.window->Panel();
    // Each section button is exposed as a check box whose checked and enabled states mirror the
    // panel's textValue and textEnabled.
    for (std::size_t i = 0; i < panel.textValue.size(); ++i) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(rig.window->cmdText(static_cast<int>(i)));
        EXPECT_EQ(node->role(), QAccessible::CheckBox);
        EXPECT_EQ(bool(node->state().checked), panel.textValue[i]) << i;
        EXPECT_EQ(!node->state().disabled, panel.textEnabled[i]) << i;
    }
    QAccessibleInterface* first = Find(QStringLiteral("First Hexagram"));
    EXPECT_EQ(bool(first->state().checked), panel.hexValue[0]);
    QAccessibleInterface* line4 = Find(QStringLiteral("Line 4"));
    EXPECT_EQ(!line4->state().disabled, panel.linesEnabled[3]);

    // Toggling "Final Hexagram" by its action shows the final one.
    QAccessibleInterface* final = Find(QStringLiteral("Final Hexagram"));
    // Toggling checks "Final Hexagram" and unchecks "First Hexagram", so only one of the two is
    // shown at a time.
    final->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(final->state().checked);
    EXPECT_FALSE(first->state().checked);
    // The final hexagram has no moving lines, and the figure's description says so.
    EXPECT_TRUE(figure->text(QAccessible::Description).contains(QStringLiteral("no moving line")));
}

} // namespace
} // namespace quenlark::testing
