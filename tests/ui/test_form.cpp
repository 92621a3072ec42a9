// Start-up, the propagation through the real window, and the error report.
#include "fixture.h"

#include "bodies.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

using namespace plenora;
using plenora::testing::FormTest;

namespace {

// What a user does: empty the field, then type the characters one by one.
void typeInto(TRxSpinEdit *field, const QString &text)
{
    // Emptying the field is a change of its own, and so is each character after it: typing "100"
    // takes the form through the texts "", "1", "10" and "100". Tests that look at reports after
    // typing therefore check the last entry of the error list.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// One text for each field, in tag order, so the field with tag t stands at index t - 1.
const QStringList AllZero(11, QStringLiteral("0.0"));

// makeForm(false) leaves the creation handler to the test, which calls create() itself and looks
// at the form on both sides of it. Until then the form is not armed and typing changes no other
// field.
TEST_F(FormTest, StartsWithEveryWeightAtZeroAndArmedAfterCreation)
{
    TForm1 &f = makeForm(false);
    EXPECT_EQ(texts(), AllZero);
    EXPECT_FALSE(f.Armed);
    EXPECT_EQ(f.SettingsFile, nullptr);
    typeInto(f.moon, QStringLiteral("100"));
    EXPECT_EQ(f.earth->text(), QStringLiteral("0.0")) << "no pass before the creation handler ends";

    f.create();
    EXPECT_TRUE(f.Armed);
    EXPECT_EQ(f.SourceTag, 0);
    ASSERT_NE(f.SettingsFile, nullptr);
    EXPECT_EQ(f.SettingsFile->path(), iniPath());
    EXPECT_FALSE(std::filesystem::exists(iniPath())) << "start-up never creates the settings file";
}

// What to type, in the field with this tag, and what all eleven fields show afterwards. The typed
// field is part of the list and keeps its text as typed.
struct Example {
    const char *name;
    int tag;
    const char *typed;
    QStringList expected;
};

class WorkedExamples : public FormTest, public ::testing::WithParamInterface<Example> {};

// The error list must stay empty over the whole typing, so neither the emptied field nor a lone
// minus on the way may cause a report.
TEST_P(WorkedExamples, ProduceTheirTexts)
{
    const Example &e = GetParam();
    TForm1 &f = makeForm();
    typeInto(f.weightField(e.tag), QString::fromLatin1(e.typed));
    EXPECT_EQ(texts(), e.expected);
    EXPECT_TRUE(recorders->errors.isEmpty()) << recorders->errors.join(u'\n').toStdString();
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorkedExamples,
    ::testing::Values(Example{"moon_typed_100", 5, "100",
                              {"16308.2", "171.1", "546.4", "602.4", "100", "228.9", "1409.6", "557.2", "478.9",
                               "677.7", "24.7"}},
                      Example{"earth_typed_60", 4, "60",
                              {"1624.3", "17.0", "54.4", "60", "10.0", "22.8", "140.4", "55.5", "47.7", "67.5",
                               "2.5"}},
                      Example{"lone_minus_reads_as_zero", 6, "-", {"0.0", "0.0", "0.0", "0.0", "0.0", "-", "0.0",
                                                                     "0.0", "0.0", "0.0", "0.0"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormTest, AFortyThousandCharacterWeightIsKeptWholeAndPropagates)
{
    TForm1 &f = makeForm();
    // The four characters "100." and 39996 zeros make 40000. They are pasted, so the form sees one
    // change; typed, they would start a pass for every character.
    const QString number = QStringLiteral("100.") + QString(39996, u'0');
    f.moon->setFocus();
    f.moon->selectAll();
    QApplication::clipboard()->setText(number);
    QTest::keyClick(f.moon, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texts(), (QStringList{"16308.2", "171.1", "546.4", "602.4", number, "228.9", "1409.6", "557.2", "478.9",
                                    "677.7", "24.7"}));
    EXPECT_TRUE(recorders->errors.isEmpty());
}

TEST_F(FormTest, DeletingAllTextChangesNothingElse)
{
    TForm1 &f = makeForm();
    typeInto(f.moon, QStringLiteral("100"));
    const QStringList before = texts();
    f.moon->selectAll();
    QTest::keyClick(f.moon, Qt::Key_Backspace);
    // An empty field is not taken as a typed zero, which would bring the other ten to 0.0: the
    // Moon's entry, index 4, is the one difference.
    QStringList expected = before;
    expected[4] = QString();
    EXPECT_EQ(texts(), expected);
}

struct MarsFailure {
    const char *name;
    int tag;             // where the user types 60
    QStringList expected; // what every field shows afterwards
};

class UnconvertibleMars : public FormTest, public ::testing::WithParamInterface<MarsFailure> {};

// The stored Mars value cannot be converted, so a pass stops when it reaches Mars. Fields already
// written keep their new texts and the later ones keep their old.
TEST_P(UnconvertibleMars, UpdatesOnlyTheBodiesBeforeIt)
{
    const MarsFailure &c = GetParam();
    writeIni("[RelativeWeights]\nmars=red\n");
    TForm1 &f = makeForm();
    typeInto(f.weightField(c.tag), QStringLiteral("60"));
    EXPECT_EQ(texts(), c.expected);
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("'red' is not a valid floating point value."));
    // A failed pass must leave the form ready for the next one: still armed, with the source tag
    // back at 0.
    EXPECT_TRUE(f.Armed);
    EXPECT_EQ(f.SourceTag, 0);

    // The next change propagates again, and fails again the same way.
    recorders->errors.clear();
    // One key is one change, so the cleared list must hold exactly one report.
    QTest::keyClick(f.weightField(c.tag), Qt::Key_0);
    EXPECT_EQ(recorders->errors.size(), 1);
}

// From Mars the very first step, to Earth, needs the bad value, so nothing else moves. From Pluto,
// 60 / 0.041 gives Earth 1463.4 and tags 1 to 5 follow before the pass stops at tag 6.
INSTANTIATE_TEST_SUITE_P(
    Table, UnconvertibleMars,
    ::testing::Values(
        MarsFailure{"from_mars", 6, {"0.0", "0.0", "0.0", "0.0", "0.0", "60", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        MarsFailure{"from_pluto", 11,
                    {"39617.2", "415.6", "1327.3", "1463.4", "242.9", "0.0", "0.0", "0.0", "0.0", "0.0", "60"}},
        MarsFailure{"from_earth", 4,
                    {"1624.3", "17.0", "54.4", "60", "10.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormTest, ZeroRelativeWeightFailsOnlyForItsOwnBody)
{
    writeIni("[RelativeWeights]\nmoon=0\n");
    TForm1 &f = makeForm();
    typeInto(f.moon, QStringLiteral("5"));
    EXPECT_EQ(f.earth->text(), QStringLiteral("0.0"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("Floating point division by zero."));
    recorders->errors.clear();
    typeInto(f.earth, QStringLiteral("60"));
    EXPECT_TRUE(recorders->errors.isEmpty());
    EXPECT_EQ(f.moon->text(), QStringLiteral("0.0"));
}

// 0 / 0 has its own message, apart from the division of a nonzero weight by zero.
TEST_F(FormTest, ZeroWeightOverZeroIsAnInvalidOperation)
{
    writeIni("[RelativeWeights]\nmoon=0\n");
    TForm1 &f = makeForm();
    typeInto(f.moon, QStringLiteral("0"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("Invalid floating point operation."));
}

// A key that is present without a value does not fall back to the default: the empty text goes to
// the conversion and is quoted in the report.
TEST_F(FormTest, EmptyStoredValueFailsWithEmptyQuotes)
{
    writeIni("[RelativeWeights]\nsun=\n");
    TForm1 &f = makeForm();
    typeInto(f.moon, QStringLiteral("1"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(f.sun->text(), QStringLiteral("0.0"));
}

// Stored values are read during a pass, not when they are written. The extra 0 turns Earth's 60
// into 600, and 600 * 2 gives the Sun 1200.0.
TEST_F(FormTest, SavedValueTakesEffectAtTheNextChangeOnly)
{
    TForm1 &f = makeForm();
    typeInto(f.earth, QStringLiteral("60"));
    const QStringList before = texts();
    f.SettingsFile->write(SettingsSection, "sun", "2");
    EXPECT_EQ(texts(), before) << "nothing is recomputed when a value is saved";
    QTest::keyClick(f.earth, Qt::Key_0);
    EXPECT_EQ(f.sun->text(), QStringLiteral("1200.0"));
}

// Section and key are written in another case than usual and must still be found. Were the file
// looked for in the working folder, the default of about 27.072 would give 270.7 instead of 20.0.
TEST_F(FormTest, ReadsTheFileBesideTheExecutableWhateverTheWorkingFolder)
{
    writeIni("[relativeweights]\nSUN=2\n");
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    TForm1 &f = makeForm();
    typeInto(f.earth, QStringLiteral("10"));
    // The working folder belongs to the whole process, so it is put back before the check.
    QDir::setCurrent(cwd);
    EXPECT_EQ(f.sun->text(), QStringLiteral("20.0"));
}

// 1e400 is above the largest double, about 1.8e308. It must end in a report, and no field may show
// an infinity or a NaN.
TEST_F(FormTest, WeightsBeyondRangeAreReportedAndNeverShownAsGarbage)
{
    TForm1 &f = makeForm();
    typeInto(f.earth, QStringLiteral("1e400"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("Floating point overflow."));
    for (const QString &t : texts()) {
        EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << t.toStdString();
    }
    EXPECT_TRUE(f.Armed);
}

TEST_F(FormTest, TimerArmsOnceAndStops)
{
    TForm1 &f = makeForm();
    f.FormShow();
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 1000);
    // The flag is cleared and the handler called by hand, so the test need not wait for the 1000
    // ms and can tell that the handler itself arms the form.
    f.Armed = false;
    f.Timer1Timer();
    EXPECT_TRUE(f.Armed);
    EXPECT_FALSE(f.Timer1->isActive());
}

// Half the free space, rounded down: (1024 - 507) / 2 is 258.5 and gives 258, and (769 - 438) / 2
// is 165.5 and gives 165. A window larger than the screen goes to 0 instead of a negative
// position.
TEST_F(FormTest, CentringIsTruncatedAndNeverNegative)
{
    struct {
        QSize screen, window;
        QPoint expected;
    } cases[] = {
        {{1024, 768}, {507, 438}, {258, 165}},
        {{1025, 769}, {507, 438}, {259, 165}},
        {{400, 300}, {507, 438}, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TForm1::centredPosition(c.screen, c.window), c.expected);
}

TEST_F(FormTest, FirstShowingFocusesExitAndCentres)
{
    TForm1 &f = makeForm();
    f.showFirst();
    // focusWidget() answers for the active window, so the form has to be made active before the
    // focus is checked.
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.Button1);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Plenora"));
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(FormTest, ExitClosesTheWindowByEnterAndSpace)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // The key closes the form, so each key gets a new one.
        TForm1 &f = makeForm();
        f.showFirst();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(f.Button1, key);
        EXPECT_FALSE(f.isVisible()) << "key " << key;
    }
}

struct ReportCase {
    const char *name;
    const char *message;
    const char *shown;
};

class ErrorReportText : public ::testing::TestWithParam<ReportCase> {};

// The last character's code decides: above that of the period (46) a period is added, otherwise
// the text stays. So "/" (47) and "?" (63) get one, while "!" (33), ")" (41) and "," (44) do not.
// An empty text stays empty.
TEST_P(ErrorReportText, AppendsAPeriodAfterCharactersAboveIt)
{
    EXPECT_EQ(errorReportText(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorReportText,
                         ::testing::Values(ReportCase{"letter", "Failed", "Failed."},
                                           ReportCase{"digit", "Code 7", "Code 7."},
                                           ReportCase{"question_mark", "Why?", "Why?."},
                                           ReportCase{"slash", "a/", "a/."},
                                           ReportCase{"colon", "a:", "a:."},
                                           ReportCase{"period_kept", "Done.", "Done."},
                                           ReportCase{"bang_kept", "Stop!", "Stop!"},
                                           ReportCase{"blank_kept", "x ", "x "},
                                           ReportCase{"quote_kept", "'x'", "'x'"},
                                           ReportCase{"paren_kept", "(x)", "(x)"},
                                           ReportCase{"comma_kept", "x,", "x,"},
                                           ReportCase{"empty", "", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// guarded() must catch the exception inside the timer's callback and pass it to the report, where
// "Boom" gets its period. The second timer shows that the event loop still runs afterwards.
TEST_F(FormTest, AFailingHandlerIsReportedAndTheLoopGoesOn)
{
    int later = 0;
    QTimer::singleShot(0, [] { guarded([] { throw std::runtime_error("Boom"); }); });
    QTimer::singleShot(5, [&] { ++later; });
    QTest::qWait(50);
    EXPECT_EQ(recorders->errors, QStringList{QStringLiteral("Boom.")});
    EXPECT_EQ(later, 1);
}

TEST_F(FormTest, TheReportEndsAMouseCaptureFirst)
{
    QWidget holder;
    holder.show();
    bool cancelled = false;
    // A local class cannot use the test's local variables, so the watcher gets a pointer to the
    // flag. It returns false to let every event go on to the widget.
    struct Watcher : QObject {
        bool *flag;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == cancelModeEventType())
                *flag = true;
            return false;
        }
    } watcher;
    watcher.flag = &cancelled;
    holder.installEventFilter(&watcher);
    holder.grabMouse();
    // Without a grabber at this point the last check would hold even if the report released
    // nothing.
    ASSERT_EQ(QWidget::mouseGrabber(), &holder);
    reportException(QStringLiteral("x"));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

} // namespace
