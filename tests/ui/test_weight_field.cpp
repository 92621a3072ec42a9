// The weight field: typing filter, steps, value setting, spin button, focus and look.
#include "fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

using namespace plenora;
using plenora::testing::MainWindowTest;
using plenora::testing::Recorders;

namespace {

// A bare field at the size of the Moon's, with every change recorded as the
// text the handler saw.
class FieldTest : public ::testing::Test {
protected:
    // The signal is connected here, after the field is built, so nothing raised during its
    // construction lands in seen.
    void SetUp() override
    {
        field.resize(88, 19);
        field.show();
        // Stores a copy of the text at the moment of the signal, so a test can tell whether the
        // new text was already in place when the handler ran.
        QObject::connect(&field, &WeightField::edited, &field, [this] { seen << field.text(); });
    }

    // Puts a starting text in place without counting it as a change.
    void start(const QString &text)
    {
        // setText raises edited as a user's change does, so the clear has to come second; the
        // other way round, the starting text would be the first entry in seen.
        field.setText(text);
        seen.clear();
    }

    // Declared before the field so that it is built first and destroyed last, and is in place for
    // the field's whole life.
    Recorders recorders;
    WeightField field;
    // One entry per edited signal, oldest first: the size is the number of changes and back() is
    // what the latest handler call saw.
    QStringList seen;
};

// Points of the 17-pixel spin button, in its own coordinates.
constexpr QPoint UpHalf{4, 4};
// Both points lie well clear of the dividing diagonal. The press table has (7,8), with sum 15, in
// the upper half and (8,8), with sum 16, in the lower; these two points have sums 8 and 24.
constexpr QPoint DownHalf{12, 12};

// One timeout of the repeat timer, as if its interval had passed.
void fireRepeat(DiagonalSpinButton *button)
{
    // timeout is a private signal of QTimer and cannot be emitted from outside, so it is invoked
    // by name. The direct connection runs the connected slots before the call returns, which lets
    // a test check the text on its next line without an event loop.
    EXPECT_TRUE(QMetaObject::invokeMethod(button->repeatTimer(), "timeout", Qt::DirectConnection));
}

// --- typing ---------------------------------------------------------------

// The typed and stepped cases, shared with the page's tests.
QJsonArray sharedCases(const char *table)
{
    QFile file(QStringLiteral(PLENORA_TABLES_DIR "/weight_field.json"));
    // The tables are read while the parameterized suites are being set up, outside any test body,
    // so there is no assertion to fail here; a thrown error stops the run instead of leaving a
    // suite without cases.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read tests/tables/weight_field.json");
    // An unknown table name or malformed JSON does not throw: each step of the chain falls back to
    // an empty value, and the result is an empty array.
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(table)).toArray();
}

// A key that is absent or holds something other than a string reads as an empty string.
std::string stringOf(const QJsonObject &c, const char *key)
{
    return c.value(QLatin1String(key)).toString().toStdString();
}

// Owns its strings, because they come out of a JSON document that is gone by the time the tests
// run; the tables written in this code can use plain literals.
struct Typing {
    std::string name;
    std::string before;
    // True makes the first key replace the whole text; false puts the caret at the end, so keys
    // add to it.
    bool selectAll;
    std::string keys; // typed one by one; \b is Backspace, \r Enter, \x1b Escape
    std::string after;
    int beeps;
    // Expected number of edited signals over all the keys together, not per key.
    int changes;
};

// The braces fill Typing by position, so the order here must follow the order of its members. A
// missing "selected" reads as false and a missing count as 0, so a row may leave those out.
std::vector<Typing> typingCases()
{
    std::vector<Typing> cases;
    for (const QJsonValue &v : sharedCases("typing")) {
        const QJsonObject c = v.toObject();
        cases.push_back({stringOf(c, "name"), stringOf(c, "before"), c.value(QLatin1String("selected")).toBool(),
                         stringOf(c, "keys"), stringOf(c, "after"), c.value(QLatin1String("beeps")).toInt(),
                         c.value(QLatin1String("changes")).toInt()});
    }
    return cases;
}

