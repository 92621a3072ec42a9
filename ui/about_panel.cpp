// The about panel: the credits picture, "Freeware", and the maker's link.
#include "Unit1.h"

#include "look.h"
#include "platform.h"

#include <QLabel>

namespace plenora {

namespace {

// The maker has no site of record; these addresses lie under a reserved domain.
const QUrl MakerHomePage(QStringLiteral("https://kestrova.example.com/"));
const QUrl ReferencePage(QStringLiteral("https://nasa.example.org/solar-system/weights"));

} // namespace

void TForm1::buildAboutPanel()
{
    Panel3->setBevels(TPanel::Bevel::Raised, TPanel::Bevel::None);

    Image1 = new TImage(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 1, 305, 221);
    Image1->setPicture(QImage(QStringLiteral(":/about.gif")));
    Image1->OnClick = [this] { Image1Click(Image1); };

    auto label = [this](const QString &name, const QString &caption, const QFont &font, QPoint at) {
        auto *l = new QLabel(caption, Panel3);
        l->setObjectName(name);
        l->setFont(font);
        l->move(at);
        l->adjustSize();
        return l;
    };
    RxLabel1 = label(QStringLiteral("RxLabel1"), QStringLiteral("Freeware"), layoutFont(QStringLiteral("MS Sans Serif"), 24),
                     {114, 169});
    Label8 = label(QStringLiteral("Label8"), ReferencePage.host() + ReferencePage.path(),
                   layoutFont(QStringLiteral("MS Sans Serif"), 11, false, false, true), {80, 253});
    Label9 = label(QStringLiteral("Label9"), QStringLiteral("Image and Relative Weights courtesy of NASA"),
                   layoutFont(QStringLiteral("MS Sans Serif"), 11), {3, 220});
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("Kestrova"),
                   layoutFont(QStringLiteral("Times New Roman"), 16, true, true, true), {198, 64});
    Label4->setCursor(Qt::PointingHandCursor);
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("Software Studio"),
                   layoutFont(QStringLiteral("Times New Roman"), 13), {173, 85});
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("Copyright \u00a9 Kestrova.\nAll rights reserved."),
                   layoutFont(QStringLiteral("Small Fonts"), 9), {171, 129});
    Label3->setAlignment(Qt::AlignHCenter);
}

void TForm1::SpeedButton2Click(QObject *)
{
    Panel3->setVisible(!Panel3->isVisible());
}

void TForm1::Image1Click(QObject *)
{
    Panel3->hide();
}

void TForm1::Label4Click(QObject *)
{
    platform::openUrl(MakerHomePage);
}

void TForm1::Label8Click(QObject *)
{
    platform::openUrl(ReferencePage);
}

} // namespace plenora
