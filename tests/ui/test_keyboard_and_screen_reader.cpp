// Every function without the mouse: the shortcuts of the window's buttons, and
// the actions a screen reader finds on the spin buttons and the maker's link.
#include "fixture.h"

#include "bodies.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

// A shown, active window, as a user meets it.
class AccessTest : public MainWindowTest {
protected:
    // Makes a new window, shows it and waits until it is active, since focus and key tests depend
    // on that. The wait is checked with EXPECT because the fatal ASSERT macros need a function
    // that returns void.
    MainWindow &showWindow()
    {
        MainWindow &f = makeWindow();
        f.showFirst();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // Reads the window the fixture holds at the moment, so a test must have made one first. The
    // order is by tag, 1 to 11.
    QStringList relativeTexts() const
    {
        QStringList out;
        for (int tag = 1; tag <= 11; ++tag)
            out << ui(*mainWindow).relativeField(tag)->text();
        return out;
    }

    // The result is compared entry by entry with relativeTexts(), so the table of bodies has to be
    // in tag order. The length is passed along, so the text need not end in a null character.
    QStringList defaultRelativeTexts() const
    {
        QStringList out;
        for (const Body &body : Bodies)
            out << QString::fromLatin1(body.defaultText.data(), static_cast<qsizetype>(body.defaultText.size()));
        return out;
    }
};

const QStringList AllZero(11, QStringLiteral("0.0"));

// The Moon stepped up from zero: 0.1, and every other body through Earth.
const QStringList MoonSteppedUp{"16.2", "0.2", "0.5", "0.6", "0.1", "0.2", "1.4", "0.6", "0.5", "0.7", "0.0"};

// Gives null when the object has no accessible interface or its interface offers no actions.
QAccessibleActionInterface *actionsOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->actionInterface() : nullptr;
}

// A reader that is listening while the window is built asks for widgets'
// interfaces as they are made, and each one is kept for the widget's life.
// First in this file: the first window of the process is the one at stake.
TEST_F(AccessTest, KindsHoldWhenAReaderWatchesTheWindowBeingBuilt)
{
    // An empty handler and the active flag stand for a listening reader. Both must be in place
    // before makeWindow(), or no interface would be asked for during the building.
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    QAccessible::setActive(true);
    MainWindow &f = makeWindow();
    for (int tag = 1; tag <= 11; ++tag) {
        // The query returns the interface already kept for the widget, if there is one. A kind
        // settled too early would therefore show here as another role.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(ui(f).weightField(tag)->spinButton());
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button) << "tag " << tag;
    }
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(ui(f).makerLink());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("Kestrova"));
    // The window goes while the reader is still active, so taking it down is covered too. After
    // that the flag is cleared and the former handler put back for the tests that follow.
    mainWindow.reset();
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(previous);
}

// --- shortcuts ------------------------------------------------------------

enum class Focus { Exit, MoonWeight, EarthWeight, SunRelative, MarsRelative };

// One key press: which panels are open and where the focus is before it, and which panels, whether
// the window is shown, and whether the relative weights are back at their defaults after it.
struct Shortcut {
    const char *name;
    bool adjustShownBefore;
    bool aboutShownBefore;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool adjustShownAfter;
    bool aboutShownAfter;
    bool windowShownAfter;
    bool relativeWeightsReset;
};

class ShortcutTable : public AccessTest, public ::testing::WithParamInterface<Shortcut> {};

