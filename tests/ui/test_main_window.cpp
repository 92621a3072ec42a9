// Start-up, the propagation through the real window, and the error report.
#include "fixture.h"

#include "bodies.h"
#include "boundary.h"
#include "services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

// What a user does: empty the field, then type the characters one by one.
void typeInto(WeightField *field, const QString &text)
{
    // Focus comes first because the keys are sent to the field as real events. The Backspace
    // removes the selected text as a change of its own, and DeletingAllTextChangesNothingElse
    // holds that an emptied field starts no computation. Tests that expect exactly one error after
    // typing one character depend on this.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // Each character is a separate change, so typing "100" makes the window compute for 1, then
    // 10, then 100. Only the texts after the last key are compared, but errors from the earlier
    // keys are recorded too.
    QTest::keyClicks(field, text);
}

// One text per body in tag order, so the entry at index i belongs to tag i + 1: index 3 is the
// Earth (tag 4) and index 4 the Moon (tag 5). Every expected list below uses the same order.
const QStringList AllZero(11, QStringLiteral("0.0"));

TEST_F(MainWindowTest, StartsWithEveryWeightAtZeroAndComputesOnceTheSettingsAreOpen)
{
    // With false the window is left without settings, which the null check below confirms. The
    // test then opens them itself, so the state before and after can be told apart.
    MainWindow &f = makeWindow(false);
    EXPECT_EQ(texts(), AllZero);
    EXPECT_EQ(ui(f).settings(), nullptr);

    f.openSettings();
    typeInto(ui(f).weightField("moon"), QStringLiteral("100"));
    // No settings file exists here, so the built-in weight applies: 100 / 0.166 = 602.41, shown as
    // 602.4.
    EXPECT_EQ(ui(f).weightField("earth")->text(), QStringLiteral("602.4"));
    ASSERT_NE(ui(f).settings(), nullptr);
    EXPECT_EQ(ui(f).settings()->path(), iniPath());
    EXPECT_FALSE(std::filesystem::exists(iniPath())) << "start-up never creates the settings file";
}

// One row of the table: the field with this tag gets the typed text, and expected holds all eleven
// texts afterwards. The typed field keeps its text as entered ("100", not "100.0"), while the
// computed ones have one decimal.
struct Example {
    const char *name;
    int tag;
    const char *typed;
    QStringList expected;
};

// MainWindowTest is already a gtest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class WorkedExamples : public MainWindowTest, public ::testing::WithParamInterface<Example> {};

TEST_P(WorkedExamples, ProduceTheirTexts)
{
    const Example &e = GetParam();
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField(e.tag), QString::fromLatin1(e.typed));
    EXPECT_EQ(texts(), e.expected);
    EXPECT_TRUE(recorders->errors.isEmpty()) << recorders->errors.join(u'\n').toStdString();
    // Computing from the defaults must not write them to disk either.
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

