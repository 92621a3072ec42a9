// The window's lines at the display's scale. ctest runs this once per scale,
// through QT_SCALE_FACTOR or through a screen of higher DPI, and names the
// scale it meant in PLENORA_EXPECTED_SCALE, so a setting Qt ignored fails
// here instead of testing 1x again.
#include "fixture.h"

#include <QPixmap>
#include <QTest>

#include <cmath>

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

// A widget's place in the window's grab, in device pixels. Unit i of the
// widget begins at x(i), rounded as the paint engine rounds fills.
class Placed {
public:
    Placed(const QWidget *w, const QWidget *window, qreal ratio)
        : origin_(w->mapTo(window, QPoint(0, 0))), size_(w->size()), ratio_(ratio)
    {
        // Shown widgets stacked above it (later siblings of it or of its
        // parents) hide what lies beneath them.
        for (const QWidget *at = w; at != window; at = at->parentWidget()) {
            const QObjectList &siblings = at->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i) {
                const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
                if (!above || !above->isVisible())
                    continue;
                const QPoint o = above->mapTo(window, QPoint(0, 0));
                const QPoint from(qRound(o.x() * ratio), qRound(o.y() * ratio));
                const QPoint to(qRound((o.x() + above->width()) * ratio), qRound((o.y() + above->height()) * ratio));
                hidden_ += QRect(from, to - QPoint(1, 1));
            }
        }
    }
    bool hidden(int x, int y) const { return hidden_.contains(QPoint(x, y)); }
    int x(int unit) const { return qRound((origin_.x() + unit) * ratio_); }
    int y(int unit) const { return qRound((origin_.y() + unit) * ratio_); }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }

private:
    QPoint origin_;
    QSize size_;
    qreal ratio_;
    QRegion hidden_;
};

// Pixels of the grab in [x0, x1) x [y0, y1) that are not `colour`, described.
QString offPixels(const QImage &grab, int x0, int x1, int y0, int y1, const QColor &colour,
                  const Placed *owner = nullptr)
{
    int count = 0;
    QString first;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (grab.pixelColor(x, y).rgb() == colour.rgb() || (owner && owner->hidden(x, y)))
                continue;
            if (count++ == 0)
                first = QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(grab.pixelColor(x, y).name());
        }
    }
    if (x1 <= x0 || y1 <= y0)
        return QStringLiteral("an empty line");
    return count ? QStringLiteral("%1 pixels off, first %2").arg(count).arg(first) : QString();
}

struct EdgeColours {
    QColor top, left, bottom, right;
};

// The outermost line on each side that `sides` names ("tlbr") is whole: every
// device pixel of it, along its full length, in its colour. Top and left are
// drawn first, so the bottom and right lines run the full length; the top and
// left ones may stop `shortened` units before their far end.
void expectEdges(const QImage &grab, const Placed &w, const EdgeColours &c, const QString &what,
                 const char *sides = "tlbr", int shortened = 1)
{
    const QString s = QString::fromLatin1(sides);
    const std::string name = what.toStdString();
    const int wl = w.width(), hl = w.height();
    if (s.contains(u't')) {
        EXPECT_EQ(offPixels(grab, w.x(0), w.x(wl - shortened), w.y(0), w.y(1), c.top, &w), QString()) << name << " top";
    }
    if (s.contains(u'l')) {
        EXPECT_EQ(offPixels(grab, w.x(0), w.x(1), w.y(0), w.y(hl - shortened), c.left, &w), QString())
            << name << " left";
    }
    if (s.contains(u'b')) {
        EXPECT_EQ(offPixels(grab, w.x(0), w.x(wl), w.y(hl - 1), w.y(hl), c.bottom, &w), QString()) << name << " bottom";
    }
    if (s.contains(u'r')) {
        EXPECT_EQ(offPixels(grab, w.x(wl - 1), w.x(wl), w.y(0), w.y(hl), c.right, &w), QString()) << name << " right";
    }
}

