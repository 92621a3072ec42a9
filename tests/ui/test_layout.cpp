// The window as laid out: places, stacking, keyboard order and pixels.
#include "fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QSet>
#include <QTest>
#include <QTextLayout>

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

// Where each control lies is checked by the pixel tests, against what the
// user sees. What they cannot see is a control that is drawn but does not
// take the pointer: covered by a sibling stacked above it, or reaching out of
// the window. A click at each control's middle must reach that control.
TEST_F(MainWindowTest, EveryControlTakesAClickAtItsMiddle)
{
    MainWindow &f = makeWindow();
    f.showFirst();
    EXPECT_EQ(f.size(), QSize(507, 438));
    // The panels are built when first used; built, they are hidden and take
    // no click away from what lies under them.
    EXPECT_FALSE(ui(f).adjustPanel()->isVisible());
    EXPECT_FALSE(ui(f).aboutPanel()->isVisible());
    QList<QWidget *> controls{ui(f).adjustButton(), ui(f).aboutButton(), ui(f).exitButton()};
    for (int tag = 1; tag <= 11; ++tag)
        controls << ui(f).weightField(tag);
    for (QWidget *control : controls) {
        const QRect inWindow(control->mapTo(&f, QPoint(0, 0)), control->size());
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_TRUE(f.rect().contains(inWindow)) << control->objectName().toStdString();
        QWidget *hit = f.childAt(inWindow.center());
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << control->objectName().toStdString() << " is covered by "
            << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    }
    EXPECT_EQ(ui(f).instructions()->text(),
              QStringLiteral("Change the weight in any solar system object's weight control \n"
                             "to calculate what that weight would be on the other objects."));
    EXPECT_EQ(ui(f).adjustButton()->text(), QStringLiteral("Adjust"));
    EXPECT_EQ(ui(f).aboutButton()->text(), QStringLiteral("About"));
    EXPECT_EQ(ui(f).exitButton()->text(), QStringLiteral("Exit"));
    EXPECT_EQ(ui(f).adjustButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(ui(f).aboutButton()->focusPolicy(), Qt::NoFocus);
    for (int tag = 1; tag <= 11; ++tag)
        EXPECT_EQ(ui(f).weightField(tag)->tag(), tag);
}

TEST_F(MainWindowTest, ChildrenAreStackedInLayoutOrder)
{
    // The panels are built when first used, in either order.
    const struct {
        const char *name;
        bool adjustFirst;
    } cases[] = {{"adjust panel built first", true}, {"about panel built first", false}};
    for (const auto &c : cases) {
        MainWindow &f = makeWindow();
        EXPECT_EQ(f.findChild<AdjustPanel *>(), nullptr) << c.name;
        EXPECT_EQ(f.findChild<AboutPanel *>(), nullptr) << c.name;
        if (c.adjustFirst) {
            ui(f).adjustPanel();
            ui(f).aboutPanel();
        } else {
            ui(f).aboutPanel();
            ui(f).adjustPanel();
        }
        QStringList order;
        for (QObject *child : ui(f).frame()->children())
            if (child->isWidgetType())
                order << child->objectName();
        EXPECT_EQ(order,
                  (QStringList{"picture", "title", "bottomBar", "mercury", "sun", "venus", "earth", "moon", "mars",
                               "jupiter", "pluto", "neptune", "uranus", "saturn", "adjustPanel", "aboutPanel"}))
            << c.name;
    }
}

#ifdef Q_OS_WIN
// Windows has the layout's faces and resolves them itself: they are asked for
// by their own names.
TEST_F(MainWindowTest, TheLayoutAsksForTheSystemsOwnFaces)
{
    MainWindow &f = makeWindow();
    EXPECT_EQ(ui(f).instructions()->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ui(f).title()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(ui(f).title()->font().pixelSize(), 37);
}
#else
TEST_F(MainWindowTest, NamedFacesResolveToMetricCompatibleOnes)
{
    MainWindow &f = makeWindow();
    EXPECT_EQ(QFontInfo(ui(f).instructions()->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(ui(f).title()->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(ui(f).title()->font().pixelSize(), 37);
}
#endif

// Each glyph and where it lies, for a text on one line.
QList<std::pair<quint32, QPointF>> glyphPlaces(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<std::pair<quint32, QPointF>> places;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            places.append({run.glyphIndexes().at(i), run.positions().at(i)});
    return places;
}

// The window's own captions, and the weight fields' first text, are laid out
// without the text shaper: only right while the face kerns none of their
// pairs. The weight fields' later numbers are shaped, as the face kerns "11",
// and so are the panels' captions ("Ve").
TEST_F(MainWindowTest, UnshapedTextsLieWhereTheShaperWouldPutThem)
{
    MainWindow &f = makeWindow();
    const struct {
        const char *name;
        QWidget *widget;
        QStringList texts;
        bool unshaped;
    } cases[] = {
        {"title", ui(f).title(), {"Plenora"}, true},
        {"instructions", ui(f).instructions(), ui(f).instructions()->text().split(u'\n'), true},
        {"Exit", ui(f).exitButton(), {"Exit"}, true},
        {"Adjust and About", ui(f).adjustButton(), {"Adjust", "About"}, true},
        {"weight field at start", ui(f).weightField(1), {"0.0"}, true},
        {"adjust panel", ui(f).adjustPanel(), {"Venus:"}, false},
    };
    for (const auto &c : cases) {
        const QFont font = c.widget->font();
        EXPECT_EQ(bool(font.styleStrategy() & QFont::PreferNoShaping), c.unshaped) << c.name;
        QFont shaped = font;
        shaped.setStyleStrategy(QFont::PreferDefault);
        for (const QString &text : c.texts)
            EXPECT_EQ(glyphPlaces(font, text), glyphPlaces(shaped, text)) << c.name << ": " << text.toStdString();
    }
    // Any other text, typed or set, is shaped.
    for (const bool typed : {false, true}) {
        MainWindow &g = makeWindow();
        WeightField *field = ui(g).weightField(2);
        if (typed)
            QTest::keyClicks(field, QStringLiteral("1"));
        else
            field->showText(QStringLiteral("11.0"));
        EXPECT_FALSE(field->font().styleStrategy() & QFont::PreferNoShaping) << (typed ? "typed" : "set");
        EXPECT_TRUE(field->font().bold());
        EXPECT_EQ(field->font().pixelSize(), 11);
    }
}

TEST_F(MainWindowTest, TabCyclesTheBodiesAndExitBothWays)
{
    MainWindow &f = makeWindow();
    f.showFirst();
    QApplication::setActiveWindow(&f);
    const QStringList cycle{"sun",     "mercury", "venus",  "earth",   "moon",  "mars",
                            "jupiter", "saturn",  "uranus", "neptune", "pluto", "exitButton"};
    ASSERT_EQ(QApplication::focusWidget(), ui(f).exitButton());
    QStringList forward;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(forward, cycle);
    QStringList backward;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << QApplication::focusWidget()->objectName();
    }
    QStringList expected{"pluto", "neptune", "uranus", "saturn",  "jupiter", "mars",
                         "moon",  "earth",   "venus",  "mercury", "sun",     "exitButton"};
    EXPECT_EQ(backward, expected);
}

class WindowPixels : public MainWindowTest {
protected:
    QImage grabbed()
    {
        MainWindow &f = makeWindow();
        f.showFirst();
        return f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(WindowPixels, PictureStartsAtOneOneAndIsFramedByTheEdge)
{
    const QImage shot = grabbed();
    ASSERT_EQ(shot.size(), QSize(507, 438));
    const QImage &picture = ui(*mainWindow).picture()->picture();
    ASSERT_EQ(picture.size(), QSize(500, 400));
    // Corners of the shown picture that no control covers.
    for (QPoint p : {QPoint(0, 0), QPoint(499, 0), QPoint(250, 20), QPoint(499, 381)})
        EXPECT_EQ(shot.pixel(p + QPoint(1, 1)), picture.pixelColor(p).rgb()) << p.x() << "," << p.y();
    for (int y = 1; y <= 382; ++y)
        for (int x = 501; x <= 505; ++x)
            ASSERT_EQ(shot.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    const QRgb dark = ui(*mainWindow).frame()->palette().color(QPalette::Dark).rgb();
    const QRgb light = ui(*mainWindow).frame()->palette().color(QPalette::Light).rgb();
    for (int y = 0; y < 438; ++y)
        EXPECT_EQ(shot.pixel(506, y), dark) << y;
    for (int x = 1; x < 507; ++x)
        EXPECT_EQ(shot.pixel(x, 437), dark) << x;
    EXPECT_EQ(shot.pixel(200, 0), light);
    EXPECT_EQ(shot.pixel(0, 200), light);
}

TEST_F(WindowPixels, TitleLettersCarryTheirBandsColour)
{
    const QImage shot = grabbed();
    const QRect title = ui(*mainWindow).title()->geometry();
    const int h = title.height();
    // Every pixel of exactly one band's colour lies in that band's rows, and
    // a top, a middle and a bottom band each show inside the letters.
    QSet<int> seen;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < title.width(); ++x) {
            const QRgb c = shot.pixel(title.x() + x, title.y() + y);
            for (int band = 0; band < GradientLabel::Bands; ++band) {
                if (c != GradientLabel::bandColor(band).rgb() || qBlue(c) == 0)
                    continue;
                EXPECT_GE(y, GradientLabel::bandTop(band, h)) << "band " << band;
                EXPECT_LT(y, GradientLabel::bandTop(band + 1, h)) << "band " << band;
                seen.insert(band);
            }
        }
    for (int band : {6, 12, 18})
        EXPECT_TRUE(seen.contains(band)) << "band " << band;
}

TEST(TitleGradient, BandBoundsAndColours)
{
    struct {
        int band;
        int blue;
    } colours[] = {{0, 255}, {1, 244 /* 255 - round(10.625) */}, {12, 127 /* 255 - round(127.5) */}, {24, 0}};
    for (const auto &c : colours)
        EXPECT_EQ(GradientLabel::bandColor(c.band), QColor(0, 0, c.blue)) << c.band;

    struct {
        int band, height, top;
    } bounds[] = {
        {0, 44, 0},
        {1, 44, 2 /* 1.76 */},
        {3, 44, 5 /* 5.28 */},
        {25, 44, 44},
        {1, 37, 1 /* 1.48 */},
        {1, 38, 2 /* 1.52 */},
        {1, 62, 2 /* 2.48 */},
        {1, 63, 3 /* 2.52 */},
        {1, 12, 0 /* 0.48 */},
        {1, 13, 1 /* 0.52 */},
        {5, 10, 2 /* exactly 2 */},
    };
    for (const auto &b : bounds)
        EXPECT_EQ(GradientLabel::bandTop(b.band, b.height), b.top) << b.band << " of " << b.height;
}

} // namespace
