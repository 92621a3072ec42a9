// The about panel: the credits picture, "Freeware", and the maker's link.
#include "Unit1.h"

#include "look.h"
#include "platform.h"

#include <QImageReader>

namespace plenora {

namespace {

// The maker has no site of record; these addresses lie under reserved domains.
const QUrl MakerHomePage(QStringLiteral("https://kestrova.example.com/"));
const QUrl ReferencePage(QStringLiteral("https://nasa.example.org/solar-system/weights"));

const QColor LinkBlue(0, 0, 255);

} // namespace

void TForm1::buildAboutPanel()
{
    Panel3->setBevels(TPanel::Bevel::Raised, TPanel::Bevel::None);

    // Larger than the panel on purpose: the panel cuts off the picture's last
    // column and shows its rows from its own second row down.
    Image1 = new TImage(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("About Plenora"));
    Image1->setGeometry(0, 1, 305, 221);
    Image1->OnClick = [this] { Image1Click(Image1); };

    auto place = [](TLabel *label, const QString &name, const QFont &font, QPoint at) {
        label->setObjectName(name);
        label->setFont(font);
        label->move(at);
        return label;
    };

    RxLabel1 = new TRxLabel(QStringLiteral("Freeware"), Panel3);
    place(RxLabel1, QStringLiteral("RxLabel1"), layoutFont(QStringLiteral("MS Sans Serif"), 24), {114, 169});
    RxLabel1->OnClick = [this] { Image1Click(RxLabel1); };

    // Label8 and Label9 lie below the panel's bottom edge: never seen, never clicked.
    Label8 = new TLabel(ReferencePage.host() + ReferencePage.path(), Panel3);
    place(Label8, QStringLiteral("Label8"), layoutFont(QStringLiteral("MS Sans Serif"), 11, false, false, true),
          {80, 253});
    Label8->setTransparent(false);
    Label8->setFontColor(LinkBlue);
    Label8->OnClick = [this] { Label8Click(Label8); };

    Label9 = new TLabel(QStringLiteral("Image and Relative Weights courtesy of NASA"), Panel3);
    place(Label9, QStringLiteral("Label9"), Panel3->font(), {3, 220});
    Label9->setTransparent(false);

    Label4 = new TLinkLabel(QStringLiteral("Kestrova"), Panel3);
    place(Label4, QStringLiteral("Label4"), layoutFont(QStringLiteral("Times New Roman"), 16, true, true, true),
          {198, 64});
    Label4->setFontColor(LinkBlue);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setAccessibleDescription(QStringLiteral("Opens the maker's home page"));
    Label4->OnClick = [this] { Label4Click(Label4); };

    // These two take their clicks and do nothing, so the panel stays shown.
    Label5 = new TLabel(QStringLiteral("Software Studio"), Panel3);
    place(Label5, QStringLiteral("Label5"), layoutFont(QStringLiteral("Times New Roman"), 13), {173, 85});

    Label3 = new TLabel(QStringLiteral("Copyright \u00a9 Kestrova.\nAll rights reserved."), Panel3);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(Label3, QStringLiteral("Label3"), layoutFont(QStringLiteral("Small Fonts"), 9), {171, 129});

    // The picture and the labels' fonts are loaded when the panel is first
    // shown: start-up does not wait for faces that only the credits use.
    Panel3->OnFirstShow = [this] {
        const int density = pictureDensity();
        QImage picture = QImageReader(pictureResource(QStringLiteral(":/about.gif"), density)).read();
        picture.setDevicePixelRatio(density);
        Image1->setPicture(picture);
        for (TLabel *label : {static_cast<TLabel *>(RxLabel1), Label8, Label9, Label4, Label5, Label3})
            label->adjustSize();
    };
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
