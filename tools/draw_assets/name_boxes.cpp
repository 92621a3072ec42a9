// The body names in the languages besides English. The main picture keeps
// its English names; for each other language only the ink of its names is
// drawn, per scale, as a grey strip (names/<language>.png and @2x), and once
// the scene under the names with no name in it (names/scene.png and @2x).
// The window lays the scene's patches and the language's ink over the
// English names, so a language costs a small grey strip, not a picture.
#include "bodies.h"
#include "field_boxes.h"
#include "paint_util.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace assets {
namespace {

using plenora::BodyCount;
using plenora::FieldBox;
using plenora::FieldBoxes;
using plenora::PixelRect;

using Names = std::array<QString, BodyCount>;

constexpr int Width = 500;
constexpr int Height = 400;

// A long name is first condensed, to at most this share of its width, and
// only then made smaller; a short one is widened a little, as in English.
constexpr double MostCondensed = 0.8;
constexpr double MostWidened = 1.08;

// No name stands taller than the English ones do without a descender: their
// capitals fill a box 13 pixels high. A name in a taller box (one made for
// an English descender) keeps to that height, so names without descenders
// do not tower over the others.
constexpr double TallestLetter = 13 - 0.6;
// A language's names keep at least this share of that height; the drawing
// fails, naming the body, where a name's room cannot give it.
constexpr double SmallestLetter = TallestLetter * 0.85;

// Scripts that Liberation Serif lacks take Debian's Noto faces
// (fonts-noto-cjk, fonts-noto-core), each in its language's own glyph forms.
// Arabic takes the sans face: in a box 13 pixels high its letters come out
// larger and clearer than Naskh's, whose marks and tails take more height.
// Each face names the letter whose height is its script's capital height.
struct ScriptFace {
    const char *language;
    const char *family;
    const char *package;
    const char16_t *tallLetter;
};
constexpr std::array<ScriptFace, 4> ScriptFaces{{
    {"ar", "Noto Sans Arabic", "fonts-noto-core", u"\u0627"},
    {"ja", "Noto Serif CJK JP", "fonts-noto-cjk", u"\u56fd"},
    {"ko", "Noto Serif CJK KR", "fonts-noto-cjk", u"\ud55c"},
    {"zh_CN", "Noto Serif CJK SC", "fonts-noto-cjk", u"\u56fd"},
}};

// A language's face and the height of its script's capitals in it.
struct NameFace {
    QFont font;
    double tallLetter = 0;
};

double inkHeight(const QFont &font, const QString &text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect().height();
}

QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
}

struct Message {
    QString source, translation;
    bool finished = false;
};

// A message of the body names' context: its translation is a body's name.
bool takeName(const QString &path, const Message &m, Names *names, QString *error)
{
    for (const plenora::Body &body : plenora::Bodies) {
        if (m.source != latin1(body.name))
            continue;
        if (!m.finished || m.translation.isEmpty()) {
            *error = QStringLiteral("%1: %2 is not translated").arg(path, m.source);
            return false;
        }
        names->at(plenora::indexOf(body.tag)) = m.translation;
    }
    return true;
}

// The finished translations of the body names in a translation source: the
// very texts the window's fields carry in their accessible names.
bool readNames(const QString &path, Names *names, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            message.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            message.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message" && context == u"Bodies" &&
                   !takeName(path, message, names, error)) {
            return false;
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
        return false;
    }
    for (const plenora::Body &body : plenora::Bodies) {
        if (names->at(plenora::indexOf(body.tag)).isEmpty()) {
            *error = QStringLiteral("%1: no translation of %2").arg(path, latin1(body.name));
            return false;
        }
    }
    return true;
}