// Opens the panels, puts the focus in place, notes all texts, presses the key and compares. Beside
// the expected panels it checks what a shortcut must leave alone: the weights, the focused text,
// the settings file, the beeper and the error list.
TEST_P(ShortcutTable, ActsAsItsButtonWithoutTypingOrSound)
{
    const Shortcut &c = GetParam();
    MainWindow &f = showWindow();
    // The panels are opened before the focus is set, because opening the adjust panel moves the
    // focus to its first field.
    if (c.adjustShownBefore)
        ui(f).adjustButton()->click();
    if (c.aboutShownBefore)
        ui(f).aboutButton()->click();
    // Stays null for the Exit button, which has no text to compare.
    QLineEdit *focused = nullptr;
    switch (c.focus) {
    case Focus::Exit:
        break;
    case Focus::MoonWeight:
        focused = ui(f).weightField("moon");
        break;
    case Focus::EarthWeight:
        focused = ui(f).weightField("earth");
        break;
    case Focus::SunRelative:
        focused = ui(f).relativeField(1);
        break;
    case Focus::MarsRelative:
        focused = ui(f).relativeField(6);
        break;
    }
    QWidget *target = focused ? static_cast<QWidget *>(focused) : ui(f).exitButton();
    target->setFocus(Qt::OtherFocusReason);
    // The key is meant to arrive where a user's focus would be; a row whose focus did not take
    // would test something else, so it stops here.
    ASSERT_EQ(QApplication::focusWidget(), target);
    const bool relative = c.focus == Focus::SunRelative || c.focus == Focus::MarsRelative;
    // Gives the field a known text. In the Mars row the 5 also replaces the default, so that a
    // reset has something to undo.
    if (focused)
        focused->setText(relative ? QStringLiteral("5") : QStringLiteral("12"));
    // Noted after the text was set, so any change that setText() itself caused is already included
    // and the comparison below sees the effect of the key alone.
    const QStringList weightsBefore = texts();
    const QString focusedBefore = focused ? focused->text() : QString();
    const QStringList relativeBefore = relativeTexts();

    QTest::keyClick(target, c.key, c.modifiers);

    // isVisibleTo() tells whether the panel would show if the window did. A plain isVisible()
    // would be false for both panels after Ctrl+Q has closed the window, even where the row
    // expects them left open.
    EXPECT_EQ(ui(f).adjustPanel()->isVisibleTo(&f), c.adjustShownAfter);
    EXPECT_EQ(ui(f).aboutPanel()->isVisibleTo(&f), c.aboutShownAfter);
    EXPECT_EQ(f.isVisible(), c.windowShownAfter);
    // Without a reset the fields must hold what they held before, the typed 5 included.
    EXPECT_EQ(relativeTexts(), c.relativeWeightsReset ? defaultRelativeTexts() : relativeBefore);
    // A reset rewrites the relative fields, so the focused one may rightly change in those rows.
    if (focused && !c.relativeWeightsReset) {
        EXPECT_EQ(focused->text(), focusedBefore) << "a shortcut types nothing";
    }
    // This holds for the reset rows too: new relative weights do not recompute the weights on
    // display.
    EXPECT_EQ(texts(), weightsBefore);
    // A key that a field refuses could sound a beep; a shortcut must be taken before it gets that
    // far.
    EXPECT_EQ(recorders->beeps, 0);
    EXPECT_TRUE(recorders->errors.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(iniPath())) << "only OK saves";
    for (QWidget *button : {ui(f).adjustButton(), ui(f).aboutButton(), ui(f).resetButton()})
        EXPECT_NE(QApplication::focusWidget(), button) << "the speed buttons take no focus";
}

// Short names for the modifiers in the table below. None is an empty set of flags, for the keys
// pressed alone.
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers None{};