// The other bodies are computed from the Earth's weight as shown, already rounded to one decimal.
// For 100 on the Moon the Earth shows 602.4 and the Sun 602.4 × 27.072 = 16308.17, so 16308.2; the
// unrounded 602.4096 would give 16308.4. The last argument names each case after its row, so names
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedExamples,
    ::testing::Values(Example{"moon_typed_100",
                              5,
                              "100",
                              {"16308.2", "171.1", "546.4", "602.4", "100", "228.9", "1409.6", "557.2", "478.9",
                               "677.7", "24.7"}},
                      Example{"earth_typed_60",
                              4,
                              "60",
                              {"1624.3", "17.0", "54.4", "60", "10.0", "22.8", "140.4", "55.5", "47.7", "67.5", "2.5"}},
                      Example{"lone_minus_reads_as_zero",
                              6,
                              "-",
                              {"0.0", "0.0", "0.0", "0.0", "0.0", "-", "0.0", "0.0", "0.0", "0.0", "0.0"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AFortyThousandCharacterWeightIsKeptWholeAndPropagates)
{
    MainWindow &f = makeWindow();
    // 4 + 39996 = 40000 characters with the value of plain 100, so the other fields must show the
    // same texts as in the moon_typed_100 row. A length limit on the field would cut the text and
    // fail the comparison.
    const QString number = QStringLiteral("100.") + QString(39996, u'0');
    ui(f).weightField("moon")->setFocus();
    ui(f).weightField("moon")->selectAll();
    // Pasting delivers the whole text as one change. Typing it would start a computation for each
    // of the 40000 characters.
    QApplication::clipboard()->setText(number);
    QTest::keyClick(ui(f).weightField("moon"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texts(), (QStringList{"16308.2", "171.1", "546.4", "602.4", number, "228.9", "1409.6", "557.2", "478.9",
                                    "677.7", "24.7"}));
    EXPECT_TRUE(recorders->errors.isEmpty());
}

TEST_F(MainWindowTest, DeletingAllTextChangesNothingElse)
{
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField("moon"), QStringLiteral("100"));
    const QStringList before = texts();
    ui(f).weightField("moon")->selectAll();
    QTest::keyClick(ui(f).weightField("moon"), Qt::Key_Backspace);
    QStringList expected = before;
    // Index 4 is the Moon. The other fields keep the results of the last weight instead of falling
    // back to 0.0.
    expected[4] = QString();
    EXPECT_EQ(texts(), expected);
}

// Rows for a Mars weight that is not a number. A pass runs through the bodies in tag order and
// stops at the failing one, so what is already set stays and the later fields keep their 0.0.
struct MarsFailure {
    const char *name;
    int tag;              // where the user types 60
    QStringList expected; // what every field shows afterwards
};

class UnconvertibleMars : public MainWindowTest, public ::testing::WithParamInterface<MarsFailure> {};

TEST_P(UnconvertibleMars, UpdatesOnlyTheBodiesBeforeIt)
{
    const MarsFailure &c = GetParam();
    writeIni("[RelativeWeights]\nmars=red\n");
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField(c.tag), QStringLiteral("60"));
    // From Pluto, the Earth becomes 60 / 0.041 = 1463.4, and the Sun to the Moon follow from it;
    // Mars then fails, so Jupiter to Neptune stay at 0.0. From Mars itself the very first
    // conversion fails and no other field changes.
    EXPECT_EQ(texts(), c.expected);
    // ASSERT rather than EXPECT, because back() on an empty list is undefined. The two keys of
    // "60" each start a pass, so more than one error may be recorded by now.
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("'red' is not a valid floating point value."));

    // The next change propagates again, and fails again the same way.
    recorders->errors.clear();
    // The key turns 60 into 600. One key means one pass, and a pass that stops at its first
    // failure gives exactly one report.
    QTest::keyClick(ui(f).weightField(c.tag), Qt::Key_0);
    EXPECT_EQ(recorders->errors.size(), 1);
}