class TypingTable : public FieldTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(TypingTable, LeavesTheTextAndSounds)
{
    const Typing &c = GetParam();
    start(QString::fromStdString(c.before));
    // end(false) moves the caret to the end without marking text, so the keys append. The caret is
    // set explicitly in both branches, so the outcome does not hang on where setText left it.
    if (c.selectAll)
        field.selectAll();
    else
        field.end(false);
    QTest::keyClicks(&field, QString::fromStdString(c.keys));
    EXPECT_EQ(field.text(), QString::fromStdString(c.after));
    EXPECT_EQ(recorders.beeps, c.beeps);
    EXPECT_EQ(seen.size(), c.changes);
    // back() needs a non-empty list, and a row whose keys are all refused leaves none.
    if (!seen.isEmpty()) {
        EXPECT_EQ(seen.back(), field.text()) << "the handler sees the new text";
    }
}

// The row's name becomes part of the test's name, so in the JSON it must be unique within the
// table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TypingTable, ::testing::ValuesIn(typingCases()),
                         [](const auto &info) { return info.param.name; });

// Ctrl+A and Ctrl+V carry letters that the typing filter would judge as text; here they must act
// as editing commands without a beep. The paste then replaces the selected "1.5" with text that
// could not be typed.
TEST_F(FieldTest, ShortcutsAreNotTypedAndPasteIsNotFiltered)
{
    start(QStringLiteral("1.5"));
    QApplication::clipboard()->setText(QStringLiteral("abc.."));
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field.selectedText(), QStringLiteral("1.5"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("abc.."));
    EXPECT_EQ(recorders.beeps, 0);
    // A paste counts as one change however many characters it brings.
    EXPECT_EQ(seen, QStringList{QStringLiteral("abc..")});
    // Text that is no number reads as zero instead of raising an error.
    EXPECT_EQ(field.value(), 0.0L);
}

TEST_F(FieldTest, KeepsANumberOfAnyLengthPastedOrSet)
{
    // Longer than the edit's own limit of 32,767 characters.
    const QString number = QStringLiteral("100.") + QString(39996, u'0');
    // "100." is 4 characters and the zeros are 39,996. Being decimals, the zeros leave the value
    // at exactly 100, so a cut-off text would show in the length but not in the value.
    ASSERT_EQ(number.size(), 40000);
    // The two ways share the same checks. Their lambdas refer to the local number and the fixture,
    // so they can be run only inside this test.
    const struct {
        const char *how;
        std::function<void()> put;
    } ways[] = {
        {"pasted",
         [&] {
             field.selectAll();
             QApplication::clipboard()->setText(number);
             QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
         }},
        {"set", [&] { field.setText(number); }},
    };
    for (const auto &way : ways) {
        // Resets text and record between the ways; otherwise the second would start from the first
        // one's long text.
        start(QStringLiteral("0.0"));
        way.put();
        EXPECT_EQ(field.text(), number) << way.how;
        EXPECT_EQ(seen, QStringList{number}) << way.how;
        EXPECT_EQ(field.value(), 100.0L) << way.how;
        field.end(false);
        QTest::keyClick(&field, Qt::Key_5);
        EXPECT_EQ(field.text(), number + u'5') << way.how << ": typing goes on past the old limit";
    }
    EXPECT_EQ(recorders.beeps, 0);
}

// --- steps ----------------------------------------------------------------

struct Step {
    std::string name;
    std::string before;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string after;
    // Used both as the expected count and as a flag: 0 stands for a step that leaves the text as
    // it was.
    int changes;
};

// Matching is exact and has defaults: a modifier other than "Shift" or "Control", or none, means a
// plain key, and a key other than "Up" means Down. A misspelt row therefore still runs, as a
// different case.
std::vector<Step> stepCases()
{
    std::vector<Step> cases;
    for (const QJsonValue &v : sharedCases("stepping")) {
        const QJsonObject c = v.toObject();
        const std::string modifier = stringOf(c, "modifier");
        const Qt::KeyboardModifiers modifiers = modifier == "Shift"     ? Qt::ShiftModifier
                                                : modifier == "Control" ? Qt::ControlModifier
                                                                        : Qt::NoModifier;
        cases.push_back({stringOf(c, "name"), stringOf(c, "before"),
                         stringOf(c, "key") == "Up" ? Qt::Key_Up : Qt::Key_Down, modifiers, stringOf(c, "after"),
                         c.value(QLatin1String("changes")).toInt()});
    }
    return cases;
}

