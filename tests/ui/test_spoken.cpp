// What a screen reader is given to speak: the fields' texts with attribute
// runs over the whole text, the weight field as a spin box with its value,
// the panels as a named group and a notification, the reset's announcement,
// Exit's word on the other keys, and the maker's link within reach of Tab.
// Qt tells no events while no reader is connected, as on the offscreen
// platform: what the reader hears of them is e2e/test_screen_reader.py's.
#include "fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

// Checks the window through Qt's accessibility interfaces, looked up from the live widgets by
// of(), so what is compared is what a reader would query. Each test builds its own window: tests
// that depend on focus, keys or visibility take it from showWindow(), while those that read only
// roles or fixed texts use makeWindow() alone. Text fields go through expectOneRunOverTheText(),
// which walks the caret offsets of a field. Links that a key or click opens are counted in the
// fixture's recorders->opened, which a test must clear before counting again.
class SpokenTest : public MainWindowTest {
protected:
    MainWindow &showWindow()
    {
        MainWindow &f = makeWindow();
        f.showFirst();
        QApplication::setActiveWindow(&f);
        // QApplication::focusWidget() names a widget only in an active window, so the focus checks
        // would fail without this wait. It is an EXPECT because ASSERT returns without a value and
        // cannot stand in a function returning a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
};

// Null when Qt has no interface for the object. Qt keeps ownership of the result, so callers must
// not delete it.
QAccessibleInterface *of(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Each offset's run must cover the whole text: Orca reads a line only to the
// end of the last run it is given.
void expectOneRunOverTheText(QObject *field, const QString &expected)
{
    QAccessibleInterface *iface = of(field);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
    EXPECT_EQ(text->characterCount(), expected.size());
    // The end offset is included because the caret can stand after the last character: for "100"
    // the offsets are 0 to 3, and each must report the run 0 to 3.
    for (int offset = 0; offset <= text->characterCount(); ++offset) {
        // -2 is neither a valid start nor a text length, so a call that leaves the outputs
        // untouched fails the checks below.
        int start = -2;
        int end = -2;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << expected.toStdString() << " at " << offset;
        EXPECT_EQ(end, expected.size()) << expected.toStdString() << " at " << offset;
    }
}

// An interface once made is kept for the widget's life: first in this file,
// so the first window of the process is the one at stake.
TEST_F(SpokenTest, EachKindIsWhatItIsToTheEye)
{
    MainWindow &f = makeWindow();
    for (int tag = 1; tag <= 11; ++tag) {
        EXPECT_EQ(of(ui(f).weightField(tag))->role(), QAccessible::SpinBox) << "tag " << tag;
        EXPECT_NE(of(ui(f).weightField(tag))->valueInterface(), nullptr) << "tag " << tag;
        EXPECT_EQ(of(ui(f).relativeField(tag))->role(), QAccessible::EditableText) << "tag " << tag;
    }
    EXPECT_EQ(of(ui(f).adjustPanel())->role(), QAccessible::Grouping);
    EXPECT_EQ(of(ui(f).aboutPanel())->role(), QAccessible::Notification);
}

TEST_F(SpokenTest, EveryFieldGivesItsWholeTextAsOneRun)
{
    MainWindow &f = showWindow();
    ui(f).weightField("moon")->setFocus(Qt::TabFocusReason);
    // Typing in the Moon's field sets the other weights: Earth's becomes 602.4 and Mars's 228.9,
    // both shown to one decimal. The Moon's own text must stay "100" as typed, not become "100.0".
    QTest::keyClicks(ui(f).weightField("moon"), QStringLiteral("100"));
    const struct {
        const char *name;
        QObject *field;
        const char *text;
    } cases[] = {
        {"a weight set by the pass", ui(f).weightField("mars"), "228.9"},
        {"a weight as typed", ui(f).weightField("moon"), "100"},
        {"Earth's weight, through which the pass goes", ui(f).weightField("earth"), "602.4"},
        {"the Sun's relative weight", ui(f).relativeField(1), "27.072"},
        {"Mercury's relative weight", ui(f).relativeField(2), "0.284"},
        {"Earth's fixed relative weight", ui(f).relativeField(4), "1.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectOneRunOverTheText(c.field, QString::fromLatin1(c.text));
    }
}

TEST_F(SpokenTest, WeightFieldIsASpinBoxWithItsValue)
{
    MainWindow &f = showWindow();
    ui(f).weightField("moon")->setText(QStringLiteral("100"));
    QAccessibleInterface *mars = of(ui(f).weightField("mars"));
    ASSERT_NE(mars, nullptr);
    EXPECT_EQ(mars->role(), QAccessible::SpinBox);
    EXPECT_EQ(mars->text(QAccessible::Name), QStringLiteral("Mars weight"));
    EXPECT_EQ(mars->text(QAccessible::Value), QStringLiteral("228.9"));
    QAccessibleValueInterface *value = mars->valueInterface();
    ASSERT_NE(value, nullptr);
    // The value is the number shown, to one decimal, which is also why the step below is 0.1.
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 228.9);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);
    EXPECT_LT(value->minimumValue().toDouble(), -1e300) << "no lower limit";
    EXPECT_GT(value->maximumValue().toDouble(), 1e300) << "no upper limit";
    EXPECT_TRUE(mars->state().editable);
}

TEST_F(SpokenTest, ReaderEditsGoInAsAPasteWould)
{
    MainWindow &f = showWindow();
    struct Case {
        const char *name;
        QLineEdit *field;
        const char *before;
        // The range is half open, as replaceText takes it: 0 to 6 covers all of "27.072", and
        // equal ends, such as 5 and 5 after "0.284", insert without removing.
        int start, end;
        const char *insert;
        const char *after;
    };
    const Case cases[] = {
        {"a relative weight replaced whole", ui(f).relativeField(1), "27.072", 0, 6, "3.5", "3.5"},
        {"a letter refused", ui(f).relativeField(2), "0.284", 5, 5, "x", "0.284"},
        {"a second separator refused", ui(f).relativeField(3), "0.907", 0, 0, ".", "0.907"},
        {"a weight replaced whole", ui(f).weightField("sun"), "0.0", 0, 3, "12", "12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The offsets are counted for this starting text, so a changed default must stop the test
        // here rather than replace the wrong part.
        ASSERT_EQ(c.field->text(), QString::fromLatin1(c.before));
        of(c.field)->editableTextInterface()->replaceText(c.start, c.end, QString::fromLatin1(c.insert));
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.after));
    }
    // 12 / 27.072 is 0.443, shown as 0.4. The 3.5 put into the Sun's relative field by the first
    // case is not used in this conversion; with it the result would be 3.4.
    EXPECT_EQ(ui(f).weightField("earth")->text(), QStringLiteral("0.4")) << "the reader's edit of a weight converts";
}