// The three rows start at the failing body, after it and before it.
INSTANTIATE_TEST_SUITE_P(
    Table, UnconvertibleMars,
    ::testing::Values(
        MarsFailure{"from_mars", 6, {"0.0", "0.0", "0.0", "0.0", "0.0", "60", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        MarsFailure{"from_pluto",
                    11,
                    {"39617.2", "415.6", "1327.3", "1463.4", "242.9", "0.0", "0.0", "0.0", "0.0", "0.0", "60"}},
        MarsFailure{
            "from_earth", 4, {"1624.3", "17.0", "54.4", "60", "10.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ZeroRelativeWeightFailsOnlyForItsOwnBody)
{
    writeIni("[RelativeWeights]\nmoon=0\n");
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField("moon"), QStringLiteral("5"));
    // Going from the Moon to the Earth divides by the relative weight, so 5 / 0 fails before the
    // Earth has a value to show.
    EXPECT_EQ(ui(f).weightField("earth")->text(), QStringLiteral("0.0"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("Floating point division by zero."));
    recorders->errors.clear();
    // In the other direction the weight is a factor: 60 × 0 = 0, a valid result shown as 0.0. The
    // errors are cleared first so that those from the division don't count here.
    typeInto(ui(f).weightField("earth"), QStringLiteral("60"));
    EXPECT_TRUE(recorders->errors.isEmpty());
    EXPECT_EQ(ui(f).weightField("moon")->text(), QStringLiteral("0.0"));
}

TEST_F(MainWindowTest, ZeroWeightOverZeroIsAnInvalidOperation)
{
    writeIni("[RelativeWeights]\nmoon=0\n");
    MainWindow &f = makeWindow();
    // 0 / 0 has no value at all, unlike 5 / 0, and is reported with a message of its own.
    typeInto(ui(f).weightField("moon"), QStringLiteral("0"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("Invalid floating point operation."));
}

TEST_F(MainWindowTest, EmptyStoredValueFailsWithEmptyQuotes)
{
    // A key that is present with nothing after the equals sign is not the same as a missing key:
    // the empty text is converted and fails, and the built-in weight does not step in.
    writeIni("[RelativeWeights]\nsun=\n");
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField("moon"), QStringLiteral("1"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(ui(f).weightField("sun")->text(), QStringLiteral("0.0"));
}

TEST_F(MainWindowTest, SavedValueTakesEffectAtTheNextChangeOnly)
{
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField("earth"), QStringLiteral("60"));
    const QStringList before = texts();
    // Written straight to the settings, past the adjust panel. The fields still show results for
    // the old weight until a key starts the next pass.
    ui(f).settings()->write(SettingsSection, "sun", "2");
    EXPECT_EQ(texts(), before) << "nothing is recomputed when a value is saved";
    // The added 0 makes the weight 600, and 600 × 2 = 1200.0 proves that this pass read the new
    // value.
    QTest::keyClick(ui(f).weightField("earth"), Qt::Key_0);
    EXPECT_EQ(ui(f).weightField("sun")->text(), QStringLiteral("1200.0"));
}

// Start-up hands the window a whole path: a working folder elsewhere changes
// nothing of what a pass reads.
TEST_F(MainWindowTest, ReadsTheSettingsFileByItsWholePathWhateverTheWorkingFolder)
{
    // The section is in lower case and the key in upper case on purpose: both must be found
    // whatever their case.
    writeIni("[relativeweights]\nSUN=2\n");
    const QString cwd = QDir::currentPath();
    // The folder changes before the window is made, so start-up and the pass both run elsewhere.
    // If the file were missed, the built-in 27.072 would give 270.7 instead of 20.0.
    QDir::setCurrent(QDir::tempPath());
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField("earth"), QStringLiteral("10"));
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(cwd);
    EXPECT_EQ(ui(f).weightField("sun")->text(), QStringLiteral("20.0"));
}

TEST_F(MainWindowTest, WeightsBeyondRangeAreReportedAndNeverShownAsGarbage)
{
    MainWindow &f = makeWindow();
    // 1e400 lies beyond the largest double, about 1.8e308. The texts on the way, such as "1e", are
    // changes as well, so the check below looks at the last error and not at their number.
    typeInto(ui(f).weightField("earth"), QStringLiteral("1e400"));
    ASSERT_FALSE(recorders->errors.isEmpty());
    EXPECT_EQ(recorders->errors.back(), QStringLiteral("Floating point overflow."));
    // An infinity that got past the check would show up as "inf" in a field, or as "nan" after a
    // further operation.
    for (const QString &t : texts()) {
        EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << t.toStdString();
    }
    // The next change computes as ever.
    typeInto(ui(f).weightField("moon"), QStringLiteral("100"));
    EXPECT_EQ(ui(f).weightField("earth")->text(), QStringLiteral("602.4"));
}

TEST_F(MainWindowTest, CentringIsTruncatedAndNeverNegative)
{
    // Half the difference between screen and window, per axis. (1024 - 507) / 2 = 258.5 is cut to
    // 258, and (769 - 438) / 2 = 165.5 to 165. In the last case the window is larger than the
    // screen: (400 - 507) / 2 is negative and becomes 0, which keeps the top left corner on the
    // screen.
    struct {
        QSize screen, window;
        QPoint expected;
    } cases[] = {
        {{1024, 768}, {507, 438}, {258, 165}},
        {{1025, 769}, {507, 438}, {259, 165}},
        {{400, 300}, {507, 438}, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWindow::centredPosition(c.screen, c.window), c.expected);
}

TEST_F(MainWindowTest, FirstShowingFocusesExitAndCentres)
{
    MainWindow &f = makeWindow();
    f.showFirst();
    // focusWidget() reports the focus of the active window, so the window is activated explicitly
    // instead of waiting for the platform to do it.
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui(f).exitButton());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Plenora"));
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(MainWindowTest, ExitClosesTheWindowByEnterAndSpace)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // A window for each key, since the first key press already closes the one it is sent to.
        MainWindow &f = makeWindow();
        f.showFirst();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(ui(f).exitButton(), key);
        EXPECT_FALSE(f.isVisible()) << "key " << key;
    }
}

struct ReportCase {
    const char *name;
    const char *message;
    const char *shown;
};

// errorReportText turns one text into another and needs no window, so this suite does without
// MainWindowTest.
class ErrorReportText : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReportText, AppendsAPeriodAfterCharactersAboveIt)
{
    EXPECT_EQ(errorReportText(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().shown));
}

// The last character is compared by its code with the period, 0x2E. The slash is 0x2F, the nearest
// code above it, and gets a period; the comma, 0x2C, lies below and does not. That is why "Why?"
// gains a period while "Stop!" stays as it is. An empty message has no last character and stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorReportText,
    ::testing::Values(ReportCase{"letter", "Failed", "Failed."}, ReportCase{"digit", "Code 7", "Code 7."},
                      ReportCase{"question_mark", "Why?", "Why?."}, ReportCase{"slash", "a/", "a/."},
                      ReportCase{"colon", "a:", "a:."}, ReportCase{"period_kept", "Done.", "Done."},
                      ReportCase{"bang_kept", "Stop!", "Stop!"}, ReportCase{"blank_kept", "x ", "x "},
                      ReportCase{"quote_kept", "'x'", "'x'"}, ReportCase{"paren_kept", "(x)", "(x)"},
                      ReportCase{"comma_kept", "x,", "x,"}, ReportCase{"empty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A timer's timeout too: its signal has a private argument that the slot
// does not take.
TEST_F(MainWindowTest, AFailingHandlerIsReportedAndTheLoopGoesOn)
{
    int later = 0;
    QTimer failing;
    failing.setSingleShot(true);
    // Qt does not support exceptions that leave a slot and pass through the event loop. The
    // guarded connection catches this one and reports its message, to which the report adds the
    // period.
    connectGuarded(&failing, &QTimer::timeout, &failing, [] { throw std::runtime_error("Boom"); });
    failing.start(0);
    // Due after the failing timer, so it counts only if the loop is still running once the
    // exception has been handled.
    QTimer::singleShot(5, [&] { ++later; });
    QTest::qWait(50);
    EXPECT_EQ(recorders->errors, QStringList{QStringLiteral("Boom.")});
    EXPECT_EQ(later, 1);
}

TEST_F(MainWindowTest, TheReportEndsAMouseCaptureFirst)
{
    QWidget holder;
    // Only a visible widget can grab the mouse.
    holder.show();
    bool cancelled = false;
    struct Watcher : QObject {
        bool *flag;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // Noted and let through: returning false passes the event on to the holder. The flag
            // shows that the grabbing widget was told of the end of its capture, which the
            // released grab alone would not.
            if (e->type() == cancelModeEventType())
                *flag = true;
            return false;
        }
    } watcher;
    watcher.flag = &cancelled;
    holder.installEventFilter(&watcher);
    holder.grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &holder);
    // The report goes to the fixture's recorder here, so no box opens that could take the grab
    // away by itself.
    reportException(QStringLiteral("x"));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// Text from the settings file in the report: shown as it is worded, as
// plain text, with no markup taken and no link to follow.

const std::string MarkupValue = "<b>BIG</b> <a href=\"file:///etc/hostname\">click me</a>";
// Holds the text of MarkupValue between the quotes, so the two must be changed together.
const QString MarkupReport =
    QStringLiteral("'<b>BIG</b> <a href=\"file:///etc/hostname\">click me</a>' is not a valid floating point value.");

// Catches every address the program would open (what a followed link does).
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Handlers are registered per scheme for the whole process, and Qt finds the slot by its name
    // "open". This needs Q_OBJECT and the .moc file included at the end. While the object lives,
    // opening such an address ends in urls and not in the desktop's browser.
    OpenedUrls()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Without this, Qt would go on sending addresses to an object that is gone.
    ~OpenedUrls() override
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

QLabel *reportLabel(QMessageBox *box)
{
    // This is the object name Qt gives the text label inside a message box. It is an internal
    // detail of Qt, so the result may be null and callers check it.
    return box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

// Clicks the label all over, as a user looking for a link would.
void clickAllOver(QLabel *label)
{
    // A step of 3 pixels both ways is finer than the letters, so a link anywhere in the text would
    // be hit.
    for (int y = 1; y < label->height(); y += 3)
        for (int x = 1; x < label->width(); x += 3)
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, y));
}

TEST_F(MainWindowTest, MarkupInAValueReachesTheReportAsItsText)
{
    writeIni("[RelativeWeights]\nmars=" + MarkupValue + "\n");
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField("moon"), QStringLiteral("6"));
    // The whole list is compared, so the single typed character must give a single report, with
    // the tags and quotation marks neither escaped nor removed.
    EXPECT_EQ(recorders->errors, QStringList{MarkupReport});
}

TEST_F(MainWindowTest, TheReportBoxShowsPlainTextAndFollowsNoLink)
{
    const std::unique_ptr<QMessageBox> box = errorBox(MarkupReport);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), MarkupReport);
    // Checked before the modality is changed below for the rest of the test.
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    QLabel *label = reportLabel(box.get());
    ASSERT_NE(label, nullptr);
    // The box and its label each have a text format, and the label is what paints the text and
    // would follow a link, so both are checked.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), MarkupReport);

    OpenedUrls opened;
    box->setWindowModality(Qt::NonModal); // shown without blocking the test
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    clickAllOver(label);
    EXPECT_TRUE(opened.urls.isEmpty()) << opened.urls.front().toString().toStdString();
}

// The real, modal report (no recorder): inspected and closed from a timer
// while it runs, so the test never waits on it.
TEST_F(MainWindowTest, TheRealReportIsPlainTextAndItsLinkOpensNothing)
{
    writeIni("[RelativeWeights]\nmars=" + MarkupValue + "\n");
    MainWindow &f = makeWindow();
    f.showFirst();
    OpenedUrls opened;
    // Filled in while the box is open and checked after it has closed, since the box no longer
    // exists by then.
    struct {
        bool shown = false;
        Qt::TextFormat boxFormat = Qt::AutoText, labelFormat = Qt::AutoText;
        QString text, title;
    } seen;
    QTimer poll;
    poll.setInterval(10);
    // The modal box runs an event loop of its own inside typeInto, and timers keep firing there.
    // This is how the test reaches the box while its own code is held up.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the clicks, so that a further timeout cannot start the inspection a
        // second time.
        poll.stop();
        seen.shown = true;
        seen.boxFormat = box->textFormat();
        seen.title = box->windowTitle();
        if (QLabel *label = reportLabel(box)) {
            seen.labelFormat = label->textFormat();
            seen.text = label->text();
            clickAllOver(label);
        }
        // Ends the box's event loop, which lets typeInto return.
        box->accept();
    });
    // Never left open, whatever happens above.
    QTimer watchdog;
    // After 10 seconds it rejects each visible message box among the top level windows, also one
    // the poll did not find as the active modal widget. The test then fails at its checks instead
    // of hanging.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                box->reject();
    });
    poll.start();
    watchdog.start(10000);
    // Installing no recorder makes the report show its real box; the call hands back the fixture's
    // recorder, which is put in place again right after typing. The ASSERT below leaves the
    // function when it fails, so it has to come after that.
    ErrorReportRecorder recording = recordErrorReports(nullptr);
    typeInto(ui(f).weightField("moon"), QStringLiteral("6"));
    recordErrorReports(std::move(recording));
    poll.stop();
    watchdog.stop();

    ASSERT_TRUE(seen.shown) << "no report box was shown";
    EXPECT_EQ(seen.boxFormat, Qt::PlainText);
    EXPECT_EQ(seen.labelFormat, Qt::PlainText);
    EXPECT_EQ(seen.text, MarkupReport);
    EXPECT_EQ(seen.title, QStringLiteral("Plenora"));
    EXPECT_TRUE(opened.urls.isEmpty()) << opened.urls.front().toString().toStdString();
    // 6 / 0.166 = 36.14, shown as 36.1.
    EXPECT_EQ(ui(f).weightField("earth")->text(), QStringLiteral("36.1")) << "the bodies before Mars were set";
}

