// Every text the window shows fits its control in every shipped language, at
// the display scale this run is given (QT_SCALE_FACTOR): labels and buttons
// hold their whole text, and no control runs out of the panel that holds it.
// The main window, both panels and their texts as a user meets them.
#include "fixture.h"

#include "boundary.h"
#include "errors.h"
#include "language.h"
#include "services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

#include <memory>
#include <utility>

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

// English (an empty name) first, then every shipped language.
QStringList everyLanguage()
{
    return QStringList{QString()} + shippedLanguages();
}

class TextsFitTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        installLanguage(QString());
    }
};

QString plainText(QString text)
{
    // A shortcut marker takes no room; a doubled one is an ampersand.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The room a text needs in `font`, laid out as the widget lays it out.
QSize needed(const QFont &font, const QRect &room, int flags, const QString &text)
{
    return QFontMetrics(font).boundingRect(room, flags, text).size();
}

void expectFits(const QString &language, QWidget *widget)
{
    const QString what = language + u' ' + widget->objectName();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect room = label->contentsRect();
        // A label paints past its rectangle's width by its shadow, which its
        // size includes; a shadow label says so through its size hint.
        const QSize size =
            qobject_cast<ShadowLabel *>(label) ? label->sizeHint() : needed(label->font(), room, flags, label->text());
        EXPECT_LE(size.width(), label->width()) << what.toStdString() << ": " << label->text().toStdString();
        EXPECT_LE(size.height(), label->height()) << what.toStdString() << ": " << label->text().toStdString();
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString text = plainText(button->text());
        const int width = QFontMetrics(button->font()).horizontalAdvance(text);
        if (button->focusPolicy() == Qt::NoFocus) {
            // The bevels take a pixel on each side, and the text keeps one more.
            EXPECT_LE(width + 4, button->width()) << what.toStdString() << ": " << text.toStdString();
        } else {
            // A button that takes the focus shows a dotted frame inside its
            // bevels; the centred caption stays clear of its line.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect frame = button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
            EXPECT_LE(width + 2, frame.width())
                << what.toStdString() << ": " << text.toStdString() << " in a frame " << frame.width() << " wide";
        }
        EXPECT_LE(QFontMetrics(button->font()).height(), button->height() + 2)
            << what.toStdString() << ": " << text.toStdString();
    }
    // Inside the panel that holds it, unless it lies wholly below the
    // panel's edge on purpose (the about panel's credits, read by a reader).
    QWidget *parent = widget->parentWidget();
    if (parent && widget->y() < parent->height()) {
        EXPECT_TRUE(parent->rect().contains(widget->geometry()))
            << what.toStdString() << " runs out of " << parent->objectName().toStdString();
    }
}

TEST_F(TextsFitTest, EveryTextFitsInEveryLanguage)
{
    for (const QString &language : everyLanguage()) {
        ASSERT_TRUE(installLanguage(language)) << language.toStdString();
        MainWindow &f = makeWindow();
        f.showFirst();
        ui(f).showAdjustPanel();
        ui(f).aboutPanel()->toggle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        for (QWidget *widget : f.findChildren<QWidget *>()) {
            if (!widget->isVisible() || (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget)))
                continue;
            expectFits(language.isEmpty() ? QStringLiteral("en") : language, widget);
        }
        // The credits' lines end on the picture's face, clear of its shaded border.
        for (QLabel *label : {static_cast<QLabel *>(ui(f).freeware()), static_cast<QLabel *>(ui(f).studio()),
                              static_cast<QLabel *>(ui(f).copyright())}) {
            const QFontMetrics metrics(label->font());
            const int ends =
                label->x() +
                metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text()).right() + 1;
            EXPECT_LE(ends, AboutPanel::FaceRight) << language.toStdString() << ' ' << label->text().toStdString();
        }
        ASSERT_TRUE(ui(f).adjustPanel()->isVisible() && ui(f).aboutPanel()->isVisible());
    }
}

