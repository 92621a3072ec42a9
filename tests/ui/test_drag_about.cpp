// Dragging the frameless window by its picture, and the about panel. Mouse
// input goes in through the window, as the platform delivers it, so the
// stacking of the controls decides who gets each press.
#include "fixture.h"

#include "drag_outline.h"
#include "errors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <optional>

// Tests build the window with showWindow, or makeWindow when they must look at it before its first
// showing, act on it, and then compare the drag state, the outline widgets and the window's frame
// with expected values. The press, moveTo and release helpers share the set of held buttons, so a
// test has to call them in the order a real mouse would. send passes each event on and returns
// once the queue is processed, which lets checks follow directly. At the end the fixture releases
// what is still held and checks that no outline is left.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to stand in the
// namespace that QPoint and QRect belong to, even in a Qt built with its own namespace. Without
// them a failed comparison would show raw bytes instead of coordinates.
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
QT_END_NAMESPACE

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

// Sends one mouse event to the window at `at` (window coordinates, possibly
// outside it), with the buttons held after it. Events are far apart in time,
// so two presses make no double click, unless `soon` says otherwise.
void send(MainWindow &f, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at, bool soon = false)
{
    // Static, so time keeps rising across all tests of the process and a press in one test never
    // falls close to a press in the one before.
    static int timestamp = 0;
    // Milliseconds: 10 lies well within the usual double-click interval, 10000 far beyond it. A
    // press, then a release and a press that are both `soon`, puts 20 ms between the two presses.
    timestamp += soon ? 10 : 10000;
    // The handle exists only once the window has been created natively, so the window must have
    // been shown before anything is sent.
    QWindow *window = f.windowHandle();
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, Qt::NoModifier, timestamp);
    // Delivers what is still queued, so that callers can check the outcome on the next line.
    QCoreApplication::processEvents();
}

// All drag outlines in existence, shown or not.
QList<DragOutline *> outlines()
{
    QList<DragOutline *> out;
    // An outline is a window of its own and no child of the main window, so the application's list
    // is searched. It holds hidden widgets too, which is how a leftover outline is noticed.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *outline = qobject_cast<DragOutline *>(w))
            out << outline;
    return out;
}

int shownOutlines()
{
    int n = 0;
    for (DragOutline *outline : outlines())
        n += outline->isVisible();
    return n;
}

// The place of the one shown outline, if there is exactly one.
std::optional<QRect> outlinePlace()
{
    std::optional<QRect> place;
    for (DragOutline *outline : outlines())
        if (outline->isVisible()) {
            // A second visible outline gives no place at all, just as none does. Either way a
            // comparison with a rectangle fails, so checking the place also checks that there is
            // exactly one.
            if (place)
                return std::nullopt;
            place = outline->geometry();
        }
    return place;
}

// QRect::center rounds towards the top left for even sizes: in a widget 10 pixels wide it gives x
// = 4.
QPoint centreOf(const QWidget *w)
{
    return w->mapTo(w->window(), w->rect().center());
}

// A point of the about panel, in the window's coordinates.
QPoint inPanel(const MainWindow &f, QPoint at)
{
    // geometry() is relative to the panel's parent, the frame. The sum is a window coordinate only
    // as long as the frame begins at the window's own top left corner.
    return ui(f).aboutPanel()->geometry().topLeft() + at;
}