// The report and the adjust panel show a value's bytes as the same
// characters: each byte the Latin-1 character of its code.
struct ByteCase {
    // shown is UTF-16, so the expected characters are spelled out by code and don't depend on the
    // encoding of this source.
    const char *name;
    const char *stored; // the settings file's bytes
    const char16_t *shown;
};

class ValueBytes : public MainWindowTest, public ::testing::WithParamInterface<ByteCase> {};

TEST_P(ValueBytes, ShowAsTheSameCharactersInThePanelAndTheReport)
{
    const ByteCase &c = GetParam();
    // The Sun has tag 1 and is the first body computed, so its faulty value ends the pass at once
    // with one report.
    writeIni(std::string("[RelativeWeights]\nsun=") + c.stored + "\n");
    MainWindow &f = makeWindow();
    const QString shown = QString::fromUtf16(c.shown);
    // Read before anything is typed: the panel's fields are filled when the window is made.
    EXPECT_EQ(ui(f).relativeField(1)->text(), shown);
    typeInto(ui(f).weightField("moon"), QStringLiteral("6"));
    EXPECT_EQ(recorders->errors, QStringList{u'\'' + shown + QStringLiteral("' is not a valid floating point value.")});
}

// None of these values is a number. The no-break space is not trimmed like a blank, so "1\xA0"
// fails as well, and the two bytes C2 B5 stay two characters although they are one in UTF-8. A hex
// escape takes in every hex digit after it: "\xE9t" ends at the t, but a letter from a to f there
// would become part of the number.
INSTANTIATE_TEST_SUITE_P(Table, ValueBytes,
                         ::testing::Values(ByteCase{"micro_sign_b5", "2\xB5", u"2\u00B5"},
                                           ByteCase{"e_acute_e9", "\xE9t\xE9", u"\u00E9t\u00E9"},
                                           ByteCase{"no_break_space_a0", "1\xA0", u"1\u00A0"},
                                           ByteCase{"c1_byte_85", "\x85", u"\u0085"},
                                           ByteCase{"y_diaeresis_ff", "\xFF", u"\u00FF"},
                                           ByteCase{"utf8_bytes_are_two_characters", "\xC2\xB5", u"\u00C2\u00B5"}),
                         [](const auto &info) { return std::string(info.param.name); });