// The glyphs of a text in a font, as a widget lays them out.
QList<quint32> glyphsOf(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

// The window's own captions do without the shaper only where it would give
// the same glyphs: letters that join (Arabic) take their joined forms.
TEST_F(TextsFitTest, CaptionsShowTheLettersTheShaperGives)
{
    for (const QString &language : everyLanguage()) {
        ASSERT_TRUE(installLanguage(language)) << language.toStdString();
        MainWindow &f = makeWindow();
        const std::pair<QWidget *, QString> captions[] = {
            {ui(f).instructions(), ui(f).instructions()->text()},
            {ui(f).exitButton(), plainText(ui(f).exitButton()->text())},
            {ui(f).adjustButton(), plainText(ui(f).adjustButton()->text())},
            {ui(f).aboutButton(), plainText(ui(f).aboutButton()->text())},
        };
        for (const auto &[widget, text] : captions) {
            QFont shaped = widget->font();
            shaped.setStyleStrategy(QFont::PreferDefault);
            EXPECT_EQ(glyphsOf(widget->font(), text), glyphsOf(shaped, text))
                << language.toStdString() << ' ' << widget->objectName().toStdString() << ": " << text.toStdString();
        }
    }
}

// Arabic reads right to left in its labels, panels and reports; the numbers
// in the fields keep reading left to right, and every control keeps its place.
TEST_F(TextsFitTest, ArabicReadsRightToLeftAroundLeftToRightNumbers)
{
    MainWindow &english = makeWindow();
    const QRect englishField = ui(english).weightField("moon")->geometry();
    const QRect englishExit = ui(english).exitButton()->geometry();
    ASSERT_TRUE(installLanguage(QStringLiteral("ar")));
    MainWindow &f = makeWindow();
    EXPECT_EQ(f.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(ui(f).adjustPanel()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(ui(f).aboutPanel()->layoutDirection(), Qt::RightToLeft);
    for (const Body &body : Bodies) {
        EXPECT_EQ(ui(f).weightField(body.tag)->layoutDirection(), Qt::LeftToRight) << body.field;
        EXPECT_EQ(ui(f).relativeField(body.tag)->layoutDirection(), Qt::LeftToRight) << body.field;
    }
    EXPECT_EQ(ui(f).weightField("moon")->geometry(), englishField);
    EXPECT_EQ(ui(f).exitButton()->geometry(), englishExit);
    EXPECT_EQ(ui(f).weightField("moon")->accessibleName(), QStringLiteral("القمر: الوزن"));
    const std::unique_ptr<QMessageBox> box = errorBox(QStringLiteral("x"));
    EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
    // The adjust panel's rows are mirrored: each caption stands right of its
    // field, its colon against it, inside the panel.
    f.showFirst();
    ui(f).showAdjustPanel();
    const QRect panel = ui(f).adjustPanel()->rect();
    for (const Body &body : Bodies) {
        const auto *caption = ui(f).adjustPanel()->findChild<QLabel *>(
            QString::fromLatin1(body.field.data(), body.field.size()) + QStringLiteral("Caption"));
        const QRect field = ui(f).relativeField(body.tag)->geometry();
        EXPECT_GT(caption->geometry().left(), field.right()) << body.field;
        EXPECT_LE(caption->geometry().left() - field.right(), 2) << body.field;
        EXPECT_TRUE(panel.contains(caption->geometry()) && panel.contains(field)) << body.field;
        EXPECT_EQ(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignTrailing) << body.field;
    }
}

// A button's hint and the about panel's spoken sentences are worded and
// punctuated by the translation: full-width brackets and full stops in
// Japanese, the keys isolated in their own direction in Arabic.
TEST_F(TextsFitTest, HintsAndSpokenSentencesArePunctuatedByTheirLanguage)
{
    const struct {
        const char *language;
        QString hint;
        QString spoken;
    } cases[] = {
        {"", QStringLiteral("Adjust the relative weights (Ctrl+,)"),
         QStringLiteral("Kestrova Software Studio. Freeware. Copyright © Kestrova. All rights reserved. Image and "
                        "Relative Weights courtesy of NASA.")},
        {"ja", QStringLiteral("重さの比を調整（\u2068%1\u2069）"),
         QStringLiteral("Kestrova ソフトウェア スタジオ。フリーウェア。Copyright © Kestrova. "
                        "無断転載を禁じます。画像と重さの比の提供：NASA。")},
        {"ar", QStringLiteral("ضبط الأوزان النسبية (\u2068%1\u2069)"),
         QStringLiteral("استوديو برمجيات Kestrova. برنامج مجاني. حقوق النشر © Kestrova. جميع الحقوق محفوظة. "
                        "الصورة والأوزان النسبية بإذن من ناسا.")},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(installLanguage(QString::fromLatin1(c.language)));
        MainWindow &f = makeWindow();
        // The keys as Qt words them in the language.
        const QString keys = QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText);
        const QString hint = c.hint.contains(u'%') ? c.hint.arg(keys) : c.hint;
        EXPECT_EQ(ui(f).adjustButton()->toolTip(), hint) << c.language;
        EXPECT_EQ(ui(f).aboutPanel()->accessibleDescription(), c.spoken) << c.language;
    }
}

// The model's failures are reported in the user's language with their own
// values in place, each ending as its translation ends; in English as the
// model words them with the report's period.
TEST_F(TextsFitTest, FailuresAreReportedInTheUsersLanguage)
{
    const struct {
        const char *language;
        Exception error;
        const char *expected;
    } cases[] = {
        {"", NotANumberError::notAFloat("1,5x"), "'1,5x' is not a valid floating point value."},
        {"", SettingsWriteError("/x/Plenora.ini"), "Unable to write to /x/Plenora.ini."},
        {"de", NotANumberError::notAFloat("1,5x"), "„\u20681,5x\u2069“ ist keine gültige Gleitkommazahl."},
        {"de", SettingsWriteError("/x/Plenora.ini"), "Schreiben in \u2068/x/Plenora.ini\u2069 nicht möglich."},
        {"fr", OverflowError(), "Dépassement de capacité en virgule flottante."},
        {"ja", SettingsWriteError("/x/%1.ini"), "\u2068/x/%1.ini\u2069 に書き込めません。"},
        {"ar", DivisionByZeroError(), "قسمة على صفر في عملية عشرية."},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(installLanguage(QString::fromLatin1(c.language)));
        EXPECT_EQ(reportedMessage(c.error), QString::fromUtf8(c.expected)) << c.language;
    }
}

// A failed save's details (the step, the file and the system's reason, as
// the file layer gives them) are worded in the user's language too; the
// reason stays the system's own, and a file whose name holds a place marker
// keeps it.
TEST_F(TextsFitTest, SaveFailureDetailsAreReportedInTheUsersLanguage)
{
    using fileplatform::SaveFailure;
    namespace failed = fileplatform::failed;
    const struct {
        const char *language;
        SaveFailure failure;
        const char *expected;
    } cases[] = {
        {"",
         {failed::OpenForWriting, "/x/%2.ini", "Permission denied"},
         "Open for writing /x/%2.ini: Permission denied."},
        {"", {failed::Busy, {}, {}, true}, "Another save of this file is in progress."},
        {"de",
         {failed::OpenForWriting, "/x/Plenora.ini", "Keine Berechtigung"},
         "\u2068/x/Plenora.ini\u2069 zum Schreiben öffnen: \u2068Keine Berechtigung\u2069."},
        {"de", {failed::Busy, {}, {}, true}, "Diese Datei wird gerade von einem anderen Vorgang gespeichert."},
        {"ru",
         {failed::MakeFolder, "/x/%1/%2", "Not a directory"},
         "Не удалось создать или открыть папку \u2068/x/%1/%2\u2069: \u2068Not a directory\u2069."},
        {"ja",
         {failed::MoveOver, "C:\\x\\Plenora.ini", "アクセスが拒否されました"},
         "新しいファイルで \u2068C:\\x\\Plenora.ini\u2069 "
         "を置き換えられません：\u2068アクセスが拒否されました\u2069。"},
        {"fr",
         {failed::Flush, "/x/Plenora.ini", "Input/output error"},
         "Écrire \u2068/x/Plenora.ini\u2069 sur le disque\u00a0: \u2068Input/output error\u2069."},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(installLanguage(QString::fromLatin1(c.language)));
        const SettingsWriteError error("/x/Plenora.ini", c.failure);
        EXPECT_EQ(reportedDetails(error), QString::fromUtf8(c.expected)) << c.language << " " << c.failure.sentence;
        EXPECT_EQ(error.busy(), c.failure.busy);
    }
    // Every step of both file layers is marked for translation.
    ASSERT_TRUE(installLanguage(QStringLiteral("uk")));
    for (const char *sentence :
         {failed::Lock, failed::Create, failed::OpenForWriting, failed::ReadAttributes, failed::SetPermissions,
          failed::Read, failed::Write, failed::Flush, failed::CreateBeside, failed::MoveOver,
          failed::CompleteInterrupted, failed::ReserveInPlace, failed::WriteInPlace, failed::MakeFolder,
          failed::OpenFolder, failed::FollowLinks, failed::Busy}) {
        EXPECT_NE(QCoreApplication::translate("Errors", sentence), QLatin1String(sentence)) << sentence;
    }
}

} // namespace