class ShownWindowTest : public MainWindowTest {
protected:
    MainWindow &showWindow()
    {
        MainWindow &f = makeWindow();
        f.showFirst();
        // The focus tests need an active window, since QApplication::focusWidget() reports nothing
        // otherwise.
        QApplication::setActiveWindow(&f);
        // Input sent before the window is exposed could get lost or reach a window not yet laid
        // out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton, bool soon = false)
    {
        // Changed before sending, because a press event lists its own button among those held.
        // With a left drag under way, a right press carries left and right.
        held_ |= button;
        send(*mainWindow, QEvent::MouseButtonPress, button, held_, at, soon);
    }
    // A movement is caused by no button, so it names none, but it still reports the ones held.
    void moveTo(QPoint at) { send(*mainWindow, QEvent::MouseMove, Qt::NoButton, held_, at); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton, bool soon = false)
    {
        // Also changed first: a release event no longer lists its button. Releasing right in the
        // middle of a left drag leaves just left.
        held_ &= ~Qt::MouseButtons(button);
        send(*mainWindow, QEvent::MouseButtonRelease, button, held_, at, soon);
    }
    void click(QPoint at)
    {
        press(at);
        release(at);
    }

    void TearDown() override
    {
        // A test that stopped at a failed ASSERT may leave buttons down. Qt keeps the button state
        // and the mouse capture for the whole application, so they have to be released here or
        // they would disturb the next test.
        if (mainWindow && held_ != Qt::NoButton)
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (held_ & b)
                    release({10, 10}, b);
        // Runs after the releases, which still need the window, and before the check for outlines,
        // which is about what remains afterwards.
        MainWindowTest::TearDown();
        EXPECT_TRUE(outlines().isEmpty()) << "the outline outlives its window";
    }

    // GoogleTest makes a new fixture object for each test, so this starts empty every time.
    Qt::MouseButtons held_;
};

// A bare spot of the picture, and the same spot in the picture's coordinates.
const QPoint Grab(300, 40);

using DragTest = ShownWindowTest;

TEST_F(DragTest, OutlineFollowsThePointerAndTheWindowMovesOnceAtTheRelease)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    QList<QPoint> moves;
    struct MoveSpy : QObject {
        QList<QPoint> *moves;
        // Watches only: returning false lets the event go on to the window. The spy is destroyed
        // before the window, and Qt then takes it off the window's filters by itself.
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Move)
                *moves << static_cast<QMoveEvent *>(e)->pos();
            return false;
        }
    } spy;
    spy.moves = &moves;
    f.installEventFilter(&spy);

    press(Grab);
    EXPECT_TRUE(ui(f).isDragging());
    // The grabbed point is kept in the picture's coordinates while Grab is in the window's, hence
    // mapFrom.
    EXPECT_EQ(QPoint(ui(f).dragGrabbedAt().x(), ui(f).dragGrabbedAt().y()), ui(f).picture()->mapFrom(&f, Grab));
    EXPECT_EQ(outlinePlace(), start) << "at first the outline lies on the window's edge";
    EXPECT_EQ(QWidget::mouseGrabber(), ui(f).picture());

    struct Step {
        QPoint pointer;
        QPoint shift;
    };
    // The last two leave the window: the capture keeps the movements coming.
    for (const Step &step : {Step{{360, 80}, {60, 40}}, Step{{250, 10}, {-50, -30}}, Step{{-400, 900}, {-700, 860}},
                             Step{{2000, -500}, {1700, -540}}}) {
        // Every shift counts from the press, not from the step before: pointer (360, 80) less Grab
        // (300, 40) is (60, 40), and (-400, 900) gives (-700, 860).
        moveTo(step.pointer);
        EXPECT_EQ(outlinePlace(), start.translated(step.shift)) << step.pointer.x() << "," << step.pointer.y();
        EXPECT_EQ(ui(f).dragOutlineRect(), start.translated(step.shift));
        EXPECT_EQ(f.frameGeometry(), start) << "the window stays put while the button is held";
    }
    EXPECT_TRUE(moves.isEmpty());

    // Released partly off the screen: the grabbed point lies under the pointer again.
    const QPoint end(-350, 500);
    release(end);
    EXPECT_FALSE(ui(f).isDragging());
    EXPECT_EQ(ui(f).dragOutline(), nullptr) << "the screen is given back";
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Here (-350, 500) less (300, 40), which is (-650, 460).
    const QPoint shift = end - Grab;
    EXPECT_EQ(f.frameGeometry(), start.translated(shift));
    // Two Move events are expected: the first has the new x with the old y, the second has both
    // new. A single move to the final place would fail this check.
    EXPECT_EQ(moves, (QList<QPoint>{{start.x() + shift.x(), start.y()}, start.topLeft() + shift}))
        << "left first, then top";
    EXPECT_TRUE(recorders->errors.isEmpty());
}

