// Dragging the frameless window by its picture, and the about panel. Mouse
// input goes in through the window, as the platform delivers it, so the
// stacking of the controls decides who gets each press.
#include "fixture.h"

#include "errors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <optional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint &p, std::ostream *os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
QT_END_NAMESPACE

using namespace plenora;
using plenora::testing::FormTest;

namespace {

// Sends one mouse event to the window at `at` (window coordinates, possibly
// outside it), with the buttons held after it. Events are far apart in time,
// so two presses make no double click, unless `soon` says otherwise.
void send(TForm1 &f, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at, bool soon = false)
{
    static int timestamp = 0;
    timestamp += soon ? 10 : 10000;
    QWindow *window = f.windowHandle();
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, Qt::NoModifier, timestamp);
    QCoreApplication::processEvents();
}

// All drag outlines in existence, shown or not.
QList<DragOutline *> outlines()
{
    QList<DragOutline *> out;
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
            if (place)
                return std::nullopt;
            place = outline->geometry();
        }
    return place;
}

QPoint centreOf(const QWidget *w)
{
    return w->mapTo(w->window(), w->rect().center());
}

// A point of the about panel, in the window's coordinates.
QPoint inPanel(const TForm1 &f, QPoint at)
{
    return f.Panel3->geometry().topLeft() + at;
}

class ShownFormTest : public FormTest {
protected:
    TForm1 &showForm()
    {
        TForm1 &f = makeForm();
        f.showFirst();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton, bool soon = false)
    {
        held_ |= button;
        send(*form, QEvent::MouseButtonPress, button, held_, at, soon);
    }
    void moveTo(QPoint at) { send(*form, QEvent::MouseMove, Qt::NoButton, held_, at); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton, bool soon = false)
    {
        held_ &= ~Qt::MouseButtons(button);
        send(*form, QEvent::MouseButtonRelease, button, held_, at, soon);
    }
    void click(QPoint at)
    {
        press(at);
        release(at);
    }

    void TearDown() override
    {
        if (form && held_ != Qt::NoButton)
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (held_ & b)
                    release({10, 10}, b);
        FormTest::TearDown();
        EXPECT_TRUE(outlines().isEmpty()) << "the outline outlives its window";
    }

    Qt::MouseButtons held_;
};

// A bare spot of the picture, and the same spot in the picture's coordinates.
const QPoint Grab(300, 40);

using DragTest = ShownFormTest;