// The rows show how the keys differ. Ctrl+comma opens the adjust panel and leaves it open when
// pressed again, while F1 opens and closes the about panel. Alt+R resets from a weight field as
// well, but just while the adjust panel is shown. Ctrl+Q closes from a button or a field and
// leaves the panels' own state as it was.
INSTANTIATE_TEST_SUITE_P(Table, ShortcutTable,
                         ::testing::Values(Shortcut{.name = "ctrl_comma_on_exit_shows_adjust",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::Exit,
                                                    .key = Qt::Key_Comma,
                                                    .modifiers = Ctrl,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "ctrl_comma_in_a_weight_field_shows_adjust",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::MoonWeight,
                                                    .key = Qt::Key_Comma,
                                                    .modifiers = Ctrl,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "ctrl_comma_in_the_earth_field_shows_adjust",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::EarthWeight,
                                                    .key = Qt::Key_Comma,
                                                    .modifiers = Ctrl,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "ctrl_comma_again_keeps_adjust_shown",
                                                    .adjustShownBefore = true,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::MarsRelative,
                                                    .key = Qt::Key_Comma,
                                                    .modifiers = Ctrl,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "f1_on_exit_shows_about",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::Exit,
                                                    .key = Qt::Key_F1,
                                                    .modifiers = None,
                                                    .adjustShownAfter = false,
                                                    .aboutShownAfter = true,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "f1_in_a_weight_field_shows_about",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::MoonWeight,
                                                    .key = Qt::Key_F1,
                                                    .modifiers = None,
                                                    .adjustShownAfter = false,
                                                    .aboutShownAfter = true,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "f1_again_hides_about",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = true,
                                                    .focus = Focus::MoonWeight,
                                                    .key = Qt::Key_F1,
                                                    .modifiers = None,
                                                    .adjustShownAfter = false,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "f1_in_a_relative_field_leaves_adjust_shown",
                                                    .adjustShownBefore = true,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::SunRelative,
                                                    .key = Qt::Key_F1,
                                                    .modifiers = None,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = true,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "alt_r_in_a_relative_field_resets",
                                                    .adjustShownBefore = true,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::MarsRelative,
                                                    .key = Qt::Key_R,
                                                    .modifiers = Alt,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = true},
                                           Shortcut{.name = "alt_r_in_a_weight_field_resets_while_adjust_shows",
                                                    .adjustShownBefore = true,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::MoonWeight,
                                                    .key = Qt::Key_R,
                                                    .modifiers = Alt,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = true},
                                           Shortcut{.name = "alt_r_without_the_adjust_panel_resets_nothing",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::Exit,
                                                    .key = Qt::Key_R,
                                                    .modifiers = Alt,
                                                    .adjustShownAfter = false,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "escape_still_leaves_adjust_shown",
                                                    .adjustShownBefore = true,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::SunRelative,
                                                    .key = Qt::Key_Escape,
                                                    .modifiers = None,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = true,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "ctrl_q_on_exit_closes",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::Exit,
                                                    .key = Qt::Key_Q,
                                                    .modifiers = Ctrl,
                                                    .adjustShownAfter = false,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = false,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "ctrl_q_in_a_weight_field_closes",
                                                    .adjustShownBefore = false,
                                                    .aboutShownBefore = false,
                                                    .focus = Focus::MoonWeight,
                                                    .key = Qt::Key_Q,
                                                    .modifiers = Ctrl,
                                                    .adjustShownAfter = false,
                                                    .aboutShownAfter = false,
                                                    .windowShownAfter = false,
                                                    .relativeWeightsReset = false},
                                           Shortcut{.name = "ctrl_q_in_a_relative_field_closes",
                                                    .adjustShownBefore = true,
                                                    .aboutShownBefore = true,
                                                    .focus = Focus::MarsRelative,
                                                    .key = Qt::Key_Q,
                                                    .modifiers = Ctrl,
                                                    .adjustShownAfter = true,
                                                    .aboutShownAfter = true,
                                                    .windowShownAfter = false,
                                                    .relativeWeightsReset = false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Compares pictures of two windows prepared alike, one used by mouse and one by key, so that a
// button left looking pressed, or a focus in another place, would show as a difference.
TEST_F(AccessTest, AShortcutLeavesTheWindowLookingAsItsButtonsClickDoes)
{
    const struct {
        const char *name;
        bool adjustShown;
        // A pointer to the accessor instead of to a button: each case builds two windows, and the
        // button has to be fetched anew from each of them.
        FlatButton *(MainWindowTestAccess::*button)() const;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Ctrl+,", false, &MainWindowTestAccess::adjustButton, Qt::Key_Comma, Qt::ControlModifier},
        {"F1", false, &MainWindowTestAccess::aboutButton, Qt::Key_F1, {}},
        {"Alt+R", true, &MainWindowTestAccess::resetButton, Qt::Key_R, Qt::AltModifier},
        {"Ctrl+, again", true, &MainWindowTestAccess::adjustButton, Qt::Key_Comma, Qt::ControlModifier},
    };
    for (const auto &c : cases) {
        // Builds a window, brings it to the starting state, acts by key or by mouse and returns
        // the picture. Everything but the act itself must be the same in both runs.
        auto after = [&](bool byKey) {
            MainWindow &f = showWindow();
            if (c.adjustShown)
                ui(f).adjustButton()->click();
            // The 7 gives Alt+R something to reset and is visible in the picture if the adjust
            // panel is open.
            ui(f).relativeField(3)->setText(QStringLiteral("7"));
            // The focus starts in the same field for both runs, so where it ends depends on the
            // key or the click.
            ui(f).weightField("moon")->setFocus(Qt::OtherFocusReason);
            QAbstractButton *button = (ui(f).*c.button)();
            if (byKey)
                QTest::keyClick(ui(f).weightField("moon"), c.key, c.modifiers);
            else
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            // The gradient title's smoothed edges differ a little from one
            // window to the next of a process, keys or not: left out.
            ui(f).title()->hide();
            // The window is drawn into an image, and the comparison below goes by its pixels.
            return f.grab().toImage();
        };
        const QImage clicked = after(false);
        const QImage pressed = after(true);
        // Two null images compare as equal, so a failed grab must not pass for a match.
        EXPECT_FALSE(clicked.isNull()) << c.name;
        EXPECT_TRUE(pressed == clicked) << c.name;
    }
}

// Opening the panel by key has to move the focus out of the weight field to the first relative
// field, so that the user can type there at once.
TEST_F(AccessTest, CtrlCommaFocusesTheFirstRelativeFieldAsAdjustDoes)
{
    MainWindow &f = showWindow();
    ui(f).weightField("moon")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(ui(f).weightField("moon"), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui(f).relativeField(1));
}

// The hint with its key must be the whole tool tip and the beginning of the description that a
// screen reader speaks. The window need not be shown for this.
TEST_F(AccessTest, EachButtonNamesItsShortcut)
{
    MainWindow &f = makeWindow();
    const struct {
        QAbstractButton *button;
        const char *hint;
    } cases[] = {
        {ui(f).adjustButton(), "Adjust the relative weights (Ctrl+,)"},
        {ui(f).aboutButton(), "About Plenora (F1)"},
        {ui(f).resetButton(), "Reset the relative weights to their defaults (Alt+R)"},
        {ui(f).exitButton(), "Exit Plenora (Ctrl+Q)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.button->toolTip(), QString::fromLatin1(c.hint)) << c.button->text().toStdString();
        // Exit's goes on to tell of the other buttons' keys.
        EXPECT_TRUE(c.button->accessibleDescription().startsWith(QString::fromLatin1(c.hint)))
            << c.button->text().toStdString();
        // In Qt an ampersand in a button's caption sets its shortcut, so an empty key sequence
        // shows that there is none.
        EXPECT_EQ(c.button->shortcut(), QKeySequence()) << "no mnemonic: the caption stays as it is";
    }
}

// --- the spin buttons' actions ---------------------------------------------

TEST_F(AccessTest, SpinButtonIsAButtonWithTwoStepActions)
{
    MainWindow &f = makeWindow();
    // The spin button is asked, not the field: the two have separate interfaces, and the parent
    // check at the end ties one to the other.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(ui(f).weightField("moon")->spinButton());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Step"));
    ASSERT_NE(iface->actionInterface(), nullptr);
    // The order counts as well as the names. The names are also the keys that doAction() takes in
    // the tests below.
    EXPECT_EQ(iface->actionInterface()->actionNames(), (QStringList{"Step up", "Step down"}));
    EXPECT_EQ(iface->parent()->object(), ui(f).weightField("moon")) << "a reader finds it inside its field";
}

// A step made in two ways. The action's name and the point to click must stand for the same
// direction, as the test compares their results.
struct StepAction {
    const char *name;
    int tag;
    const char *before; // typed into the field first, if not empty
    const char *action;
    QPoint half; // where a click makes the same step
};

class StepActionTable : public AccessTest, public ::testing::WithParamInterface<StepAction> {};

TEST_P(StepActionTable, StepsAndPropagatesExactlyAsAClickOnItsHalf)
{
    const StepAction &c = GetParam();
    // The same window twice: one stepped by a click, one by the action.
    auto stepped = [&](bool byAction) {
        MainWindow &f = showWindow();
        WeightField *field = ui(f).weightField(c.tag);
        // Looks at the first character, so an empty string leaves the field at its initial zero.
        if (*c.before) {
            field->setFocus();
            // The first key replaces the selection, so no separate deletion is needed. Each
            // character already propagates, and the step then starts from the full number.
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(c.before));
        }
        if (byAction) {
            QAccessibleActionInterface *actions = actionsOf(field->spinButton());
            // A fatal check is not possible in a lambda that returns a value, hence the plain
            // check and the guard after it.
            EXPECT_NE(actions, nullptr);
            if (actions)
                actions->doAction(QString::fromLatin1(c.action));
            // The action puts off its step until the event loop runs; without this call the texts
            // would be read too early.
            QCoreApplication::processEvents();
        } else {
            QTest::mouseClick(field->spinButton(), Qt::LeftButton, {}, c.half);
        }
        return texts();
    };
    const QStringList clicked = stepped(false);
    const QStringList invoked = stepped(true);
    EXPECT_EQ(invoked, clicked);
    // If neither way did anything the two lists would be equal as well, so the result must also
    // differ from the starting zeros.
    EXPECT_NE(invoked, AllZero) << "the step and its propagation took place";
    EXPECT_TRUE(recorders->errors.isEmpty());
}

// Points (4, 4) and (12, 12) are in the button's own coordinates, one in the half that steps up
// and one in the half that steps down. The rows cover a source other than Earth, Earth itself, and
// a step below zero.
INSTANTIATE_TEST_SUITE_P(Table, StepActionTable,
                         ::testing::Values(StepAction{"moon_up_from_zero", 5, "", "Step up", {4, 4}},
                                           StepAction{"moon_down_from_100", 5, "100", "Step down", {12, 12}},
                                           StepAction{"earth_up_from_60", 4, "60", "Step up", {4, 4}},
                                           StepAction{"sun_down_from_zero", 1, "", "Step down", {12, 12}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccessTest, StepUpOnTheMoonGivesTheOtherWeights)
{
    MainWindow &f = makeWindow();
    actionsOf(ui(f).weightField("moon")->spinButton())->doAction(QStringLiteral("Step up"));
    // Read before events are processed: the call has come back, yet nothing has changed. A reader
    // is thus not held up by the pass or by an error report.
    EXPECT_EQ(ui(f).weightField("moon")->text(), QStringLiteral("0.0"))
        << "the step waits for the reader's call to return";
    QCoreApplication::processEvents();
    // Earth is 0.1 / 0.166, shown as 0.6, and the rest follow from that rounded 0.6: the Sun is
    // 0.6 * 27.072, or 16.2, where the unrounded 0.602 would give 16.3. Pluto's 0.6 * 0.041 is
    // about 0.02 and shows as 0.0.
    EXPECT_EQ(texts(), MoonSteppedUp);
}

TEST_F(AccessTest, StepActionKeepsTheFocusWhereItIs)
{
    MainWindow &f = showWindow();
    // No weight was typed, so the step goes from 0.0 to -0.1: zero is not a lower limit.
    actionsOf(ui(f).weightField("moon")->spinButton())->doAction(QStringLiteral("Step down"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ui(f).weightField("moon")->text(), QStringLiteral("-0.1"));
    // The Exit button has had the focus since the window was first shown. Acting through a reader
    // must not pull it into the stepped field.
    EXPECT_EQ(QApplication::focusWidget(), ui(f).exitButton());
}

// Names must match exactly: the standard press action is not among the two on offer, and "step up"
// differs from "Step up" in its case.
TEST_F(AccessTest, UnknownActionStepsNothing)
{
    MainWindow &f = makeWindow();
    actionsOf(ui(f).weightField("moon")->spinButton())->doAction(QAccessibleActionInterface::pressAction());
    actionsOf(ui(f).weightField("moon")->spinButton())->doAction(QStringLiteral("step up"));
    // Steps come late, so events are processed before the check; otherwise a wrongly accepted
    // action would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), AllZero);
}

// The step is carried out from the event loop, where no caller could catch an exception. The error
// from the unconvertible Mars value must end in the report.
TEST_F(AccessTest, StepActionFailureGoesToTheReport)
{
    writeIni("[RelativeWeights]\nmars=red\n");
    MainWindow &f = makeWindow();
    actionsOf(ui(f).weightField("mars")->spinButton())->doAction(QStringLiteral("Step up"));
    QCoreApplication::processEvents();
    // The field takes its stepped text first and the pass that follows fails, so 0.1 stays
    // although no other weight could be worked out.
    EXPECT_EQ(ui(f).weightField("mars")->text(), QStringLiteral("0.1"));
    // Compared as a whole list: one step makes one change and so one report.
    EXPECT_EQ(recorders->errors, QStringList{QStringLiteral("'red' is not a valid floating point value.")});
    // An action is a single step. The timer that repeats steps must not be left running, or the
    // failure would be reported again and again.
    EXPECT_FALSE(ui(f).weightField("mars")->spinButton()->repeatTimer()->isActive());
}

// --- the maker's link -------------------------------------------------------

TEST_F(AccessTest, MakersNameIsALinkWhosePressOpensWhatItsClickOpens)
{
    MainWindow &f = showWindow();
    // Asked for while the about panel is still closed. The same interface is used again after the
    // panel has opened.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(ui(f).makerLink());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Link);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Kestrova"));
    EXPECT_TRUE(iface->state().linked);
    ASSERT_NE(iface->actionInterface(), nullptr);
    // A link offers the standard press and nothing else, unlike the spin buttons with their own
    // action names.
    EXPECT_EQ(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press would take effect late, so events are processed before concluding that the hidden
    // name opened nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorders->opened.isEmpty()) << "hidden with its panel, the name takes no click";

    ui(f).aboutButton()->click();
    // The click and the second press both need the name on show, so the test ends here if the
    // panel did not open.
    ASSERT_TRUE(ui(f).makerLink()->isVisible());
    QTest::mouseClick(ui(f).makerLink(), Qt::LeftButton, {}, QPoint(5, 5));
    // The click opens its page at once, without events being processed. Its entry is the reference
    // for the press.
    ASSERT_EQ(recorders->opened.size(), 1);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(recorders->opened.size(), 1) << "opened once the reader's call has returned";
    QCoreApplication::processEvents();
    ASSERT_EQ(recorders->opened.size(), 2);
    // Press and click must lead to the same address; the next line then fixes which one it is.
    EXPECT_EQ(recorders->opened.at(1), recorders->opened.at(0));
    EXPECT_EQ(recorders->opened.at(1), QUrl(QStringLiteral("https://kestrova.example.com/")));
    EXPECT_TRUE(ui(f).aboutPanel()->isVisible()) << "the panel stays as a click leaves it";
}

// The link role belongs to the maker's name alone. The other labels of the panel must not be
// announced as something to press.
TEST_F(AccessTest, OtherAboutLabelsAreNoLinks)
{
    MainWindow &f = makeWindow();
    // The element type is spelled out so that the labels go into one list of widget pointers,
    // whichever widget class each accessor returns.
    for (QWidget *label : std::initializer_list<QWidget *>{ui(f).freeware(), ui(f).copyright(), ui(f).studio()}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(iface, nullptr);
        EXPECT_NE(iface->role(), QAccessible::Link) << label->objectName().toStdString();
    }
}

} // namespace