TEST_F(DragTest, OutlineIsADottedBorderThatTakesNoInput)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    press(Grab);
    ASSERT_NE(ui(f).dragOutline(), nullptr);
    const DragOutline &outline = *ui(f).dragOutline();
    EXPECT_TRUE(outline.isWindow());
    EXPECT_TRUE(outline.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(outline.windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(outline.windowFlags() & Qt::FramelessWindowHint);
    const QRect r(QPoint(0, 0), f.size());
    // The mask is a ring one pixel wide: the full rectangle less the same one drawn in by a pixel
    // on each side. For a window of 507 x 438 the part taken away is 505 x 436 at (1, 1).
    EXPECT_EQ(outline.mask(), QRegion(r).subtracted(QRegion(r.adjusted(1, 1, -1, -1))));

    // grab() is not const, so the outline is fetched again here instead of through the const
    // reference above.
    const QImage image = ui(f).dragOutline()->grab().toImage();
    // Neighbours must differ and each must be black or white, so the top row has to alternate
    // strictly. The loop stops one short of the width because it reads the pixel to the right as
    // well.
    for (int x = 0; x + 1 < image.width(); ++x) {
        EXPECT_NE(image.pixel(x, 0), image.pixel(x + 1, 0)) << x;
        const QRgb c = image.pixel(x, 0);
        EXPECT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x;
    }
    release(Grab);
    EXPECT_EQ(f.frameGeometry(), start) << "a click without movement moves nothing";
    EXPECT_TRUE(outlines().isEmpty());
}

TEST_F(DragTest, SecondPressOfADoubleClickStartsADrag)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    press(Grab);
    release(Grab, Qt::LeftButton, true);
    // Only 20 ms after the first press, so Qt delivers this one as a double-click event in place
    // of a press. The picture has to treat both alike.
    press(Grab, Qt::LeftButton, true);
    EXPECT_TRUE(ui(f).isDragging());
    EXPECT_EQ(outlinePlace(), start);
    moveTo(Grab + QPoint(15, -10));
    release(Grab + QPoint(15, -10));
    EXPECT_EQ(f.frameGeometry(), start.translated(15, -10));
    EXPECT_TRUE(outlines().isEmpty());
}

struct OtherButton {
    const char *name;
    // The loop in TearDown releases left, right and middle; a further button added to the cases
    // would have to be added there too.
    Qt::MouseButton button;
};

class OtherButtons : public ShownWindowTest, public ::testing::WithParamInterface<OtherButton> {};

TEST_P(OtherButtons, DoNothingAloneOrInTheMiddleOfALeftDrag)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    const Qt::MouseButton other = GetParam().button;

    // First the button alone, then the same button pressed and released inside a left drag, which
    // must neither end the drag nor shift its starting point.
    press(Grab, other);
    moveTo(Grab + QPoint(30, 30));
    release(Grab + QPoint(30, 30), other);
    EXPECT_FALSE(ui(f).isDragging());
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(f.frameGeometry(), start);

    press(Grab);
    moveTo(Grab + QPoint(20, 10));
    press(Grab + QPoint(20, 10), other);
    release(Grab + QPoint(20, 10), other);
    EXPECT_TRUE(ui(f).isDragging()) << "the left drag goes on";
    EXPECT_EQ(outlinePlace(), start.translated(20, 10));
    EXPECT_EQ(f.frameGeometry(), start);
    moveTo(Grab + QPoint(40, 25));
    release(Grab + QPoint(40, 25));
    EXPECT_EQ(f.frameGeometry(), start.translated(40, 25));
    EXPECT_EQ(shownOutlines(), 0);
}

// The names become part of the test names, so they may hold only letters, digits and underscores,
// and no two may be alike.
INSTANTIATE_TEST_SUITE_P(Mouse, OtherButtons,
                         ::testing::Values(OtherButton{"right", Qt::RightButton},
                                           OtherButton{"middle", Qt::MiddleButton}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragTest, MovementOrReleaseWithoutAPressDoesNothing)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    moveTo(Grab);
    moveTo(Grab + QPoint(50, 50));
    // A release whose press happened elsewhere, delivered to the picture.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(120, 80), ui(f).picture()->mapToGlobal(QPointF(120, 80)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the picture, so that it surely sees a release it had no press for. The
    // release after it takes the usual way through the window.
    QApplication::sendEvent(ui(f).picture(), &up);
    release(Grab + QPoint(90, 90));
    EXPECT_FALSE(ui(f).isDragging());
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(f.frameGeometry(), start);
}