// One decimal sign per window: the adjust panel shows a stored relative
// weight with the user's sign, as the weight fields show theirs; a point or a
// comma in the file reads the same under every locale, and OK writes a point
// wherever the user's sign is a comma. A point locale keeps the text as stored.
struct LocaleCase {
    const char *name;
    QLocale::Language language;
    const char *stored;
    const char *shown; // in the adjust panel
    const char *moon;  // shown for an Earth weight of 60
    const char *saved; // by OK with nothing changed
};

class RelativeWeightLocale : public MainWindowTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // The default locale is shared by the whole process, and later tests expect a point. The
        // window is torn down first, while its own locale is still in force.
        QLocale::setDefault(QLocale::c());
    }
};

TEST_P(RelativeWeightLocale, ShowsTheUsersSignAndSavesAPoint)
{
    const LocaleCase &c = GetParam();
    // Set before the window is made, so that its fields are filled under this locale.
    QLocale::setDefault(QLocale(c.language));
    writeIni(std::string("[RelativeWeights]\nmoon=") + c.stored + "\n");
    MainWindow &f = makeWindow();
    typeInto(ui(f).weightField("earth"), QStringLiteral("60"));
    EXPECT_TRUE(recorders->errors.isEmpty()) << recorders->errors.join(u'\n').toStdString();
    EXPECT_EQ(ui(f).weightField("moon")->text(), QString::fromLatin1(c.moon));
    EXPECT_EQ(ui(f).relativeField(5)->text(), QString::fromLatin1(c.shown));
    f.showFirst();
    QApplication::setActiveWindow(&f);
    // Opens the panel and confirms it without an edit, so any change in the file comes from the
    // way the values are shown and saved.
    QTest::mouseClick(ui(f).adjustButton(), Qt::LeftButton);
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    EXPECT_TRUE(recorders->errors.isEmpty()) << recorders->errors.join(u'\n').toStdString();
    const std::string file = readIni();
    EXPECT_NE(file.find(std::string("moon=") + c.saved), std::string::npos) << file;
    // The file held nothing but the Moon's value, so this line also shows that OK writes the
    // built-in weights of bodies the file did not name.
    EXPECT_NE(file.find("sun=27.072"), std::string::npos) << "a default shown with a comma is saved with a point";
}