// The bold face the language's names are drawn in; false when it is missing
// or lacks a letter of a name, since a substitute would change the pictures.
bool nameFont(const QString &language, const Names &names, NameFace *face, QString *error)
{
    const auto *script = std::find_if(ScriptFaces.begin(), ScriptFaces.end(),
                                      [&](const ScriptFace &f) { return language == QLatin1String(f.language); });
    QFont f;
    if (script == ScriptFaces.end()) {
        if (!serifFont(true, false, &f, error))
            return false;
    } else {
        f = QFont(QString::fromLatin1(script->family));
        f.setPixelSize(100);
        f.setBold(true);
        f.setKerning(true);
        const QFontInfo info(f);
        if (info.family() != QLatin1String(script->family) || !info.bold()) {
            *error = QStringLiteral("font %1 bold not found (got %2); install %3")
                         .arg(QLatin1String(script->family), info.family(), QLatin1String(script->package));
            return false;
        }
    }
    f.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(f);
    for (const QString &name : names) {
        for (const char32_t letter : name.toUcs4()) {
            if (!metrics.inFontUcs4(letter)) {
                *error = QStringLiteral("%1: %2 has no letter U+%3 of %4")
                             .arg(language, f.family())
                             .arg(static_cast<uint>(letter), 4, 16, QLatin1Char('0'))
                             .arg(name);
                return false;
            }
        }
    }
    face->font = f;
    face->tallLetter =
        inkHeight(f, script == ScriptFaces.end() ? QStringLiteral("H") : QString::fromUtf16(script->tallLetter));
    return true;
}

// The largest scale of the name's outline that fits the area, condensed at
// most to MostCondensed, and no taller than the English names' capitals.
double fittingScale(const QString &name, const NameFace &face, const QRectF &area)
{
    QPainterPath path;
    path.addText(0, 0, face.font, name);
    const QRectF ink = path.boundingRect();
    return std::min(
        {area.height() / ink.height(), area.width() / ink.width() / MostCondensed, TallestLetter / face.tallLetter});
}

// The name's outline at scale s centred in the area, widened a little where
// the area is wide, as in English, or condensed where it is narrow.
QPainterPath fitName(const QString &name, const NameFace &face, const QRectF &area, double s)
{
    QPainterPath path;
    path.addText(0, 0, face.font, name);
    const QRectF ink = path.boundingRect();
    const double stretch = std::min(area.width() / ink.width() / s, MostWidened);
    QTransform t;
    t.translate(area.center().x(), area.center().y());
    t.scale(s * stretch, s);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

// The name white on a transparent layer of the whole picture at scale k.
QImage nameLayer(const QPainterPath &path, int k)
{
    QImage layer(Width * k, Height * k, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    p.fillPath(path, Qt::white);
    return layer;
}

bool inkInAField(const QImage &layer, int k)
{
    for (int y = 0; y < layer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(row[x]) != 0 && std::any_of(FieldBoxes.begin(), FieldBoxes.end(),
                                                   [&](const FieldBox &f) { return f.field().contains(x / k, y / k); }))
                return true;
        }
    }
    return false;
}

// Where a name lies, and the largest scale it can take there: its whole
// room, unless it would reach under a field that lies over part of the room;
// then the part of the room beside that field where the name is drawn largest.
struct NamePlace {
    QRectF area;
    double scale = 0;
};

NamePlace placeName(const QString &name, const NameFace &face, const FieldBox &slot, int k)
{
    const PixelRect n = slot.room;
    const QRectF whole = inkArea(n, 0.3);
    NamePlace best{whole, fittingScale(name, face, whole)};
    if (!inkInAField(nameLayer(fitName(name, face, whole, best.scale), k), k))
        return best;
    best.scale = 0;
    for (const FieldBox &other : FieldBoxes) {
        const PixelRect f = other.field();
        if (f.x0 > n.x1 || f.x1 < n.x0 || f.y0 > n.y1 || f.y1 < n.y0)
            continue;
        for (const PixelRect &part : {PixelRect{n.x0, f.y1 + 1, n.x1, n.y1}, PixelRect{n.x0, n.y0, n.x1, f.y0 - 1},
                                      PixelRect{f.x1 + 1, n.y0, n.x1, n.y1}, PixelRect{n.x0, n.y0, f.x0 - 1, n.y1}}) {
            if (part.x1 - part.x0 < 8 || part.y1 - part.y0 < 8)
                continue;
            const QRectF area = inkArea(part, 0.3);
            const double s = fittingScale(name, face, area);
            if (s > best.scale && !inkInAField(nameLayer(fitName(name, face, area, s), k), k))
                best = {area, s};
        }
    }
    return best;
}