struct Handle {
    const char *name;
    enum Panel { None, About, Adjust } shown;
    // A plain function pointer, so the lambdas in the table cannot capture anything. It gets the
    // window when the test runs, as the controls do not exist yet when the table is built.
    QPoint (*at)(const MainWindow &);
    bool drags;
};

class PressPlaces : public ShownWindowTest, public ::testing::WithParamInterface<Handle> {};

TEST_P(PressPlaces, OnlyTheBarePictureStartsADrag)
{
    const Handle &h = GetParam();
    MainWindow &f = showWindow();
    if (h.shown == Handle::About)
        ui(f).toggleAboutPanel();
    if (h.shown == Handle::Adjust)
        ui(f).showAdjustPanel();
    const QRect start = f.frameGeometry();
    // Worked out after the panel has been opened, so the point fits the layout the press will
    // meet.
    const QPoint at = h.at(f);

    press(at);
    EXPECT_EQ(ui(f).isDragging(), h.drags);
    EXPECT_EQ(shownOutlines(), h.drags ? 1 : 0);
    moveTo(at + QPoint(25, 15));
    release(at + QPoint(25, 15));
    EXPECT_EQ(f.frameGeometry(), h.drags ? start.translated(25, 15) : start);
    EXPECT_TRUE(outlines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Window, PressPlaces,
    ::testing::Values(
        Handle{"bare_picture", Handle::None, [](const MainWindow &) { return Grab; }, true},
        Handle{"picture_where_the_about_panel_lies_hidden", Handle::None,
               [](const MainWindow &f) {
                   // With the panel at (98, 85) this is the window's point (148, 185). The case
                   // shown_about_picture presses the same point, so only the panel's visibility
                   // decides whether a drag starts.
                   return inPanel(f, {50, 100});
               },
               true},
        Handle{"moon_weight_field", Handle::None,
               [](const MainWindow &f) { return centreOf(ui(f).weightField("moon")); }, false},
        Handle{"title", Handle::None, [](const MainWindow &f) { return centreOf(ui(f).title()); }, false},
        Handle{"bottom_bar", Handle::None, [](const MainWindow &) { return QPoint(200, 430); }, false},
        Handle{"left_edge", Handle::None, [](const MainWindow &) { return QPoint(0, 200); }, false},
        Handle{"top_edge", Handle::None, [](const MainWindow &) { return QPoint(300, 0); }, false},
        Handle{"shown_about_picture", Handle::About,
               [](const MainWindow &f) {
                   return inPanel(f, {50, 100});
               },
               false},
        Handle{"shown_about_panel_edge", Handle::About,
               [](const MainWindow &f) { return ui(f).aboutPanel()->geometry().topLeft() + QPoint(150, 0); }, false},
        Handle{"shown_adjust_panel", Handle::Adjust,
               [](const MainWindow &f) { return ui(f).adjustPanel()->geometry().topLeft() + QPoint(20, 60); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragTest, PressAfterALostReleaseStartsAfreshWithOneOutline)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    press(Grab);
    moveTo(Grab + QPoint(70, 70));
    DragOutline *first = ui(f).dragOutline();
    // The capture is lost and the release never arrives; the next press is on
    // the picture again.
    ui(f).picture()->releaseMouse();
    // The left button still counts as held in the fixture, so this press repeats a button that was
    // never released, as after a real loss.
    const QPoint second(100, 60);
    press(second);
    EXPECT_TRUE(ui(f).isDragging());
    EXPECT_EQ(QPoint(ui(f).dragGrabbedAt().x(), ui(f).dragGrabbedAt().y()), ui(f).picture()->mapFrom(&f, second));
    EXPECT_EQ(outlines().size(), 1);
    EXPECT_EQ(ui(f).dragOutline(), first) << "the screen is never held twice";
    // The outline had followed the first drag by (70, 70); the new press must bring it back to the
    // window's edge.
    EXPECT_EQ(outlinePlace(), start);
    moveTo(second + QPoint(-30, 20));
    EXPECT_EQ(outlinePlace(), start.translated(-30, 20));
    release(second + QPoint(-30, 20));
    EXPECT_EQ(f.frameGeometry(), start.translated(-30, 20));
    EXPECT_TRUE(outlines().isEmpty());
}

TEST_F(DragTest, ErrorReportEndsTheDragWithoutMovingTheWindow)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    press(Grab);
    moveTo(Grab + QPoint(40, 40));
    reportException(NotANumberError("'x' is not a valid floating point value"));
    // The reported text ends in a full stop that the exception's own message lacks.
    EXPECT_EQ(recorders->errors, QStringList{QStringLiteral("'x' is not a valid floating point value.")});
    EXPECT_FALSE(ui(f).isDragging());
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The button is still physically down when the error ends the drag. Its later release must not
    // carry out the move that was given up.
    release(Grab + QPoint(40, 40));
    EXPECT_EQ(f.frameGeometry(), start);
}

// A compositor that places windows itself (Wayland): the program neither
// centres its window nor draws over others, and a press hands the move over.
class CompositorTest : public ShownWindowTest {
protected:
    void SetUp() override
    {
        // The base goes first, so that the copy below is taken from the services in force after
        // its set-up. Only two entries are replaced; the others stay as they were.
        ShownWindowTest::SetUp();
        Services compositor = services();
        compositor.placesWindows = [] { return true; };
        compositor.startMove = [this](QWidget *w) { movesStarted << w; };
        previous_ = setServices(std::move(compositor));
    }
    void TearDown() override
    {
        // The base may still send releases to the window, so the compositor's services stay until
        // it is done. Putting the previous ones back then drops the lambda that points to this
        // fixture.
        ShownWindowTest::TearDown();
        setServices(std::move(previous_));
    }

    QList<QWidget *> movesStarted;

private:
    Services previous_;
};

TEST_F(CompositorTest, APressOnThePictureHandsTheMoveToTheCompositor)
{
    MainWindow &f = showWindow();
    const QRect start = f.frameGeometry();
    press(Grab);
    // Exactly one call, and with the window itself, not the picture that received the press.
    EXPECT_EQ(movesStarted, QList<QWidget *>{&f});
    EXPECT_FALSE(ui(f).isDragging());
    EXPECT_TRUE(outlines().isEmpty()) << "nothing is drawn over other windows";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    moveTo(Grab + QPoint(60, 40));
    release(Grab + QPoint(60, 40));
    EXPECT_EQ(f.frameGeometry(), start) << "the program moves nothing itself";

    press(Grab, Qt::RightButton);
    release(Grab, Qt::RightButton);
    EXPECT_EQ(movesStarted.size(), 1) << "only the left button moves the window";
}

TEST_F(CompositorTest, TheFirstShowingLeavesThePlaceToTheCompositor)
{
    // Not showWindow, because the position must be read before the first showing.
    MainWindow &f = makeWindow();
    const QPoint before = f.pos();
    // If the window already stood at the centred place, the test could not tell centring from
    // leaving it alone.
    ASSERT_NE(MainWindow::centredPosition(QGuiApplication::primaryScreen()->size(), f.size()), before);
    f.showFirst();
    EXPECT_EQ(f.pos(), before);
    EXPECT_TRUE(f.isVisible());
}

using AboutTest = ShownWindowTest;

// A label drawn over a grey ground: the strong colours of its pixels.
QSet<QRgb> colours(QWidget &label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    // DrawChildren without DrawWindowBackground leaves the label's own background out, so grey
    // survives wherever its painting puts nothing. That is how callers recognise a transparent
    // label.
    label.render(&image, {}, {}, QWidget::DrawChildren);
    QSet<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out << image.pixel(x, y);
    return out;
}

TEST_F(AboutTest, LiesOverTheMiddleOfThePictureAboveTheAdjustPanel)
{
    MainWindow &f = showWindow();
    EXPECT_FALSE(ui(f).aboutPanel()->isVisible());
    EXPECT_EQ(ui(f).aboutPanel()->parentWidget(), ui(f).frame());
    EXPECT_EQ(ui(f).aboutPanel()->geometry(), QRect(98, 85, 307, 218));
    const QObjectList &siblings = ui(f).frame()->children();
    // Among siblings Qt stacks later children above earlier ones, so a higher index means lying on
    // top.
    EXPECT_GT(siblings.indexOf(ui(f).aboutPanel()), siblings.indexOf(ui(f).adjustPanel()));
    for (QWidget *field : ui(f).frame()->findChildren<WeightField *>(Qt::FindDirectChildrenOnly))
        EXPECT_GT(siblings.indexOf(ui(f).aboutPanel()), siblings.indexOf(field));

    // Within the panel's 307 x 218 this leaves row 0 and columns 305 and 306 uncovered, while the
    // lower end runs past the panel and is clipped. The edge cases of AboutClicks rest on these
    // numbers.
    EXPECT_EQ(ui(f).aboutPicture()->geometry(), QRect(0, 1, 305, 221));
    // The picture is read when the panel is first shown, not at start-up.
    EXPECT_TRUE(ui(f).aboutPicture()->picture().isNull());
    // Showing is enough to load the picture, and it stays loaded after hiding. The panel has to be
    // hidden again, since toggleAboutPanel further down is meant to show it.
    ui(f).aboutPanel()->show();
    ui(f).aboutPanel()->hide();
    EXPECT_EQ(ui(f).aboutPicture()->picture().size(), QSize(306, 217));
    struct Place {
        ClickableLabel *label;
        QPoint at;
        bool transparent;
    };
    for (const Place &p : {Place{ui(f).freeware(), {114, 169}, true}, Place{ui(f).referenceLink(), {80, 253}, false},
                           Place{ui(f).credits(), {3, 220}, false}, Place{ui(f).makerLink(), {198, 64}, true},
                           Place{ui(f).studio(), {173, 85}, true}, Place{ui(f).copyright(), {171, 129}, true}}) {
        EXPECT_EQ(p.label->pos(), p.at) << p.label->objectName().toStdString();
        EXPECT_EQ(p.label->isTransparent(), p.transparent) << p.label->objectName().toStdString();
    }
    const QRgb blue = qRgb(0, 0, 255), ground = qRgb(128, 128, 128);
    EXPECT_TRUE(colours(*ui(f).makerLink()).contains(blue));
    EXPECT_TRUE(colours(*ui(f).makerLink()).contains(ground)) << "transparent";
    // The reference link's colours go unchecked: it lies below the panel's
    // edge, where no one sees it (checked below); readers still reach it.
    EXPECT_EQ(ui(f).makerLink()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(ui(f).makerLink()->font().bold() && ui(f).makerLink()->font().italic() &&
                ui(f).makerLink()->font().underline());
    EXPECT_EQ(ui(f).copyright()->text().count(u'\n'), 1);
    EXPECT_TRUE(ui(f).copyright()->alignment() & Qt::AlignHCenter);

    ui(f).toggleAboutPanel();
    // Their tops at 253 and 220 lie below the panel's 218 rows, so it clips them completely. The
    // region of any hidden widget is empty too, so the check on the maker's link afterwards proves
    // that the panel is really shown.
    for (ClickableLabel *hidden : {ui(f).referenceLink(), ui(f).credits()})
        EXPECT_TRUE(hidden->visibleRegion().isEmpty()) << hidden->objectName().toStdString();
    EXPECT_FALSE(ui(f).makerLink()->visibleRegion().isEmpty());
    // Only the maker's link takes the focus, and only from Tab: a click on
    // the panel leaves the focus where it is.
    for (QWidget *w : ui(f).aboutPanel()->findChildren<QWidget *>())
        EXPECT_EQ(w->focusPolicy(), w == ui(f).makerLink() ? Qt::TabFocus : Qt::NoFocus)
            << w->objectName().toStdString();
}

TEST_F(AboutTest, AboutButtonTogglesThePanelAndLeavesTheFocus)
{
    MainWindow &f = showWindow();
    // The later checks say that the focus did not move, which means something only if it is known
    // to start on the exit button.
    ASSERT_EQ(QApplication::focusWidget(), ui(f).exitButton());
    QTest::mouseClick(ui(f).aboutButton(), Qt::LeftButton);
    EXPECT_TRUE(ui(f).aboutPanel()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui(f).exitButton());
    QTest::mouseClick(ui(f).aboutButton(), Qt::LeftButton);
    EXPECT_FALSE(ui(f).aboutPanel()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui(f).exitButton());
}

struct PanelClick {
    const char *name;
    QPoint (*at)(const MainWindow &);
    bool staysShown;
    bool opensHomePage;
};

class AboutClicks : public ShownWindowTest, public ::testing::WithParamInterface<PanelClick> {};

TEST_P(AboutClicks, HideOnlyFromThePictureOrFreeware)
{
    const PanelClick &c = GetParam();
    MainWindow &f = showWindow();
    ui(f).toggleAboutPanel();
    const QRect start = f.frameGeometry();
    click(c.at(f));
    EXPECT_EQ(ui(f).aboutPanel()->isVisible(), c.staysShown);
    const QList<QUrl> expected =
        c.opensHomePage ? QList<QUrl>{QUrl(QStringLiteral("https://kestrova.example.com/"))} : QList<QUrl>{};
    // Comparing whole lists also catches a page opened twice, and an empty one demands that
    // nothing was opened.
    EXPECT_EQ(recorders->opened, expected);
    EXPECT_EQ(f.frameGeometry(), start);
    EXPECT_TRUE(recorders->errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Panel, AboutClicks,
    ::testing::Values(
        PanelClick{"picture_photo",
                   [](const MainWindow &f) {
                       return inPanel(f, {90, 80});
                   },
                   false, false},
        PanelClick{"picture_bottom_left_corner",
                   [](const MainWindow &f) {
                       // The panel's last row, which the picture still covers, so the click counts
                       // as one on the picture.
                       return inPanel(f, {0, 217});
                   },
                   false, false},
        PanelClick{"freeware", [](const MainWindow &f) { return centreOf(ui(f).freeware()); }, false, false},
        PanelClick{"maker_name", [](const MainWindow &f) { return centreOf(ui(f).makerLink()); }, true, true},
        PanelClick{"second_part_of_the_name", [](const MainWindow &f) { return centreOf(ui(f).studio()); }, true,
                   false},
        PanelClick{"rights_notice", [](const MainWindow &f) { return centreOf(ui(f).copyright()); }, true, false},
        PanelClick{"top_edge",
                   [](const MainWindow &f) {
                       return inPanel(f, {150, 0});
                   },
                   true, false},
        PanelClick{"right_edge",
                   [](const MainWindow &f) {
                       // One column past the picture's last, 304, so the panel itself gets the
                       // click and stays open.
                       return inPanel(f, {305, 100});
                   },
                   true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AboutTest, FreewareIsDrawnTwiceWithTheHighlightBelowRight)
{
    MainWindow &f = showWindow();
    ShadowLabel &label = *ui(f).freeware();
    // The highlight is looked for below as nearly white pixels, so its colour is pinned down
    // first.
    ASSERT_EQ(label.shadowColor(), label.palette().color(QPalette::Light));
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    label.render(&image, {}, {}, QWidget::DrawChildren);

    // The bounding boxes of the strong pixels of either colour.
    auto box = [&](auto isColour) {
        // Starts as a null rectangle, which |= replaces with the first pixel found. If none
        // matches it stays empty, and the ASSERTs below stop the test.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isColour(QColor(image.pixel(x, y))))
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    // The grey ground of 128 lies between the two limits, so neither box takes it in, nor blended
    // edge pixels of middling brightness.
    const QRect text = box([](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; });
    const QRect shadow = box([](QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; });
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    // The lower right ends are compared because there the highlight sticks out from under the
    // text, while at the upper left the letters can cover it. Text ending at (60, 12) would need a
    // highlight ending at (61, 13).
    EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(1, 1));
    EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(128, 128, 128)) << "transparent around the letters";
}

} // namespace