class StepTable : public FieldTest, public ::testing::WithParamInterface<Step> {};

TEST_P(StepTable, ShowsTheSteppedTextWithOneChange)
{
    const Step &c = GetParam();
    start(QString::fromStdString(c.before));
    QTest::keyClick(&field, c.key, c.modifiers);
    EXPECT_EQ(field.text(), QString::fromStdString(c.after));
    // An assertion that ends the test, since front() below would be invalid if an expected change
    // had not come.
    ASSERT_EQ(seen.size(), c.changes);
    if (c.changes) {
        EXPECT_EQ(seen.front(), field.text()) << "the change comes after the new text is shown";
    }
    EXPECT_EQ(recorders.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, StepTable, ::testing::ValuesIn(stepCases()),
                         [](const auto &info) { return info.param.name; });

// The typed 12.34 keeps both decimals as a value. One step up gives 12.4 and not 12.44, because a
// stepped text is shown with one decimal and the value is then read as 12.4.
TEST_F(FieldTest, TypedTextReadsAsTypedUntilStepped)
{
    start(QStringLiteral("12.34"));
    // The L suffix matters: where long double is wider than double, a plain 12.34 is a slightly
    // different number and would not compare equal.
    EXPECT_EQ(field.value(), 12.34L);
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.value(), 12.4L);
}

// --- showing a text ------------------------------------------------------

struct Showing {
    const char *name;
    const char *before;
    const char *shown;
    // Says whether shown differs from before as text, not as a number: "100" and "100.0" are equal
    // in value but count as changed.
    bool changed;
};

class ShowingTable : public FieldTest, public ::testing::WithParamInterface<Showing> {};

