// The adjust panel: its fields' editing rules, the start-up fill, reset, and
// saving into the settings file.
#include "fixture.h"

#include "bodies.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

#ifdef Q_OS_WIN
// The line end expected in a settings file made from nothing. A file that already has lines keeps
// its own: the reset test expects plain "\n" after a save on every platform.
const std::string NL = "\r\n";
#else
const std::string NL = "\n";
#endif

// In tag order, so tag 1 is at index 0. Earth is index 3, the "1.0" that is shown but not stored.
const QStringList Defaults{"27.072", "0.284", "0.907", "1.0",   "0.166", "0.38",
                           "2.34",   "0.925", "0.795", "1.125", "0.041"};

// What a save into a missing file should leave: ten lines in tag order, without Earth.
std::string defaultsFile()
{
    std::string out = "[RelativeWeights]" + NL;
    for (const char *line : {"sun=27.072", "mercury=0.284", "venus=0.907", "moon=0.166", "mars=0.38", "jupiter=2.34",
                             "saturn=0.925", "uranus=0.795", "neptune=1.125", "pluto=0.041"})
        out += line + NL;
    return out;
}

class AdjustPanelTest : public MainWindowTest {
protected:
    QStringList relativeTexts() const
    {
        QStringList out;
        for (int tag = 1; tag <= 11; ++tag)
            out << ui(*mainWindow).relativeField(tag)->text();
        return out;
    }

    // The window shown and active, the panel opened with the Adjust button.
    MainWindow &openPanel()
    {
        // Uses a window the test has already made, or builds one with the default path, so a test
        // can prepare the settings file or the window first.
        MainWindow &f = mainWindow ? *mainWindow : makeWindow();
        f.showFirst();
        // Focus is tracked for the active window, and an offscreen platform may have no window
        // manager to activate it, so the focus checks need this.
        QApplication::setActiveWindow(&f);
        QTest::mouseClick(ui(f).adjustButton(), Qt::LeftButton);
        return f;
    }