// 60 × 0.2 = 12.0 and 60 × 2.5E-1 = 15.0, with the locale's sign in the field. english_comma_kept
// is the odd one: the comma is read as a decimal sign, but shown and saved as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, RelativeWeightLocale,
    ::testing::Values(LocaleCase{"english_point", QLocale::English, "0.2", "0.2", "12.0", "0.2"},
                      LocaleCase{"english_comma_kept", QLocale::English, "0,2", "0,2", "12.0", "0,2"},
                      LocaleCase{"german_comma", QLocale::German, "0,2", "0,2", "12,0", "0.2"},
                      LocaleCase{"german_point", QLocale::German, "0.2", "0,2", "12,0", "0.2"},
                      LocaleCase{"german_comma_exponent", QLocale::German, "2,5E-1", "2,5E-1", "15,0", "2.5E-1"},
                      LocaleCase{"french_comma", QLocale::French, "0,2", "0,2", "12,0", "0.2"},
                      LocaleCase{"french_point", QLocale::French, "0.2", "0,2", "12,0", "0.2"}),
    [](const auto &info) { return std::string(info.param.name); });

// Files behind a byte-order mark, and values the writer quotes: the panel
// shows the stored values, a weight change uses them, and OK with nothing
// changed saves the very same bytes (no second section, no value changed).
struct StoredFile {
    const char *name;
    std::string file;
    QString sunShown;  // in the adjust panel
    QString sunWeight; // the Sun's weight for an Earth weight of 10
};

