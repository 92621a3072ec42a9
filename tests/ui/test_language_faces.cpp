// Texts in a language whose letters the layout's faces lack take the face the
// desktop's font configuration picks for that language, the user's own rules
// included (this run adds one: Japanese sans-serif texts in the Korean face);
// the name, the numbers and every text of the other languages keep the
// layout's faces.
#include "fixture.h"

#include "language.h"
#include "look.h"
#include "platform/language_face.h"

#include <QApplication>
#include <QFontDatabase>

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

class LanguageFacesTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        installLanguage(QString());
    }
};

TEST(LanguageFace, IsTheConfigurationsPickAmongTheFacesWithTheLetters)
{
    const struct {
        const char *name;
        const char *language;
        platform::Generic generic;
        QFontDatabase::WritingSystem letters;
        const char *face;
    } cases[] = {
        {"a user's rule wins", "ja", platform::Generic::SansSerif, QFontDatabase::Japanese, "Noto Sans CJK KR"},
        {"the system's rule for the language", "zh_CN", platform::Generic::SansSerif, QFontDatabase::SimplifiedChinese,
         "Noto Sans CJK SC"},
        {"the serif face for the language", "ko", platform::Generic::Serif, QFontDatabase::Korean, "Noto Serif CJK KR"},
        {"no face has the letters", "ja", platform::Generic::SansSerif, QFontDatabase::Any, ""},
    };
    for (const auto &c : cases) {
        const QStringList candidates =
            c.letters == QFontDatabase::Any ? QStringList() : QFontDatabase::families(c.letters);
        EXPECT_EQ(platform::languageFace(QString::fromLatin1(c.language), c.generic, candidates),
                  QString::fromLatin1(c.face))
            << c.name;
    }
}

TEST_F(LanguageFacesTest, TranslatedTextsTakeTheLanguagesFace)
{
    const struct {
        const char *language;
        const char *textFace;
        const char *serifFace;
    } cases[] = {
        {"", "Liberation Sans", "Liberation Serif"},
        {"ru", "Liberation Sans", "Liberation Serif"},
        {"ja", "Noto Sans CJK KR", "Noto Serif CJK JP"},
        {"zh_CN", "Noto Sans CJK SC", "Noto Serif CJK SC"},
        {"ar", "DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(installLanguage(QString::fromLatin1(c.language)));
        MainWindow &f = makeWindow();
        ui(f).showAdjustPanel();
        const QString face = QString::fromLatin1(c.textFace);
        for (QWidget *text :
             {static_cast<QWidget *>(ui(f).instructions()), static_cast<QWidget *>(ui(f).exitButton()),
              static_cast<QWidget *>(ui(f).adjustButton()), static_cast<QWidget *>(ui(f).adjustPrompt()),
              static_cast<QWidget *>(ui(f).resetButton())})
            EXPECT_EQ(text->font().family(), face) << c.language << ' ' << text->objectName().toStdString();
        EXPECT_EQ(QApplication::font("QMessageBox").family(), face) << c.language;
        EXPECT_EQ(ui(f).studio()->font().family(), QString::fromLatin1(c.serifFace)) << c.language;
        // The name and the numbers stay as the layout draws them.
        EXPECT_EQ(ui(f).title()->font().family(), QStringLiteral("Liberation Sans")) << c.language;
        EXPECT_EQ(ui(f).weightField("moon")->font().family(), QStringLiteral("Liberation Sans")) << c.language;
    }
}

} // namespace