    // Replaces a field's text as the user would: everything selected, then typed.
    static void retype(RelativeWeightEdit *field, const QString &text)
    {
        // The old text is deleted before typing, so the new characters are judged against an empty
        // field and not against what was there.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
};

TEST_F(AdjustPanelTest, FirstStartShowsTheDefaultsAndOkWritesThemAsTheyAre)
{
    MainWindow &f = makeWindow();
    EXPECT_FALSE(ui(f).adjustPanel()->isVisibleTo(&f));
    EXPECT_EQ(relativeTexts(), Defaults);
    // Neither start-up nor building the panel may create the file; only OK does.
    EXPECT_FALSE(std::filesystem::exists(iniPath()));

    openPanel();
    EXPECT_TRUE(ui(f).adjustPanel()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui(f).relativeField(1));
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    EXPECT_FALSE(ui(f).adjustPanel()->isVisible());
    EXPECT_EQ(readIni(), defaultsFile());
    EXPECT_TRUE(recorders->errors.isEmpty());

    // A later save replaces values in place and keeps every other line.
    writeIni("; mine" + NL + readIni() + NL + "[Other]" + NL + "sun=keep" + NL);
    QTest::mouseClick(ui(f).adjustButton(), Qt::LeftButton);
    // The file was rewritten by the test just before, yet the panel opens again with the same
    // texts.
    EXPECT_EQ(relativeTexts(), Defaults) << "the fields are never reloaded from the file";
    retype(ui(f).relativeField(1), QStringLiteral("28"));
    retype(ui(f).relativeField(11), QStringLiteral("-.5"));
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    // The expected text is the old file with two lines changed. The counts are the lengths of the
    // replaced texts, 10 for "sun=27.072" and 11 for "pluto=0.041". The line "sun=keep" stays
    // because it belongs to another section, and "-.5" is stored as typed, without being rewritten
    // as a number.
    std::string expected = "; mine" + NL + defaultsFile() + NL + "[Other]" + NL + "sun=keep" + NL;
    expected.replace(expected.find("sun=27.072"), 10, "sun=28");
    expected.replace(expected.find("pluto=0.041"), 11, "pluto=-.5");
    EXPECT_EQ(readIni(), expected);
}

TEST_F(AdjustPanelTest, StartUpFillTakesStoredTextsAsTheyAreAndNeverReadsEarth)
{
    writeIni("[relativeweights]\nSUN=30\nearth=9\nmars=\nsaturn=abc\n");
    makeWindow();
    // Section and key names match in other letter case, so "SUN" gives index 0. The empty mars
    // entry counts as stored and shows "" instead of its default. "abc" for saturn is shown
    // although it couldn't be typed. Earth's 9 is ignored, so index 3 keeps "1.0".
    QStringList expected = Defaults;
    expected[0] = "30";
    expected[5] = "";
    expected[7] = "abc";
    EXPECT_EQ(relativeTexts(), expected);
    for (int tag = 1; tag <= 11; ++tag) {
        EXPECT_EQ(ui(*mainWindow).relativeField(tag)->cursorPosition(), 0) << tag;
        EXPECT_FALSE(ui(*mainWindow).relativeField(tag)->hasSelectedText()) << tag;
    }
}

TEST_F(AdjustPanelTest, APanelFirstBuiltLaterShowsTheWeightsAsStartUpReadThem)
{
    writeIni("[RelativeWeights]\nsun=30\nmoon=0.2\n");
    MainWindow &f = makeWindow();
    f.showFirst();
    // Looks with findChild() because ui(f).adjustPanel() would build the panel and spoil the
    // check.
    EXPECT_EQ(f.findChild<AdjustPanel *>(), nullptr) << "start-up builds no adjust panel";
    // Changed after start-up: the panel still shows what start-up read.
    writeIni("[RelativeWeights]\nsun=31\n");
    openPanel();
    ASSERT_NE(f.findChild<AdjustPanel *>(), nullptr);
    // 30 and not 31 shows which version of the file was used. So does the Moon's 0.2: the second
    // version has no such key, and reading it would have given 0.166.
    QStringList expected = Defaults;
    expected[0] = "30";
    expected[4] = "0.2";
    EXPECT_EQ(relativeTexts(), expected);
    EXPECT_EQ(QApplication::focusWidget(), ui(f).relativeField(1));
    for (int tag = 1; tag <= 11; ++tag) {
        EXPECT_EQ(ui(f).relativeField(tag)->cursorPosition(), 0) << tag;
        EXPECT_FALSE(ui(f).relativeField(tag)->hasSelectedText()) << tag;
    }
}

TEST_F(AdjustPanelTest, ControlsAreAtTheirPlacesWithTheirNames)
{
    MainWindow &f = makeWindow();
    struct Row {
        QRect caption;
        int fieldTop;
    };
    // In tag order: the caption's rectangle, then the top of the field beside it. The fields share
    // their left edge, width and height, which are written out in the check below.
    const Row rows[] = {{{55, 41, 26, 17}, 39},   {{36, 63, 45, 17}, 61},   {{44, 84, 37, 17}, 82},
                        {{49, 106, 32, 17}, 104}, {{47, 127, 34, 17}, 125}, {{51, 149, 30, 17}, 147},
                        {{43, 170, 38, 17}, 169}, {{43, 192, 38, 17}, 190}, {{40, 213, 41, 17}, 212},
                        {{33, 235, 48, 17}, 233}, {{50, 256, 31, 17}, 255}};
    for (const Body &body : Bodies) {
        const Row &row = rows[indexOf(body.tag)];
        // Captions are found by object name, made of the body's key and "Caption", as in
        // "sunCaption". Renaming a key therefore renames the widget too.
        auto *caption = ui(f).adjustPanel()->findChild<QLabel *>(
            QString::fromLatin1(body.field.data(), body.field.size()) + QStringLiteral("Caption"));
        ASSERT_NE(caption, nullptr) << body.tag;
        EXPECT_EQ(caption->geometry(), row.caption) << body.tag;
        EXPECT_EQ(caption->text(), QString::fromLatin1(body.caption.data(), body.caption.size()));
        // Tested as a flag, because the alignment may carry a vertical part as well.
        EXPECT_TRUE(caption->alignment() & Qt::AlignRight);
        RelativeWeightEdit *field = ui(f).relativeField(body.tag);
        EXPECT_EQ(field->parentWidget(), ui(f).adjustPanel());
        EXPECT_EQ(field->objectName(),
                  QString::fromLatin1(body.field.data(), body.field.size()) + QStringLiteral("RelativeWeight"));
        EXPECT_EQ(field->geometry(), QRect(82, row.fieldTop, 46, 19)) << body.tag;
        EXPECT_EQ(field->accessibleName(),
                  QString::fromLatin1(body.name.data(), body.name.size()) + " relative weight");
        // Earth's field is the one that can't be edited, its weight being the 1.0 that the others
        // are relative to.
        EXPECT_EQ(field->isEnabled(), !body.isEarth()) << body.tag;
    }
    // Drawn in the panel's own colour, the disabled field looks like part of the panel and not
    // like a place to type.
    EXPECT_EQ(ui(f).relativeField(EarthTag)->palette().color(QPalette::Disabled, QPalette::Base),
              ui(f).adjustPanel()->palette().color(QPalette::Button));
    EXPECT_EQ(ui(f).adjustPrompt()->geometry(), QRect(18, 6, 147, 26));
    EXPECT_EQ(ui(f).adjustPrompt()->text(),
              QStringLiteral("Specify the relative weights for each solar system object."));
    EXPECT_EQ(ui(f).resetButton()->geometry(), QRect(72, 283, 42, 16));
    EXPECT_EQ(ui(f).resetButton()->text(), QStringLiteral("reset"));
    EXPECT_EQ(ui(f).resetButton()->font().pixelSize(), 9);
    // Without a focus policy, a click on reset leaves the caret in the field being edited, which
    // the reset test relies on.
    EXPECT_EQ(ui(f).resetButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(ui(f).okButton()->geometry(), QRect(55, 308, 75, 25));
    EXPECT_EQ(ui(f).okButton()->accessibleName(), QStringLiteral("OK"));
    // A default button would react to Enter pressed in a field, which must not save.
    EXPECT_FALSE(ui(f).okButton()->isDefault());
}

// Overwrite is typing after the Insert key; Paste hands over the keys as one text, which is
// accepted or refused as a whole.
enum class Input { Type, Overwrite, Paste };

// One row of the table: the text and selection to start from, the input, and the text, caret and
// selection expected afterwards.
struct EditCase {
    const char *name;
    const char *text;
    int selStart, selLength; // a length of 0 is a bare caret at selStart
    Input input;
    const char *keys; // typed one by one, or pasted at once
    const char *result;
    int caret;
    const char *selected = ""; // what stays selected afterwards
};

// Shows the case's name in a failure message instead of the bytes of the structure.
void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class FieldEditing : public AdjustPanelTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FieldEditing, LeavesItsText)
{
    const EditCase &c = GetParam();
    RelativeWeightEdit *field = ui(makeWindow()).relativeField(2);
    // The table is written with a point, so a locale with another separator must stop the test
    // here and not fail its rows one by one.
    ASSERT_EQ(field->separator(), u'.');
    field->setText(QString::fromLatin1(c.text));
    field->setSelection(c.selStart, c.selLength);
    const QString keys = QString::fromLatin1(c.keys);
    switch (c.input) {
    case Input::Overwrite:
        // The Insert key switches the mode, and the case then falls through to type its keys like
        // the others.
        QTest::keyClick(field, Qt::Key_Insert);
        ASSERT_TRUE(field->overwriteMode());
        [[fallthrough]];
    case Input::Type:
        QTest::keyClicks(field, keys);
        break;
    case Input::Paste:
        QGuiApplication::clipboard()->setText(keys);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    EXPECT_EQ(field->text(), QString::fromLatin1(c.result));
    // A selection made from left to right has its caret at the right end. A refused key that keeps
    // "1" selected in "1.5" therefore leaves the caret at 1.
    EXPECT_EQ(field->cursorPosition(), c.caret);
    EXPECT_EQ(field->selectedText(), QString::fromLatin1(c.selected));
    EXPECT_TRUE(recorders->errors.isEmpty());
}

// Typed keys are judged one at a time: ".." after "5" gives "5.", the second point being dropped.
// A paste is judged as a whole, so "2a" adds nothing, not even the 2. It is also judged after the
// selection has gone: "27.072" with ".072" selected and "x" pasted leaves "27". A refused key, in
// contrast, leaves the selection alone. What is selected doesn't count against new input, so "."
// may replace ".5" in "1.5" and give "1.".
INSTANTIATE_TEST_SUITE_P(
    Table, FieldEditing,
    ::testing::Values(
        EditCase{"digit_before_the_first_character", "27.072", 0, 0, Input::Type, "1", "127.072", 1},
        EditCase{"digits_without_limit", "", 0, 0, Input::Type, "123456789012345678901234567890.12345678901234567890",
                 "123456789012345678901234567890.12345678901234567890", 51},
        EditCase{"digit_in_front_of_leading_minus_ignored", "-5", 0, 0, Input::Type, "1", "-5", 0},
        EditCase{"digit_after_leading_minus", "-5", 1, 0, Input::Type, "1", "-15", 2},
        EditCase{"minus_at_start", "5", 0, 0, Input::Type, "-", "-5", 1},
        EditCase{"minus_after_start_ignored", "5", 1, 0, Input::Type, "-", "5", 1},
        EditCase{"second_minus_ignored", "-5", 0, 0, Input::Type, "-", "-5", 0},
        EditCase{"separator_once", "5", 1, 0, Input::Type, "..", "5.", 2},
        EditCase{"second_separator_ignored", "5.1", 3, 0, Input::Type, ".", "5.1", 3},
        EditCase{"separator_in_front_of_minus_ignored", "-5", 0, 0, Input::Type, ".", "-5", 0},
        EditCase{"separator_after_minus", "-5", 1, 0, Input::Type, ".", "-.5", 2},
        EditCase{"letters_blank_and_thousands_separator_ignored", "5", 1, 0, Input::Type, "a ,e+", "5", 1},
        EditCase{"typing_over_selected_separator_may_retype_it", "1.5", 1, 2, Input::Type, ".", "1.", 2},
        EditCase{"digit_over_selected_minus", "-5", 0, 1, Input::Type, "3", "35", 1},
        EditCase{"refused_key_keeps_the_selection", "1.5", 0, 1, Input::Type, "x", "1.5", 1, "1"},
        EditCase{"overwrite_replaces_the_next_character", "1.5", 0, 0, Input::Overwrite, "2", "2.5", 1},
        EditCase{"overwrite_separator_over_itself", "1.5", 1, 0, Input::Overwrite, ".", "1.5", 2},
        EditCase{"overwrite_minus_over_minus", "-5", 0, 0, Input::Overwrite, "-", "-5", 1},
        EditCase{"overwrite_at_end_appends", "1.5", 3, 0, Input::Overwrite, "2", "1.52", 4},
        EditCase{"paste_number", "1", 1, 0, Input::Paste, "23.5", "123.5", 5},
        EditCase{"paste_minus_at_start", "5", 0, 0, Input::Paste, "-", "-5", 1},
        EditCase{"paste_over_selection", "1.5", 1, 2, Input::Paste, ".25", "1.25", 4},
        EditCase{"paste_with_letter_refused", "1", 1, 0, Input::Paste, "2a", "1", 1},
        EditCase{"paste_with_blank_refused", "1", 1, 0, Input::Paste, " 2", "1", 1},
        EditCase{"paste_second_separator_refused", "1.5", 3, 0, Input::Paste, "2.5", "1.5", 3},
        EditCase{"paste_minus_not_first_refused", "5", 1, 0, Input::Paste, "-3", "5", 1},
        EditCase{"paste_digit_before_minus_refused", "-5", 0, 0, Input::Paste, "3", "-5", 0},
        EditCase{"refused_paste_still_removes_selection", "27.072", 2, 4, Input::Paste, "x", "27", 2},
        EditCase{"paste_refused_by_what_remains", "-1.5", 2, 2, Input::Paste, "-2", "-1", 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AdjustPanelTest, CharactersWithAltOrMetaAreCommandsNotTyping)
{
    // Characters with Alt or Meta alone must leave the text as it is, even a digit the field would
    // otherwise accept; Ctrl with Alt must still type.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *result;
    } cases[] = {
        {Qt::Key_X, Qt::AltModifier, "27.072"},
        {Qt::Key_5, Qt::AltModifier, "27.072"},
        {Qt::Key_Minus, Qt::AltModifier | Qt::ShiftModifier, "27.072"},
        {Qt::Key_X, Qt::MetaModifier, "27.072"},
        {Qt::Key_5, Qt::ControlModifier | Qt::AltModifier, "527.072"}, // AltGr types
    };
    RelativeWeightEdit *field = ui(makeWindow()).relativeField(1);
    for (const auto &c : cases) {
        // Setting the text a field already has doesn't move its caret. Going through "0" makes the
        // second call a real change that puts the caret at the start, so the typed 5 gives
        // "527.072".
        field->setText(QStringLiteral("0"));
        field->setText(QStringLiteral("27.072"));
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.result))
            << QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString();
    }
    EXPECT_EQ(recorders->beeps, 0);
}

TEST_F(AdjustPanelTest, EveryWayToPasteObeysTheRules)
{
    RelativeWeightEdit *field = ui(makeWindow()).relativeField(2);
    // The 1 alone would be accepted; the letter makes the whole paste invalid.
    QGuiApplication::clipboard()->setText(QStringLiteral("1a"));
    // Ctrl+V, Shift+Insert and the context menu reach the field by different routes, and a rule
    // applied to just one of them would leave the others open.
    const std::function<void()> pastes[] = {
        [&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); },
        [&] { QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); },
        [&] {
            // The caller owns the menu, so it is destroyed when the lambda ends. The action is
            // looked up by the object name Qt gives it, which doesn't depend on the language.
            std::unique_ptr<QMenu> menu(field->createEditMenu());
            auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
            ASSERT_NE(paste, nullptr);
            ASSERT_TRUE(paste->isEnabled());
            paste->trigger();
        },
    };
    for (const auto &paste : pastes) {
        field->setText(QStringLiteral("27.072"));
        field->setSelection(2, 4);
        paste();
        // The four selected characters ".072" are removed and nothing takes their place.
        EXPECT_EQ(field->text(), QStringLiteral("27"));
    }
}