// All bodies but the Earth, whose weight is the unit the others are relative to. The list must be
// complete, because OK also saves weights the file does not name, and the saved file would then be
// longer than the original. nl ends each line, so the same content can be built with LF or CRLF.
std::string tenValues(const std::string &sun, const std::string &nl)
{
    std::string out = "[RelativeWeights]" + nl + "sun=" + sun + nl;
    for (const char *line : {"mercury=0.284", "venus=0.907", "moon=0.166", "mars=0.38", "jupiter=2.34", "saturn=0.925",
                             "uranus=0.795", "neptune=1.125", "pluto=0.041"})
        out += line + nl;
    return out;
}

class StoredFiles : public MainWindowTest, public ::testing::WithParamInterface<StoredFile> {};

TEST_P(StoredFiles, ShowTheirValuesAndSaveTheSameBytes)
{
    const StoredFile &c = GetParam();
    writeIni(c.file);
    MainWindow &f = makeWindow();
    EXPECT_EQ(ui(f).relativeField(1)->text(), c.sunShown);
    typeInto(ui(f).weightField("earth"), QStringLiteral("10"));
    // The Sun's values differ from the built-in 27.072 so that a missed section shows up: if the
    // mark hid the header, an Earth weight of 10 would give 270.7 and not 300.0.
    EXPECT_EQ(ui(f).weightField("sun")->text(), c.sunWeight);
    f.showFirst();
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(ui(f).adjustButton(), Qt::LeftButton);
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    EXPECT_TRUE(recorders->errors.isEmpty()) << recorders->errors.join(u'\n').toStdString();
    // Compares the raw bytes, including the byte-order mark, the comment, the line ends and the
    // quotes.
    EXPECT_EQ(readIni(), c.file);
}

// In padded_in_quotes the panel drops the quotes but keeps the blanks inside them, and the number
// is still read as 2, so 10 × 2 = 20.0. Saving has to put the quotes back, or the blanks would no
// longer be protected.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredFiles,
    ::testing::Values(StoredFile{"bom_lf", "\xEF\xBB\xBF" + tenValues("30", "\n"), "30", "300.0"},
                      StoredFile{"bom_crlf", "\xEF\xBB\xBF" + tenValues("30", "\r\n"), "30", "300.0"},
                      StoredFile{"bom_and_comment", "\xEF\xBB\xBF; mine\n" + tenValues("3", "\n"), "3", "30.0"},
                      StoredFile{"padded_in_quotes", tenValues("\" 2 \"", "\n"), " 2 ", "20.0"},
                      StoredFile{"comma_in_a_point_locale", tenValues("0,5", "\n"), "0,5", "5.0"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

#include "test_main_window.moc"