// All of a name's ink lies in its own room (the strip keeps nothing else)
// and none in a field.
bool checkInk(const QImage &layer, const FieldBox &slot, int k, const QString &what, QString *error)
{
    const PixelRect box = plenora::nameBoxAt(slot, k);
    for (int y = 0; y < layer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            for (const FieldBox &other : FieldBoxes) {
                if (other.field().contains(x / k, y / k)) {
                    *error = QStringLiteral("%1: ink in a field at (%2,%3)").arg(what).arg(x).arg(y);
                    return false;
                }
            }
            if (!box.contains(x, y)) {
                *error = QStringLiteral("%1: ink outside its room at (%2,%3)").arg(what).arg(x).arg(y);
                return false;
            }
        }
    }
    return true;
}

// White ink of coverage `ink` over a pixel, as the window lays it.
QRgb withInk(QRgb below, int ink)
{
    const auto lighten = [ink](int c) { return c + ((255 - c) * ink + 127) / 255; };
    return qRgb(lighten(qRed(below)), lighten(qGreen(below)), lighten(qBlue(below)));
}

bool nearWhite(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

int nearWhiteIn(const QImage &image, const PixelRect &r, int k)
{
    int count = 0;
    for (int y = r.y0 * k; y < (r.y1 + 1) * k; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.x0 * k; x < (r.x1 + 1) * k; ++x)
            count += nearWhite(row[x]);
    }
    return count;
}

// The scene with the ink laid over it, as the window shows it: each name
// shows in white in its room, and no field holds any white.
bool checkLaid(const QImage &scene, const QImage &ink, int k, const QString &language, QString *error)
{
    QImage laid = scene.convertToFormat(QImage::Format_RGB32);
    const auto boxAt = [k](const FieldBox &b) { return plenora::nameBoxAt(b, k); };
    for (std::size_t i = 0; i < FieldBoxes.size(); ++i) {
        const PixelRect box = boxAt(FieldBoxes.at(i));
        const int top = plenora::stripPlace(i, boxAt).top;
        for (int y = box.y0; y <= box.y1; ++y) {
            auto *row = reinterpret_cast<QRgb *>(laid.scanLine(y));
            const uchar *coverage = ink.constScanLine(top + y - box.y0);
            for (int x = box.x0; x <= box.x1; ++x)
                row[x] = withInk(row[x], coverage[x - box.x0]);
        }
    }
    for (const FieldBox &slot : FieldBoxes) {
        const int inName = nearWhiteIn(laid, slot.room, k), inField = nearWhiteIn(laid, slot.field(), k);
        if (inName < 20 || inField > 0) {
            *error = QStringLiteral("%1 at %2x: %3 white pixels in a name's room, %4 in its field")
                         .arg(language)
                         .arg(k)
                         .arg(inName)
                         .arg(inField);
            return false;
        }
    }
    return true;
}

// The language's names as one grey strip of their boxes at scale k.
bool drawInk(const Names &names, const NameFace &face, int k, const QString &language, QImage *out, QString *error)
{
    const auto boxAt = [k](const FieldBox &b) { return plenora::nameBoxAt(b, k); };
    const plenora::StripSize size = plenora::stripSize(boxAt);
    QImage strip(size.width, size.height, QImage::Format_Grayscale8);
    strip.fill(0);
    // Every name of the language at one letter height: the height the most
    // cramped name can take, and never much below the English capitals.
    std::array<NamePlace, BodyCount> places;
    double scale = TallestLetter / face.tallLetter;
    for (std::size_t i = 0; i < FieldBoxes.size(); ++i) {
        places.at(i) = placeName(names.at(i), face, FieldBoxes.at(i), k);
        const double height = places.at(i).scale * face.tallLetter;
        if (height < SmallestLetter) {
            *error = QStringLiteral("%1 %2: its room takes letters %3 pixels high at most, below %4")
                         .arg(language, names.at(i))
                         .arg(height, 0, 'f', 1)
                         .arg(SmallestLetter, 0, 'f', 1);
            return false;
        }
        scale = std::min(scale, places.at(i).scale);
    }
    for (std::size_t i = 0; i < FieldBoxes.size(); ++i) {
        const FieldBox &slot = FieldBoxes.at(i);
        const QImage layer = nameLayer(fitName(names.at(i), face, places.at(i).area, scale), k);
        const QString what = QStringLiteral("%1 %2 at %3x").arg(language, names.at(i)).arg(k);
        if (!checkInk(layer, slot, k, what, error))
            return false;
        const PixelRect box = boxAt(slot);
        const int top = plenora::stripPlace(i, boxAt).top;
        for (int y = box.y0; y <= box.y1; ++y) {
            uchar *row = strip.scanLine(top + y - box.y0);
            for (int x = box.x0; x <= box.x1; ++x)
                row[x - box.x0] = static_cast<uchar>(qAlpha(layer.pixel(x, y)));
        }
    }
    *out = strip;
    return true;
}