TEST(RelativeWeightField, TakesTheUsersSeparatorWhenMade)
{
    // The default locale must be changed before the field is made, and is put back at once so that
    // no other test inherits it. The field still reports a comma afterwards: it took its separator
    // when constructed.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RelativeWeightEdit field;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(field.separator(), u',');
    // The point is ignored, the first comma is taken, and the second is refused as a repeated
    // separator, which leaves "1,5".
    QTest::keyClicks(&field, QStringLiteral("1.,5,"));
    EXPECT_EQ(field.text(), QStringLiteral("1,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    // "2.5" isn't valid with a comma as separator, and the refused paste has already removed the
    // selected text.
    EXPECT_EQ(field.text(), QString());
}

TEST_F(AdjustPanelTest, SetTextKeepsTheTextAndMovesTheCaretOnlyWhenItDiffers)
{
    RelativeWeightEdit *field = ui(makeWindow()).relativeField(2);
    field->setText(QStringLiteral("12.5000"));
    EXPECT_EQ(field->text(), QStringLiteral("12.5000"));
    // Selects "2." so that the next call, with an identical text, can be seen to leave the
    // selection alone.
    field->setSelection(1, 2);
    field->setText(QStringLiteral("12.5000"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("2."));
    // Text set by the program bypasses the typing rules, which is how odd stored values get to be
    // shown. Since it differs, the caret goes to the start and the selection is dropped.
    field->setText(QStringLiteral("x-1"));
    EXPECT_EQ(field->text(), QStringLiteral("x-1"));
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_FALSE(field->hasSelectedText());
}

TEST_F(AdjustPanelTest, ArrowsUpAndDownAndEnterInAFieldDoNothing)
{
    MainWindow &f = openPanel();
    RelativeWeightEdit *field = ui(f).relativeField(1);
    // From the middle of the text, a caret moved to either end would be noticed.
    field->setCursorPosition(2);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(field, key);
    EXPECT_EQ(field->text(), QStringLiteral("27.072"));
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_TRUE(ui(f).adjustPanel()->isVisible()) << "Enter in a field does not press OK";
    EXPECT_FALSE(std::filesystem::exists(iniPath()));

    // Enter does work once the button itself has the focus, so the keyboard can still save.
    ui(f).okButton()->setFocus();
    QTest::keyClick(ui(f).okButton(), Qt::Key_Return);
    EXPECT_FALSE(ui(f).adjustPanel()->isVisible());
    EXPECT_EQ(readIni(), defaultsFile());
}

TEST_F(AdjustPanelTest, TabRunsThroughTheFieldsToOkWithoutSelecting)
{
    MainWindow &f = openPanel();
    // A caret away from both ends tells, after Tab has passed through the field, whether entering
    // it moved the caret.
    ui(f).relativeField(2)->setCursorPosition(3);
    QStringList order;
    // Ten steps from the Sun's field: nine fields and the OK button. Earth is disabled and so is
    // skipped, which makes the Moon follow Venus.
    for (int i = 0; i < 10; ++i) {
        // The key goes to whichever widget has the focus by then, so each step starts where the
        // last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        order << w->objectName();
        if (auto *field = qobject_cast<RelativeWeightEdit *>(w)) {
            EXPECT_FALSE(field->hasSelectedText()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(order, (QStringList{"mercuryRelativeWeight", "venusRelativeWeight", "moonRelativeWeight",
                                  "marsRelativeWeight", "jupiterRelativeWeight", "saturnRelativeWeight",
                                  "uranusRelativeWeight", "neptuneRelativeWeight", "plutoRelativeWeight", "okButton"}));
    EXPECT_EQ(ui(f).relativeField(2)->cursorPosition(), 3);

    // Adjust again only brings the focus back.
    QTest::mouseClick(ui(f).adjustButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), ui(f).relativeField(1));
    EXPECT_TRUE(ui(f).adjustPanel()->isVisible());
}

TEST_F(AdjustPanelTest, ResetPutsTheDefaultsBackAndOnlyOkSavesThem)
{
    const std::string stored = "[RelativeWeights]\nsun=30\nmoon=0.2\n";
    writeIni(stored);
    MainWindow &f = openPanel();
    EXPECT_EQ(ui(f).relativeField(1)->text(), QStringLiteral("30"));
    retype(ui(f).relativeField(2), QStringLiteral("9"));
    // The focus is put somewhere other than the first field, to show that reset neither takes it
    // nor sends it back to the Sun.
    ui(f).relativeField(3)->setFocus();
    QTest::mouseClick(ui(f).resetButton(), Qt::LeftButton);
    EXPECT_EQ(relativeTexts(), Defaults);
    EXPECT_EQ(QApplication::focusWidget(), ui(f).relativeField(3));
    EXPECT_TRUE(ui(f).adjustPanel()->isVisible());
    // Destroys the window with the defaults showing but not saved. The reference f is dead from
    // here on, so the rest goes through *mainWindow.
    mainWindow.reset();
    EXPECT_EQ(readIni(), stored) << "closing without OK saves nothing";

    // Builds a new window, since none is left, and it reads the stored 30 and 0.2 again; reset
    // then has something to change.
    openPanel();
    QTest::mouseClick(ui(*mainWindow).resetButton(), Qt::LeftButton);
    QTest::mouseClick(ui(*mainWindow).okButton(), Qt::LeftButton);
    // Stored keys are replaced in place, the others added in tag order.
    EXPECT_EQ(readIni(), "[RelativeWeights]\nsun=27.072\nmoon=0.166\nmercury=0.284\nvenus=0.907\nmars=0.38\n"
                         "jupiter=2.34\nsaturn=0.925\nuranus=0.795\nneptune=1.125\npluto=0.041\n");
}

TEST_F(AdjustPanelTest, ASavedValueActsFromTheNextChangeOfAWeight)
{
    MainWindow &f = openPanel();
    ui(f).weightField("earth")->selectAll();
    QTest::keyClick(ui(f).weightField("earth"), Qt::Key_Backspace);
    QTest::keyClicks(ui(f).weightField("earth"), QStringLiteral("60"));
    const QStringList before = texts();
    // 60 times the Sun's default 27.072 is 1624.32, shown with one decimal.
    EXPECT_EQ(before[0], QStringLiteral("1624.3"));

    retype(ui(f).relativeField(1), QStringLiteral("2"));
    EXPECT_EQ(texts(), before) << "the panel's texts are not used before they are saved";
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    EXPECT_EQ(texts(), before) << "saving recomputes nothing";
    // The added digit makes Earth's weight 600, and this change is the first to use the saved
    // factor: 600 times 2 gives 1200.0.
    QTest::keyClick(ui(f).weightField("earth"), Qt::Key_0);
    EXPECT_EQ(ui(f).weightField("sun")->text(), QStringLiteral("1200.0"));
}

TEST_F(AdjustPanelTest, TheShownPanelCoversTheFieldsUnderItForTheMouseOnly)
{
    MainWindow &f = makeWindow();
    f.showFirst();
    QApplication::setActiveWindow(&f);
    // A point of the Moon's field that the panel covers.
    const QPoint covered(200, 92);
    ASSERT_TRUE(ui(f).weightField("moon")->geometry().contains(covered));
    // Sent to the window and not to a widget, so that the normal search for the widget under the
    // point decides who gets the click.
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, covered);
    ASSERT_EQ(QApplication::focusWidget(), ui(f).weightField("moon"))
        << "the point is the Moon's while the panel is hidden";

    openPanel();
    // The point may fall on the panel itself or on one of its children; either means that the
    // Moon's field is covered.
    QWidget *hit = f.childAt(covered);
    EXPECT_TRUE(hit == ui(f).adjustPanel() || ui(f).adjustPanel()->isAncestorOf(hit))
        << hit->objectName().toStdString();
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, covered);
    EXPECT_EQ(QApplication::focusWidget(), ui(f).relativeField(1));

    // Venus's field lies wholly under the panel and still takes typing.
    ui(f).weightField("mercury")->setFocus(Qt::TabFocusReason);
    // Tab moves along the focus chain whatever lies on top, so the covered field still gets the
    // focus and the keys.
    QTest::keyClick(ui(f).weightField("mercury"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui(f).weightField("venus"));
    QTest::keyClicks(ui(f).weightField("venus"), QStringLiteral("9"));
    EXPECT_EQ(ui(f).weightField("venus")->text(), QStringLiteral("9"));
}

TEST_F(AdjustPanelTest, AFailedSaveIsReportedAndOkTriesAllTenAgain)
{
    // A folder in the place of the file: no write can succeed, even as root.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Plenora.ini/inside")));
    MainWindow &f = openPanel();
    retype(ui(f).relativeField(1), QStringLiteral("3"));
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    EXPECT_EQ(recorders->errors,
              QStringList{QStringLiteral("Unable to write to ") +
                          QDir::toNativeSeparators(QString::fromStdString(iniPath().string())) + "."});
    // The panel stays open with the typed text, so the user can press OK again without entering
    // anything twice.
    EXPECT_TRUE(ui(f).adjustPanel()->isVisible());
    QStringList expected = Defaults;
    expected[0] = "3";
    EXPECT_EQ(relativeTexts(), expected);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Plenora.ini/inside"))).exists());

    // With the folder out of the way the same click can succeed.
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("Plenora.ini"))).removeRecursively());
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    // The list gathers errors over the whole test, so a size of 1 means that the second save
    // reported none.
    EXPECT_EQ(recorders->errors.size(), 1);
    EXPECT_FALSE(ui(f).adjustPanel()->isVisible());
    std::string saved = defaultsFile();
    // The ten values are written, not just the edited one; the failed attempt didn't mark the
    // others as done.
    EXPECT_EQ(readIni(), saved.replace(saved.find("sun=27.072"), 10, "sun=3"));
}

// An installed program keeps its settings in the user's configuration
// folder, which start-up leaves alone and the first save makes.
TEST_F(AdjustPanelTest, TheFirstSaveMakesTheUsersSettingsFolder)
{
    // Two folder levels are missing, so making just the innermost one wouldn't be enough.
    const QString path = dir.filePath(QStringLiteral("config/Plenora/Plenora.ini"));
    MainWindow &f = makeWindowAt(path);
    openPanel();
    // Checked with the panel already open, so this covers both start-up and building the panel.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("config")))) << "start-up makes no folder";
    EXPECT_EQ(relativeTexts(), Defaults);

    retype(ui(f).relativeField(1), QStringLiteral("3"));
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    EXPECT_TRUE(recorders->errors.isEmpty()) << recorders->errors.join(u'\n').toStdString();
    EXPECT_FALSE(ui(f).adjustPanel()->isVisible());
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::string saved = defaultsFile();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              saved.replace(saved.find("sun=27.072"), 10, "sun=3"));
    EXPECT_FALSE(std::filesystem::exists(iniPath())) << "nothing is written beside the executable";
}