// The program's own texts start no pass: only the user's edits raise the
// change. An unchanged text is left alone, caret and all.
TEST_P(ShowingTable, ShowsANewTextAndRaisesNothing)
{
    const Showing &c = GetParam();
    start(QString::fromLatin1(c.before));
    // Position 1 is not the end of any text shown in the table, so a caret left alone can be told
    // from one moved to the end. For "100.0" the expected position is 5, for the unchanged "2.5"
    // it stays 1.
    field.setCursorPosition(1);
    field.showText(QString::fromLatin1(c.shown));
    EXPECT_EQ(field.text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(field.cursorPosition(), c.changed ? field.text().size() : 1);
    EXPECT_TRUE(seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ShowingTable,
                         ::testing::Values(Showing{"same_text", "2.5", "2.5", false},
                                           Showing{"typed_text_is_reformatted", "100", "100.0", true},
                                           Showing{"different_text", "2.5", "3.0", true},
                                           Showing{"exponent_form", "0.0", "1E15", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A value a screen reader sets is the user's own edit: it starts a pass when
// the text changes, and only then.
TEST_F(FieldTest, AnEnteredValueRaisesTheChangeOnlyWhenTheTextChanges)
{
    start(QStringLiteral("2.5"));
    // 2.54 shown with one decimal is "2.5", the text already there, so no change is raised; 3.0
    // gives a new text and one change.
    field.enterValue(2.54L);
    EXPECT_TRUE(seen.empty());
    field.enterValue(3.0L);
    EXPECT_EQ(seen, QStringList{QStringLiteral("3.0")});
}

TEST(WeightField, StartsAtZeroWithoutAChange)
{
    int changes = 0;
    WeightField field;
    QObject::connect(&field, &WeightField::edited, &field, [&changes] { ++changes; });
    EXPECT_EQ(field.text(), QStringLiteral("0.0"));
    EXPECT_EQ(field.value(), 0.0L);
    EXPECT_EQ(changes, 0);
}

// --- the spin button ------------------------------------------------------

struct Press {
    const char *name;
    QPoint at;
    Qt::MouseButton button;
    const char *after;
    // None marks a press that must be ignored; the test derives the expected change count, pressed
    // look and timer state from it.
    DiagonalSpinButton::Half held;
};

class SpinPressTable : public FieldTest, public ::testing::WithParamInterface<Press> {};

TEST_P(SpinPressTable, StepsByTheHalfUnderThePointer)
{
    const Press &c = GetParam();
    start(QStringLiteral("0.0"));
    DiagonalSpinButton *button = field.spinButton();
    // The field is 88 by 19 with a one-pixel border: 19 - 2 = 17 for the side and 88 - 1 - 17 = 70
    // for the left edge. The test ends here if this is off, since the points in the table assume
    // that square.
    ASSERT_EQ(button->geometry(), QRect(70, 1, 17, 17)) << "a square inside the border at the right end";

    // The step is made on the press itself, so the text is checked before the release.
    QTest::mousePress(button, c.button, {}, c.at);
    EXPECT_EQ(field.text(), QString::fromLatin1(c.after));
    EXPECT_EQ(seen.size(), c.held == DiagonalSpinButton::Half::None ? 0 : 1);
    EXPECT_EQ(button->heldHalf(), c.held);
    EXPECT_EQ(button->showsPressed(), c.held != DiagonalSpinButton::Half::None);
    EXPECT_EQ(button->repeatTimer()->isActive(), c.held != DiagonalSpinButton::Half::None);

    QTest::mouseRelease(button, c.button, {}, c.at);
    EXPECT_FALSE(button->showsPressed());
    EXPECT_FALSE(button->repeatTimer()->isActive());
    EXPECT_EQ(field.text(), QString::fromLatin1(c.after)) << "a release makes no step";
}

// The rows probe the edges of the split: the two corners, the middles, and (7,8) against (8,8),
// neighbours on either side of the diagonal.
INSTANTIATE_TEST_SUITE_P(
    Table, SpinPressTable,
    ::testing::Values(
        Press{"upper_left_corner_steps_up", {1, 1}, Qt::LeftButton, "0.1", DiagonalSpinButton::Half::Up},
        Press{"middle_of_the_upper_half", UpHalf, Qt::LeftButton, "0.1", DiagonalSpinButton::Half::Up},
        Press{"just_above_the_diagonal", {7, 8}, Qt::LeftButton, "0.1", DiagonalSpinButton::Half::Up},
        Press{"just_below_the_diagonal", {8, 8}, Qt::LeftButton, "-0.1", DiagonalSpinButton::Half::Down},
        Press{"middle_of_the_lower_half", DownHalf, Qt::LeftButton, "-0.1", DiagonalSpinButton::Half::Down},
        Press{"lower_right_corner_steps_down", {16, 16}, Qt::LeftButton, "-0.1", DiagonalSpinButton::Half::Down},
        Press{"right_button_does_nothing", UpHalf, Qt::RightButton, "0.0", DiagonalSpinButton::Half::None},
        Press{"middle_button_does_nothing", DownHalf, Qt::MiddleButton, "0.0", DiagonalSpinButton::Half::None}),
    [](const auto &info) { return std::string(info.param.name); });

// The timeouts are fired by hand, so the test checks the intervals the timer is set to rather than
// waiting for them.
TEST_F(FieldTest, HeldHalfRepeatsAfter400ThenEvery100WhileThePointerStaysOnIt)
{
    start(QStringLiteral("0.0"));
    DiagonalSpinButton *button = field.spinButton();
    QTimer *timer = button->repeatTimer();

    QTest::mousePress(button, Qt::LeftButton, {}, UpHalf);
    EXPECT_EQ(field.text(), QStringLiteral("0.1"));
    EXPECT_EQ(timer->interval(), 400);
    fireRepeat(button);
    EXPECT_EQ(field.text(), QStringLiteral("0.2"));
    // The long first delay applies once; the first timeout switches the timer to the short
    // interval.
    EXPECT_EQ(timer->interval(), 100);
    fireRepeat(button);
    EXPECT_EQ(field.text(), QStringLiteral("0.3"));

    // Off the pressed half: shown released, no step, but still held.
    QTest::mouseMove(button, DownHalf);
    EXPECT_FALSE(button->showsPressed());
    fireRepeat(button);
    EXPECT_EQ(field.text(), QStringLiteral("0.3"));
    EXPECT_TRUE(timer->isActive());

    // Back on it: pressed again and stepping again.
    QTest::mouseMove(button, UpHalf);
    EXPECT_TRUE(button->showsPressed());
    fireRepeat(button);
    EXPECT_EQ(field.text(), QStringLiteral("0.4"));
    // Coming back to the half goes on at 100 and does not start again with the 400 delay.
    EXPECT_EQ(timer->interval(), 100);

    QTest::mouseRelease(button, Qt::LeftButton, {}, UpHalf);
    EXPECT_FALSE(timer->isActive());
    // Four changes for 0.1 to 0.4: one from the press and three from timeouts. The timeout fired
    // off the half added none.
    EXPECT_EQ(seen.size(), 4);
}

// The press shows 0.1 and the first timeout 0.2, both accepted; the second timeout shows 0.3 and
// the handler throws. The repeat must end there although the mouse button is still down, or the
// same failure could be reported again at each timeout.
TEST_F(FieldTest, FailingHandlerDuringAHeldStepStopsTheRepeatAndIsReported)
{
    start(QStringLiteral("0.0"));
    // A pass that fails, connected as the window connects its pass.
    connectGuarded(&field, &WeightField::edited, &field, [this] {
        if (field.text() == QStringLiteral("0.3"))
            throw std::runtime_error("Floating point division by zero");
    });
    DiagonalSpinButton *button = field.spinButton();
    QTest::mousePress(button, Qt::LeftButton, {}, UpHalf);
    fireRepeat(button);
    EXPECT_TRUE(recorders.errors.isEmpty());
    fireRepeat(button);

    // Reported once, and with a full stop added to the exception's text.
    EXPECT_EQ(recorders.errors, QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_EQ(field.text(), QStringLiteral("0.3")) << "the stepped text stays shown";
    EXPECT_FALSE(button->repeatTimer()->isActive());
    EXPECT_FALSE(button->showsPressed());
    QTest::mouseRelease(button, Qt::LeftButton, {}, UpHalf);
    EXPECT_EQ(field.text(), QStringLiteral("0.3"));
}

// A real window, so the press takes the focus and a double click arrives as
// the platform delivers it: press, release, press, double click, release.
TEST(WeightField, PressTakesTheFocusAndADoubleClickStepsTwice)
{
    QWidget window;
    window.resize(200, 60);
    // Takes the focus first, so that the press has to move it to the weight field.
    auto *other = new QLineEdit(&window);
    other->setGeometry(0, 0, 80, 19);
    auto *field = new WeightField(&window);
    field->setGeometry(100, 10, 88, 19);
    int changes = 0;
    QObject::connect(field, &WeightField::edited, field, [&changes] { ++changes; });
    window.show();
    // Focus is given only in an active window, so the checks below mean nothing until this one is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    DiagonalSpinButton *button = field->spinButton();
    // Sent to the window and not to the button, so Qt finds the widget under the pointer and moves
    // the focus itself. The point must be in window coordinates: 100 + 70 + 12 = 182 across and 10
    // + 1 + 12 = 23 down.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&window, DownHalf));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("-0.2"));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(button->repeatTimer()->isActive());
}

// --- focus ----------------------------------------------------------------

struct Entering {
    const char *name;
    int tag;
    // For a keyboard row this must be the neighbour of tag in the tab order, on the side given by
    // backwards, since a single Tab has to arrive at tag.
    int fromTag; // 0: clicked
    bool backwards;
    bool selectsAll;
};

class FocusTable : public MainWindowTest, public ::testing::WithParamInterface<Entering> {};

TEST_P(FocusTable, SelectsAllOnlyFromTheKeyboardWithAutoSelect)
{
    const Entering &c = GetParam();
    MainWindow &f = makeWindow();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    WeightField *field = ui(f).weightField(c.tag);
    // "100" rather than "100.0", so that any reformatting on leaving would show.
    field->setText(QStringLiteral("100"));
    // Placing the caret also clears any selection, so a selection found later comes from the way
    // the field was entered.
    field->setCursorPosition(1);

    if (c.fromTag) {
        WeightField *from = ui(f).weightField(c.fromTag);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab, c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    } else {
        // A point near the left end, well away from the spin button, so the click lands in the
        // text.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(10, 9));
    }
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), c.selectsAll ? QStringLiteral("100") : QString());

    // Leaving never reformats the text.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("100"));
}

INSTANTIATE_TEST_SUITE_P(Table, FocusTable,
                         ::testing::Values(Entering{"tab_into_moon_selects_all", 5, 4, false, true},
                                           Entering{"backtab_into_moon_selects_all", 5, 6, true, true},
                                           Entering{"tab_into_earth_keeps_the_caret", 4, 3, false, false},
                                           Entering{"click_into_moon_places_the_caret", 5, 0, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- look -----------------------------------------------------------------

TEST(WeightField, WhiteBoldRightAlignedTextOnBlackInsideAFlatBorder)
{
    WeightField field;
    field.resize(88, 19);
    field.setText(QStringLiteral("8888.8"));
    EXPECT_TRUE(field.font().bold());
    EXPECT_EQ(field.font().pixelSize(), 11);

    const QImage image = field.grab().toImage();
    const QColor border = image.pixelColor(0, 0);
    EXPECT_NE(border, QColor(Qt::black)) << "a visible flat border";
    // The middles of the top, left, bottom and right sides, each compared with the corner pixel.
    for (const QPoint p : {QPoint(44, 0), QPoint(0, 9), QPoint(44, 18), QPoint(87, 9)})
        EXPECT_EQ(image.pixelColor(p), border) << "one flat colour all round at " << p.x() << ',' << p.y();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(3, 9), QColor(Qt::black));

    // The text's white pixels end just left of the spin button.
    int rightmost = -1;
    // The starting values lie outside the scanned range; with no bright pixel at all, rightmost
    // stays -1 and the check against 64 fails.
    int leftmost = image.width();
    // Scans the inside alone: the border is left out on three sides, and column 70 is where the
    // spin button begins.
    for (int x = 1; x < 70; ++x)
        for (int y = 1; y < 18; ++y)
            if (image.pixelColor(x, y).lightness() > 128) {
                rightmost = std::max(rightmost, x);
                leftmost = std::min(leftmost, x);
            }
    EXPECT_GE(rightmost, 64);
    EXPECT_LT(rightmost, 70);
    EXPECT_GT(leftmost, 20) << "right-aligned";
}

// The fields' buttons share one drawing: a button that looks different (held,
// disabled) lends its look to no other button, and keeps none once it is back.
struct OddLook {
    const char *name;
    void (*make)(WeightField &);
    // Must take back exactly what make did, since the button is then compared pixel by pixel with
    // a plain one.
    void (*undo)(WeightField &);
};

class OddLookTable : public ::testing::TestWithParam<OddLook> {};

TEST_P(OddLookTable, LooksDifferentAloneAndPlainAgainAfter)
{
    const OddLook &row = GetParam();
    WeightField odd;
    WeightField other;
    // Same size and both shown, so that differences between the two images come from the state of
    // the buttons.
    for (WeightField *field : {&odd, &other}) {
        field->resize(88, 19);
        field->show();
    }
    // Draws the button afresh at each call, which makes the order of the calls below matter: odd,
    // other, odd again. A drawing kept from one button and reused for the next would show up as a
    // wrong image in one of them.
    const auto look = [](WeightField &field) { return field.spinButton()->grab().toImage(); };
    const QImage plain = look(other);

    row.make(odd);
    EXPECT_NE(look(odd), plain) << "the odd button";
    EXPECT_EQ(look(other), plain) << "another button drawn after the odd one";
    EXPECT_NE(look(odd), plain) << "the odd button drawn after another";
    row.undo(odd);
    EXPECT_EQ(look(odd), plain) << "the odd button back to plain";
}

// The held rows leave the mouse button down between make and undo. The disabled row acts on the
// field, and Qt disables the button along with its parent.
INSTANTIATE_TEST_SUITE_P(
    Buttons, OddLookTable,
    ::testing::Values(
        OddLook{"held_up", [](WeightField &f) { QTest::mousePress(f.spinButton(), Qt::LeftButton, {}, UpHalf); },
                [](WeightField &f) { QTest::mouseRelease(f.spinButton(), Qt::LeftButton, {}, UpHalf); }},
        OddLook{"held_down", [](WeightField &f) { QTest::mousePress(f.spinButton(), Qt::LeftButton, {}, DownHalf); },
                [](WeightField &f) { QTest::mouseRelease(f.spinButton(), Qt::LeftButton, {}, DownHalf); }},
        OddLook{"disabled", [](WeightField &f) { f.setEnabled(false); }, [](WeightField &f) { f.setEnabled(true); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