TEST_F(DragTest, OutlineFollowsThePointerAndTheWindowMovesOnceAtTheRelease)
{
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    QList<QPoint> moves;
    struct MoveSpy : QObject {
        QList<QPoint> *moves;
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
    EXPECT_TRUE(f.Dragging);
    EXPECT_EQ(QPoint(f.DragStartX, f.DragStartY), f.Image2->mapFrom(&f, Grab));
    EXPECT_EQ(outlinePlace(), start) << "at first the outline lies on the window's edge";
    EXPECT_EQ(QWidget::mouseGrabber(), f.Image2);

    struct Step {
        QPoint pointer;
        QPoint shift;
    };
    // The last two leave the window: the capture keeps the movements coming.
    for (const Step &step : {Step{{360, 80}, {60, 40}}, Step{{250, 10}, {-50, -30}},
                             Step{{-400, 900}, {-700, 860}}, Step{{2000, -500}, {1700, -540}}}) {
        moveTo(step.pointer);
        EXPECT_EQ(outlinePlace(), start.translated(step.shift)) << step.pointer.x() << "," << step.pointer.y();
        EXPECT_EQ(f.DragRect, start.translated(step.shift));
        EXPECT_EQ(f.frameGeometry(), start) << "the window stays put while the button is held";
    }
    EXPECT_TRUE(moves.isEmpty());

    // Released partly off the screen: the grabbed point lies under the pointer again.
    const QPoint end(-350, 500);
    release(end);
    EXPECT_FALSE(f.Dragging);
    EXPECT_EQ(f.ScreenDC, nullptr) << "the screen is given back";
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    const QPoint shift = end - Grab;
    EXPECT_EQ(f.frameGeometry(), start.translated(shift));
    EXPECT_EQ(moves, (QList<QPoint>{{start.x() + shift.x(), start.y()}, start.topLeft() + shift}))
        << "left first, then top";
    EXPECT_TRUE(recorders->errors.isEmpty());
}

TEST_F(DragTest, OutlineIsADottedBorderThatTakesNoInput)
{
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    press(Grab);
    ASSERT_NE(f.ScreenDC, nullptr);
    const DragOutline &outline = *f.ScreenDC;
    EXPECT_TRUE(outline.isWindow());
    EXPECT_TRUE(outline.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(outline.windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(outline.windowFlags() & Qt::FramelessWindowHint);
    const QRect r(QPoint(0, 0), f.size());
    EXPECT_EQ(outline.mask(), QRegion(r).subtracted(QRegion(r.adjusted(1, 1, -1, -1))));

    const QImage image = f.ScreenDC->grab().toImage();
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
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    press(Grab);
    release(Grab, Qt::LeftButton, true);
    press(Grab, Qt::LeftButton, true);
    EXPECT_TRUE(f.Dragging);
    EXPECT_EQ(outlinePlace(), start);
    moveTo(Grab + QPoint(15, -10));
    release(Grab + QPoint(15, -10));
    EXPECT_EQ(f.frameGeometry(), start.translated(15, -10));
    EXPECT_TRUE(outlines().isEmpty());
}

struct OtherButton {
    const char *name;
    Qt::MouseButton button;
};

class OtherButtons : public ShownFormTest, public ::testing::WithParamInterface<OtherButton> {};

TEST_P(OtherButtons, DoNothingAloneOrInTheMiddleOfALeftDrag)
{
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    const Qt::MouseButton other = GetParam().button;

    press(Grab, other);
    moveTo(Grab + QPoint(30, 30));
    release(Grab + QPoint(30, 30), other);
    EXPECT_FALSE(f.Dragging);
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(f.frameGeometry(), start);

    press(Grab);
    moveTo(Grab + QPoint(20, 10));
    press(Grab + QPoint(20, 10), other);
    release(Grab + QPoint(20, 10), other);
    EXPECT_TRUE(f.Dragging) << "the left drag goes on";
    EXPECT_EQ(outlinePlace(), start.translated(20, 10));
    EXPECT_EQ(f.frameGeometry(), start);
    moveTo(Grab + QPoint(40, 25));
    release(Grab + QPoint(40, 25));
    EXPECT_EQ(f.frameGeometry(), start.translated(40, 25));
    EXPECT_EQ(shownOutlines(), 0);
}

INSTANTIATE_TEST_SUITE_P(Mouse, OtherButtons,
                         ::testing::Values(OtherButton{"right", Qt::RightButton},
                                           OtherButton{"middle", Qt::MiddleButton}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragTest, MovementOrReleaseWithoutAPressDoesNothing)
{
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    moveTo(Grab);
    moveTo(Grab + QPoint(50, 50));
    // A release whose press happened elsewhere, delivered to the picture.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(120, 80), f.Image2->mapToGlobal(QPointF(120, 80)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.Image2, &up);
    release(Grab + QPoint(90, 90));
    EXPECT_FALSE(f.Dragging);
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(f.frameGeometry(), start);
}

struct Handle {
    const char *name;
    enum Panel { None, About, Adjust } shown;
    QPoint (*at)(const TForm1 &);
    bool drags;
};

class PressPlaces : public ShownFormTest, public ::testing::WithParamInterface<Handle> {};

TEST_P(PressPlaces, OnlyTheBarePictureStartsADrag)
{
    const Handle &h = GetParam();
    TForm1 &f = showForm();
    if (h.shown == Handle::About)
        f.SpeedButton2Click(f.SpeedButton2);
    if (h.shown == Handle::Adjust)
        f.SpeedButton1Click(f.SpeedButton1);
    const QRect start = f.frameGeometry();
    const QPoint at = h.at(f);

    press(at);
    EXPECT_EQ(f.Dragging, h.drags);
    EXPECT_EQ(shownOutlines(), h.drags ? 1 : 0);
    moveTo(at + QPoint(25, 15));
    release(at + QPoint(25, 15));
    EXPECT_EQ(f.frameGeometry(), h.drags ? start.translated(25, 15) : start);
    EXPECT_TRUE(outlines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Window, PressPlaces,
    ::testing::Values(
        Handle{"bare_picture", Handle::None, [](const TForm1 &) { return Grab; }, true},
        Handle{"picture_where_the_about_panel_lies_hidden", Handle::None,
               [](const TForm1 &f) { return inPanel(f, {50, 100}); }, true},
        Handle{"moon_weight_field", Handle::None, [](const TForm1 &f) { return centreOf(f.moon); }, false},
        Handle{"title", Handle::None, [](const TForm1 &f) { return centreOf(f.LMDLabelFill1); }, false},
        Handle{"bottom_bar", Handle::None, [](const TForm1 &) { return QPoint(200, 430); }, false},
        Handle{"left_edge", Handle::None, [](const TForm1 &) { return QPoint(0, 200); }, false},
        Handle{"top_edge", Handle::None, [](const TForm1 &) { return QPoint(300, 0); }, false},
        Handle{"shown_about_picture", Handle::About, [](const TForm1 &f) { return inPanel(f, {50, 100}); }, false},
        Handle{"shown_about_panel_edge", Handle::About,
               [](const TForm1 &f) { return f.Panel3->geometry().topLeft() + QPoint(150, 0); }, false},
        Handle{"shown_adjust_panel", Handle::Adjust,
               [](const TForm1 &f) { return f.Panel4->geometry().topLeft() + QPoint(20, 60); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragTest, PressAfterALostReleaseStartsAfreshWithOneOutline)
{
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    press(Grab);
    moveTo(Grab + QPoint(70, 70));
    DragOutline *first = f.ScreenDC.get();
    // The capture is lost and the release never arrives; the next press is on
    // the picture again.
    f.Image2->releaseMouse();
    const QPoint second(100, 60);
    press(second);
    EXPECT_TRUE(f.Dragging);
    EXPECT_EQ(QPoint(f.DragStartX, f.DragStartY), f.Image2->mapFrom(&f, second));
    EXPECT_EQ(outlines().size(), 1);
    EXPECT_EQ(f.ScreenDC.get(), first) << "the screen is never held twice";
    EXPECT_EQ(outlinePlace(), start);
    moveTo(second + QPoint(-30, 20));
    EXPECT_EQ(outlinePlace(), start.translated(-30, 20));
    release(second + QPoint(-30, 20));
    EXPECT_EQ(f.frameGeometry(), start.translated(-30, 20));
    EXPECT_TRUE(outlines().isEmpty());
}

TEST_F(DragTest, ErrorReportEndsTheDragWithoutMovingTheWindow)
{
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    press(Grab);
    moveTo(Grab + QPoint(40, 40));
    reportException(EConvertError("'x' is not a valid floating point value"));
    EXPECT_EQ(recorders->errors, QStringList{QStringLiteral("'x' is not a valid floating point value.")});
    EXPECT_FALSE(f.Dragging);
    EXPECT_TRUE(outlines().isEmpty());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    release(Grab + QPoint(40, 40));
    EXPECT_EQ(f.frameGeometry(), start);
}

// A compositor that places windows itself (Wayland): the program neither
// centres its window nor draws over others, and a press hands the move over.
class CompositorTest : public ShownFormTest {
protected:
    void SetUp() override
    {
        ShownFormTest::SetUp();
        previous_ = platform::setWindowing({[] { return true; }, [this](QWidget *w) { movesStarted << w; }});
    }
    void TearDown() override
    {
        ShownFormTest::TearDown();
        platform::setWindowing(previous_);
    }

    QList<QWidget *> movesStarted;

private:
    platform::Windowing previous_;
};

TEST_F(CompositorTest, APressOnThePictureHandsTheMoveToTheCompositor)
{
    TForm1 &f = showForm();
    const QRect start = f.frameGeometry();
    press(Grab);
    EXPECT_EQ(movesStarted, QList<QWidget *>{&f});
    EXPECT_FALSE(f.Dragging);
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
    TForm1 &f = makeForm();
    const QPoint before = f.pos();
    ASSERT_NE(TForm1::centredPosition(QGuiApplication::primaryScreen()->size(), f.size()), before);
    f.showFirst();
    EXPECT_EQ(f.pos(), before);
    EXPECT_TRUE(f.isVisible());
}

using AboutTest = ShownFormTest;

// A label drawn over a grey ground: the strong colours of its pixels.
QSet<QRgb> colours(QWidget &label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    label.render(&image, {}, {}, QWidget::DrawChildren);
    QSet<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out << image.pixel(x, y);
    return out;
}

TEST_F(AboutTest, LiesOverTheMiddleOfThePictureAboveTheAdjustPanel)
{
    TForm1 &f = showForm();
    EXPECT_FALSE(f.Panel3->isVisible());
    EXPECT_EQ(f.Panel3->parentWidget(), f.Panel1);
    EXPECT_EQ(f.Panel3->geometry(), QRect(98, 85, 307, 218));
    const QObjectList &siblings = f.Panel1->children();
    EXPECT_GT(siblings.indexOf(f.Panel3), siblings.indexOf(f.Panel4));
    for (QWidget *field : f.Panel1->findChildren<TRxSpinEdit *>(Qt::FindDirectChildrenOnly))
        EXPECT_GT(siblings.indexOf(f.Panel3), siblings.indexOf(field));

    EXPECT_EQ(f.Image1->geometry(), QRect(0, 1, 305, 221));
    // The picture is read when the panel is first shown, not at start-up.
    EXPECT_TRUE(f.Image1->picture().isNull());
    f.Panel3->show();
    f.Panel3->hide();
    EXPECT_EQ(f.Image1->picture().size(), QSize(306, 217));
    struct Place {
        TLabel *label;
        QPoint at;
        bool transparent;
    };
    for (const Place &p : {Place{f.RxLabel1, {114, 169}, true}, Place{f.Label8, {80, 253}, false},
                           Place{f.Label9, {3, 220}, false}, Place{f.Label4, {198, 64}, true},
                           Place{f.Label5, {173, 85}, true}, Place{f.Label3, {171, 129}, true}}) {
        EXPECT_EQ(p.label->pos(), p.at) << p.label->objectName().toStdString();
        EXPECT_EQ(p.label->isTransparent(), p.transparent) << p.label->objectName().toStdString();
    }
    const QRgb blue = qRgb(0, 0, 255), ground = qRgb(128, 128, 128);
    EXPECT_TRUE(colours(*f.Label4).contains(blue));
    EXPECT_TRUE(colours(*f.Label4).contains(ground)) << "transparent";
    EXPECT_TRUE(colours(*f.Label8).contains(blue));
    EXPECT_FALSE(colours(*f.Label8).contains(ground)) << "opaque";
    EXPECT_TRUE(colours(*f.Label8).contains(f.Label8->palette().color(QPalette::Button).rgb()));
    EXPECT_EQ(f.Label4->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(f.Label4->font().bold() && f.Label4->font().italic() && f.Label4->font().underline());
    EXPECT_EQ(f.Label3->text().count(u'\n'), 1);
    EXPECT_TRUE(f.Label3->alignment() & Qt::AlignHCenter);

    f.SpeedButton2Click(f.SpeedButton2);
    for (TLabel *hidden : {f.Label8, f.Label9})
        EXPECT_TRUE(hidden->visibleRegion().isEmpty()) << hidden->objectName().toStdString();
    EXPECT_FALSE(f.Label4->visibleRegion().isEmpty());
    for (QWidget *w : f.Panel3->findChildren<QWidget *>())
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
}

TEST_F(AboutTest, AboutButtonTogglesThePanelAndLeavesTheFocus)
{
    TForm1 &f = showForm();
    ASSERT_EQ(QApplication::focusWidget(), f.Button1);
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(f.Panel3->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.Button1);
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    EXPECT_FALSE(f.Panel3->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.Button1);
}

struct PanelClick {
    const char *name;
    QPoint (*at)(const TForm1 &);
    bool staysShown;
    bool opensHomePage;
};

class AboutClicks : public ShownFormTest, public ::testing::WithParamInterface<PanelClick> {};

TEST_P(AboutClicks, HideOnlyFromThePictureOrFreeware)
{
    const PanelClick &c = GetParam();
    TForm1 &f = showForm();
    f.SpeedButton2Click(f.SpeedButton2);
    const QRect start = f.frameGeometry();
    click(c.at(f));
    EXPECT_EQ(f.Panel3->isVisible(), c.staysShown);
    const QList<QUrl> expected =
        c.opensHomePage ? QList<QUrl>{QUrl(QStringLiteral("https://kestrova.example.com/"))} : QList<QUrl>{};
    EXPECT_EQ(recorders->opened, expected);
    EXPECT_EQ(f.frameGeometry(), start);
    EXPECT_TRUE(recorders->errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Panel, AboutClicks,
    ::testing::Values(
        PanelClick{"picture_photo", [](const TForm1 &f) { return inPanel(f, {90, 80}); }, false, false},
        PanelClick{"picture_bottom_left_corner", [](const TForm1 &f) { return inPanel(f, {0, 217}); }, false, false},
        PanelClick{"freeware", [](const TForm1 &f) { return centreOf(f.RxLabel1); }, false, false},
        PanelClick{"maker_name", [](const TForm1 &f) { return centreOf(f.Label4); }, true, true},
        PanelClick{"second_part_of_the_name", [](const TForm1 &f) { return centreOf(f.Label5); }, true, false},
        PanelClick{"rights_notice", [](const TForm1 &f) { return centreOf(f.Label3); }, true, false},
        PanelClick{"top_edge", [](const TForm1 &f) { return inPanel(f, {150, 0}); }, true, false},
        PanelClick{"right_edge", [](const TForm1 &f) { return inPanel(f, {305, 100}); }, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AboutTest, FreewareIsDrawnTwiceWithTheHighlightBelowRight)
{
    TForm1 &f = showForm();
    TRxLabel &label = *f.RxLabel1;
    ASSERT_EQ(label.shadowColor(), label.palette().color(QPalette::Light));
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    label.render(&image, {}, {}, QWidget::DrawChildren);

    // The bounding boxes of the strong pixels of either colour.
    auto box = [&](auto isColour) {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isColour(QColor(image.pixel(x, y))))
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect text = box([](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; });
    const QRect shadow = box([](QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; });
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(1, 1));
    EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(128, 128, 128)) << "transparent around the letters";
}

} // namespace