TEST_F(AdjustPanelTest, AUserFolderThatCannotBeMadeIsReportedByTheFileItWouldHold)
{
    // A file where the folder would go: no one can make it, root neither.
    std::ofstream(dir.filePath(QStringLiteral("config")).toStdString()) << "in the way";
    const QString path = dir.filePath(QStringLiteral("config/Plenora/Plenora.ini"));
    MainWindow &f = makeWindowAt(path);
    openPanel();
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    // The message names the settings file the user would look for, although it was the folder that
    // failed.
    EXPECT_EQ(recorders->errors,
              QStringList{QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path) + "."});
    // The system's reason comes with it, as the report's details, in the
    // system's own words.
    const QString folder = QStringLiteral("Make or open the folder ") +
                           QDir::toNativeSeparators(dir.filePath(QStringLiteral("config/Plenora"))) +
                           QStringLiteral(": ");
#ifdef Q_OS_WIN
    ASSERT_EQ(recorders->errorDetails.size(), 1);
    // The system's wording depends on the language of Windows, so the test checks the part before
    // it and that some text follows.
    EXPECT_TRUE(recorders->errorDetails[0].startsWith(folder)) << recorders->errorDetails[0].toStdString();
    EXPECT_GT(recorders->errorDetails[0].size(), folder.size() + 1) << "a reason follows";