// An arrow of the spin button: rows of `ink` that are each one run, every row
// one pixel longer at both ends than the row nearer the tip.
void expectCleanArrow(const QImage &grab, QRect area, const QColor &ink, bool tipUp, const QString &what)
{
    struct Run {
        int y, from, to;
    };
    QList<Run> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int from = -1, to = -1, pieces = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool on = grab.pixelColor(x, y).rgb() == ink.rgb();
            if (on && (to != x - 1 || from < 0)) {
                ++pieces;
                from = from < 0 ? x : from;
            }
            if (on)
                to = x;
        }
        if (pieces == 0)
            continue;
        EXPECT_EQ(pieces, 1) << what.toStdString() << ": row " << y << " is broken";
        runs.append({y, from, to});
    }
    ASSERT_GE(runs.size(), 2) << what.toStdString() << ": no arrow";
    if (!tipUp)
        std::reverse(runs.begin(), runs.end());
    for (qsizetype i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(std::abs(runs[i].y - runs[i - 1].y), 1) << what.toStdString() << ": rows missing";
        EXPECT_EQ(runs[i].from, runs[i - 1].from - 1) << what.toStdString() << ": ragged at row " << runs[i].y;
        EXPECT_EQ(runs[i].to, runs[i - 1].to + 1) << what.toStdString() << ": ragged at row " << runs[i].y;
    }
}

qreal expectedScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("PLENORA_EXPECTED_SCALE").toDouble(&ok);
    return ok ? scale : 1.0;
}