// The scene's patch under each name, as one strip, at scale k.
QImage scenePatches(const QImage &scene, int k)
{
    const auto patchAt = [k](const FieldBox &b) { return plenora::namePatch(b, k); };
    const plenora::StripSize size = plenora::stripSize(patchAt);
    QImage strip(size.width, size.height, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    for (std::size_t i = 0; i < FieldBoxes.size(); ++i) {
        const PixelRect patch = patchAt(FieldBoxes.at(i));
        p.drawImage(QPoint(0, plenora::stripPlace(i, patchAt).top), scene,
                    QRect(patch.x0, patch.y0, patch.x1 - patch.x0 + 1, patch.y1 - patch.y0 + 1));
    }
    return strip;
}

// `names`, in tag order and parted by semicolons, go into the file as its
// text "Names", so a test can tell a picture drawn from other names than the
// translation's.
bool writeChecked(const QImage &image, const QString &path, QString *error, const QString &names = {})
{
    QImageWriter writer(path, "png");
    if (!names.isEmpty())
        writer.setText(QStringLiteral("Names"), names);
    if (!writer.write(image)) {
        *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
        return false;
    }
    if (QImage(path).convertToFormat(image.format()) != image) {
        *error = QStringLiteral("%1 does not read back as drawn").arg(path);
        return false;
    }
    return true;
}

QString scaledPng(const QDir &dir, const QString &base, int k)
{
    return dir.filePath(k == 1 ? base + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(base).arg(k));
}

} // namespace

bool writeNameBoxes(const QString &outDir, const QString &translations, QString *error)
{
    QDir out(outDir);
    if (!out.mkpath(QStringLiteral("names"))) {
        *error = QStringLiteral("cannot create %1/names").arg(outDir);
        return false;
    }
    const QDir dir(out.filePath(QStringLiteral("names")));
    const QStringList sources = QDir(translations).entryList({QStringLiteral("plenora_*.ts")}, QDir::Files, QDir::Name);
    if (sources.isEmpty()) {
        *error = QStringLiteral("no translation sources in %1").arg(translations);
        return false;
    }
    for (const int k : {1, 2}) {
        QImage scene;
        if (!drawMainScene(&scene, error, k))
            return false;
        for (const FieldBox &slot : FieldBoxes) {
            const PixelRect patch = plenora::namePatch(slot, k);
            if (patch.x1 >= Width * k || patch.y1 >= Height * k) {
                *error = QStringLiteral("a name's patch reaches past the picture");
                return false;
            }
        }
        if (!writeChecked(scenePatches(scene, k), scaledPng(dir, QStringLiteral("scene"), k), error))
            return false;
        for (const QString &source : sources) {
            const QString language = source.mid(8, source.size() - 11);
            Names names;
            NameFace face;
            QImage ink;
            if (!readNames(QDir(translations).filePath(source), &names, error) ||
                !nameFont(language, names, &face, error) || !drawInk(names, face, k, language, &ink, error) ||
                !checkLaid(scene, ink, k, language, error) ||
                !writeChecked(ink, scaledPng(dir, language, k), error,
                              QStringList(names.begin(), names.end()).join(u';')))
                return false;
        }
    }
    return true;
}

} // namespace assets