#else
    // Going through a regular file as if it were a folder gives this error on Unix.
    EXPECT_EQ(recorders->errorDetails, QStringList{folder + QStringLiteral("Not a directory.")});
#endif
    EXPECT_TRUE(ui(f).adjustPanel()->isVisible());
}

#ifdef Q_OS_UNIX
// OK saves the ten values as one change: a save that fails part way (here at a
// file-size limit, which must not end the program) leaves exactly the old bytes
// and no temporary file.
TEST_F(AdjustPanelTest, ASaveFailingPartWayLeavesTheOldBytes)
{
    const std::string other = "[Other]\nkeep=1\n";
    writeIni(other);
    MainWindow &f = openPanel();
    // Room for the sun and mercury lines only: the one-by-one saves of old
    // failed at venus and kept the first two.
    const std::string firstTwo = other + "[RelativeWeights]\nsun=27.072\nmercury=0.284\n";
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of this signal ends the process. Setting it here makes sure that the save
    // copes by itself and isn't covered by a handler already in place.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_DFL);
    rlimit tight = previous;
    // 58 bytes for the old text, the section line and two values, plus 2, give a limit of 60,
    // which is reached while venus is being written. Only the soft limit is lowered, so it can be
    // raised again afterwards.
    tight.rlim_cur = firstTwo.size() + 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    // Restored before the first check, because the limit holds for the whole process: a failed
    // ASSERT would otherwise leave it in force for later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(readIni(), other);
    ASSERT_EQ(recorders->errors.size(), 1);
    EXPECT_EQ(recorders->errors.front(), "Unable to write to " + QString::fromStdString(iniPath().string()) + ".");
    EXPECT_TRUE(ui(f).adjustPanel()->isVisible());
    EXPECT_EQ(relativeTexts(), Defaults);
    // Hidden entries are listed as well, so a leftover whose name starts with a point would be
    // seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Plenora.ini"})
        << "no temporary or lock file is left";

    // The same click without the limit appends the whole section after the untouched old text, so
    // the failed save left nothing that hinders the next.
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    EXPECT_EQ(readIni(), other + defaultsFile());
    EXPECT_FALSE(ui(f).adjustPanel()->isVisible());
}
#endif

} // namespace