class ScaleTest : public MainWindowTest {
protected:
    QImage grabShown(MainWindow &f)
    {
        f.showFirst();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ScaleTest, RunsAtTheScaleAsked)
{
    MainWindow &f = makeWindow();
    f.showFirst();
    EXPECT_DOUBLE_EQ(f.devicePixelRatioF(), expectedScale());
    const QImage grab = f.grab().toImage();
    EXPECT_EQ(grab.size(), QSize(qRound(507 * expectedScale()), qRound(438 * expectedScale())));
}

// Above 100% the pictures are their drawings at twice the density, keeping
// their size in the layout's pixels; the about picture still waits for its
// panel to be shown.
TEST_F(ScaleTest, PicturesAtTheDensityOfTheScale)
{
    MainWindow &f = makeWindow();
    const qreal density = expectedScale() > 1 ? 2 : 1;
    const QImage &main = ui(f).picture()->picture();
    EXPECT_EQ(main.devicePixelRatio(), density);
    EXPECT_EQ(main.size(), QSize(500, 400) * density);
    EXPECT_EQ(main.deviceIndependentSize(), QSizeF(500, 400));
    EXPECT_TRUE(ui(f).aboutPicture()->picture().isNull());
    f.showFirst();
    QTest::mouseClick(ui(f).aboutButton(), Qt::LeftButton);
    const QImage &about = ui(f).aboutPicture()->picture();
    EXPECT_EQ(about.devicePixelRatio(), density);
    EXPECT_EQ(about.size(), QSize(306, 217) * density);

    // Shown, a picture pixel covers as many device pixels as a unit does:
    // the Moon's name lies in its box, nothing white in a band around it.
    QTest::mouseClick(ui(f).aboutButton(), Qt::LeftButton);
    const QImage grab = f.grab().toImage();
    const qreal ratio = f.devicePixelRatioF();
    const QPoint origin = ui(f).picture()->mapTo(&f, QPoint(0, 0));
    const auto whites = [&](QRect units) {
        const QRect r = units.translated(origin);
        int count = 0;
        for (int y = qRound(r.top() * ratio); y < qRound((r.bottom() + 1) * ratio); ++y) {
            for (int x = qRound(r.left() * ratio); x < qRound((r.right() + 1) * ratio); ++x) {
                const QRgb c = grab.pixel(x, y);
                count += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
            }
        }
        return count;
    };
    const QRect moonName(QPoint(171, 66), QPoint(215, 78));
    EXPECT_GE(whites(moonName), 20 * ratio * ratio);
    EXPECT_EQ(whites(moonName.adjusted(-4, -4, 4, 4)) - whites(moonName.adjusted(-1, -1, 1, 1)), 0);
}

TEST_F(ScaleTest, WeightFieldsHaveWholeBordersAndSpinButtons)
{
    MainWindow &f = makeWindow();
    const QImage grab = grabShown(f);
    const qreal ratio = f.devicePixelRatioF();
    for (int tag = 1; tag <= 11; ++tag) {
        WeightField *field = ui(f).weightField(tag);
        const QPalette &pal = field->palette();
        const QColor border = pal.color(QPalette::Dark);
        const QString name = field->objectName();
        const Placed w(field, &f, ratio);
        expectEdges(grab, w, {border, border, border, border}, name);

        // One line only: inside it the field is its black face.
        DiagonalSpinButton *spin = field->spinButton();
        const int spinLeft = spin->x();
        EXPECT_EQ(offPixels(grab, w.x(1), w.x(spinLeft), w.y(1), w.y(2), pal.color(QPalette::Base)), QString())
            << name.toStdString() << " inside the top";
        EXPECT_EQ(offPixels(grab, w.x(1), w.x(2), w.y(1), w.y(w.height() - 1), pal.color(QPalette::Base)), QString())
            << name.toStdString() << " inside the left";
        EXPECT_EQ(
            offPixels(grab, w.x(1), w.x(spinLeft), w.y(w.height() - 2), w.y(w.height() - 1), pal.color(QPalette::Base)),
            QString())
            << name.toStdString() << " inside the bottom";

        // The button: lit top and left up to where the diagonal meets them,
        // its outer shadow right and bottom.
        const QPalette &sp = spin->palette();
        const Placed b(spin, &f, ratio);
        const QString button = name + QStringLiteral(" spin button");
        expectEdges(grab, b,
                    {sp.color(QPalette::Light), sp.color(QPalette::Light), sp.color(QPalette::Shadow),
                     sp.color(QPalette::Shadow)},
                    button, "tlbr", 3);
        // The up arrow lies in the button's upper half, the down arrow in its lower.
        const int s = spin->width();
        const QRect upArea(QPoint(b.x(1), b.y(1)), QPoint(b.x(s - 2) - 1, b.y(s / 2) - 1));
        const QRect downArea(QPoint(b.x(1), b.y(s / 2)), QPoint(b.x(s - 2) - 1, b.y(s - 2) - 1));
        const QColor ink = sp.color(QPalette::ButtonText);
        expectCleanArrow(grab, upArea, ink, true, button + QStringLiteral(" up arrow"));
        expectCleanArrow(grab, downArea, ink, false, button + QStringLiteral(" down arrow"));
    }
}

TEST_F(ScaleTest, PanelsAndButtonsHaveWholeBevels)
{
    MainWindow &f = makeWindow();
    f.showFirst();
    QTest::mouseClick(ui(f).adjustButton(), Qt::LeftButton);
    ASSERT_TRUE(ui(f).adjustPanel()->isVisible());
    QImage grab = grabShown(f);
    const qreal ratio = f.devicePixelRatioF();
    const QPalette &pal = ui(f).frame()->palette();
    const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark),
                 shadow = pal.color(QPalette::Shadow);
    const EdgeColours raised{light, light, dark, dark};
    const EdgeColours lowered{dark, dark, light, light};
    const EdgeColours button{light, light, shadow, shadow};

    expectEdges(grab, Placed(ui(f).frame(), &f, ratio), raised, QStringLiteral("the window's panel"));
    expectEdges(grab, Placed(ui(f).adjustPanel(), &f, ratio), raised, QStringLiteral("the adjust panel"));
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             ui(f).adjustButton(), ui(f).aboutButton(), ui(f).exitButton(), ui(f).resetButton(), ui(f).okButton()})
        expectEdges(grab, Placed(b, &f, ratio), button, b->objectName());
    for (int tag = 1; tag <= 11; ++tag) {
        RelativeWeightEdit *field = ui(f).relativeField(tag);
        expectEdges(grab, Placed(field, &f, ratio), lowered, field->objectName());
    }

    // The about panel's picture covers its left and bottom lines on purpose.
    QTest::mouseClick(ui(f).okButton(), Qt::LeftButton);
    QTest::mouseClick(ui(f).aboutButton(), Qt::LeftButton);
    ASSERT_TRUE(ui(f).aboutPanel()->isVisible());
    grab = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    expectEdges(grab, Placed(ui(f).aboutPanel(), &f, ratio), raised, QStringLiteral("the about panel"), "tr");
}

} // namespace