TEST_F(SpokenTest, PanelsAreANamedGroupAndANotification)
{
    MainWindow &f = showWindow();
    QAccessibleInterface *adjust = of(ui(f).adjustPanel());
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(adjust->role(), QAccessible::Grouping);
    // Compared with the prompt's own text, so the group's name must follow the label when its
    // wording changes.
    EXPECT_EQ(adjust->text(QAccessible::Name), ui(f).adjustPrompt()->text());

    QAccessibleInterface *about = of(ui(f).aboutPanel());
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->role(), QAccessible::Notification);
    EXPECT_EQ(about->text(QAccessible::Name), QStringLiteral("About Plenora"));
    EXPECT_EQ(about->text(QAccessible::Description),
              QStringLiteral("Kestrova Software Studio. Freeware. Copyright \u00a9 Kestrova. All rights reserved. "
                             "Image and Relative Weights courtesy of NASA."));
}

// The announcement is a notification shown anew with the message as its
// name: a reader reads a notification when it shows.
TEST_F(SpokenTest, ResetIsAnnounced)
{
    MainWindow &f = showWindow();
    // The panel has to show first: a child of a hidden panel is never visible, and the check
    // before the reset would then pass whatever the announcer did.
    ui(f).showAdjustPanel();
    auto *announcer = ui(f).adjustPanel()->findChild<QWidget *>(QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(announcer->isVisible()) << "nothing said before the reset";
    QTest::keyClick(ui(f).relativeField(1), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(announcer->isVisible());
    // Qt can count a widget as visible while its size is empty, which lets the announcer show to a
    // reader and paint nothing.
    EXPECT_TRUE(announcer->size().isEmpty()) << "nothing of it is seen";
    QAccessibleInterface *iface = of(announcer);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Relative weights reset to the defaults"));
    EXPECT_FALSE(announcer->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(QApplication::focusWidget(), ui(f).relativeField(1)) << "the focus stays";
}

// Shown again with its panel, the notification would be read again: a reader
// hears a reset that no one made.
TEST_F(SpokenTest, AnAnnouncementIsNotRepeatedByTheNextShowing)
{
    MainWindow &f = showWindow();
    ui(f).showAdjustPanel();
    auto *announcer = ui(f).adjustPanel()->findChild<QWidget *>(QStringLiteral("announcer"));
    ASSERT_NE(announcer, nullptr);
    QTest::keyClick(ui(f).relativeField(1), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(announcer->isVisible());
    // Hiding a parent does not mark its children as hidden, so an announcer left shown would come
    // back with the panel.
    ui(f).adjustPanel()->hide();
    ui(f).showAdjustPanel();
    EXPECT_FALSE(announcer->isVisible()) << "said once, when the reset was made";
    QTest::keyClick(ui(f).relativeField(1), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(announcer->isVisible()) << "a new reset is said again";
}

TEST_F(SpokenTest, ExitTellsOfTheOtherButtonsKeys)
{
    MainWindow &f = makeWindow();
    EXPECT_EQ(ui(f).exitButton()->accessibleDescription(),
              QStringLiteral("Exit Plenora (Ctrl+Q). Adjust the relative weights: Ctrl+,, then reset them to their "
                             "defaults: Alt+R. About Plenora: F1."));
    EXPECT_EQ(ui(f).exitButton()->toolTip(), QStringLiteral("Exit Plenora (Ctrl+Q)")) << "the tooltip stays short";
}

TEST_F(SpokenTest, TabReachesTheMakersLinkOnlyWhileTheAboutPanelShows)
{
    MainWindow &f = showWindow();
    QWidget *exit = ui(f).exitButton();
    exit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(exit, Qt::Key_Tab);
    // Tab wraps from Exit to the Sun's weight here; once the about panel shows, the link comes in
    // between.
    EXPECT_EQ(QApplication::focusWidget(), ui(f).weightField("sun")) << "hidden, the link is no stop";

    ui(f).aboutButton()->click();
    exit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(exit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui(f).makerLink());
    // Keypad Enter arrives with KeypadModifier set, so a handler that accepted only an empty
    // modifier set would miss it, while Ctrl must still keep the link from opening.
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, true}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},  {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, false},
        {"a letter", Qt::Key_K, Qt::NoModifier, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each key, so the count below belongs to that key alone.
        recorders->opened.clear();
        QTest::keyClick(ui(f).makerLink(), c.key, c.modifiers);
        ASSERT_EQ(recorders->opened.size(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(recorders->opened.at(0), QUrl(QStringLiteral("https://kestrova.example.com/")));
        }
        EXPECT_TRUE(ui(f).aboutPanel()->isVisible());
    }

    // The key goes to the link itself, which must let F1 through to hide the panel. The focus may
    // not stay on the link once it is hidden.
    QTest::keyClick(ui(f).makerLink(), Qt::Key_F1);
    EXPECT_FALSE(ui(f).aboutPanel()->isVisible()) << "F1 still hides the panel";
    EXPECT_NE(QApplication::focusWidget(), ui(f).makerLink());
}

TEST_F(SpokenTest, ClickingTheLinkDoesNotFocusIt)
{
    MainWindow &f = showWindow();
    ui(f).aboutButton()->click();
    QWidget *moon = ui(f).weightField("moon");
    moon->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(ui(f).makerLink(), Qt::LeftButton, {}, QPoint(5, 5));
    // Proves that the click landed on the link; without it, the focus check would also pass for a
    // click that missed.
    EXPECT_EQ(recorders->opened.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), moon) << "the panel still leaves the focus where it is";
}

} // namespace
