#include "about_panel.h"

#include "accessible_factory.h"
#include "clickable_label.h"
#include "link_label.h"
#include "look.h"
#include "picture_view.h"
#include "services.h"
#include "shadow_label.h"

#include <QImageReader>

#include <algorithm>

namespace plenora {

namespace {

// The maker has no site of record; these addresses lie under reserved domains.
const QUrl MakerHomePage(QStringLiteral("https://kestrova.example.com/"));
const QUrl ReferencePage(QStringLiteral("https://nasa.example.org/solar-system/weights"));

const QColor LinkBlue(0, 0, 255);

} // namespace

AboutPanel::AboutPanel(QWidget *parent) : BevelPanel(parent)
{
    // A notification to a screen reader: showing it reads it out, though
    // the focus stays where it was.
    installAccessibleFactory<AboutPanel, RoleAccessible<QAccessible::Notification>>();
    setObjectName(QStringLiteral("aboutPanel"));
    setBevels(Bevel::Raised, Bevel::None);
    setAccessibleName(tr("About Plenora"));
    // Shaped, unlike the window's own texts: the credits take this font.
    setFont(textFont(Face::MsSansSerif, 11));

    // Larger than the panel on purpose: the panel cuts off the picture's last
    // column and shows its rows from its own second row down.
    picture_ = new PictureView(this);
    picture_->setObjectName(QStringLiteral("aboutPicture"));
    picture_->setAccessibleName(tr("About Plenora"));
    picture_->setGeometry(0, 1, 305, 221);
    connect(picture_, &PictureView::clicked, this, &QWidget::hide);

    auto place = [](ClickableLabel *label, const QString &name, const QFont &font, QPoint at) {
        label->setObjectName(name);
        label->setFont(font);
        label->move(at);
        return label;
    };

    freeware_ = new ShadowLabel(tr("Freeware"), this);
    place(freeware_, QStringLiteral("freeware"), textFont(Face::MsSansSerif, 24), {114, 169});
    connect(freeware_, &ClickableLabel::clicked, this, &QWidget::hide);

    // These two lie below the panel's bottom edge, so no one sees or clicks
    // them, and they offer a screen reader no action; they stay because a
    // screen reader still reads them: the credit for the picture and the
    // weights, and where the weights come from.
    referenceLink_ = new ClickableLabel(ReferencePage.host() + ReferencePage.path(), this);
    place(referenceLink_, QStringLiteral("referenceLink"), layoutFont(Face::MsSansSerif, 11, false, false, true),
          {80, 253});
    referenceLink_->setTransparent(false);
    referenceLink_->setFontColor(LinkBlue);

    credits_ = new ClickableLabel(tr("Image and Relative Weights courtesy of NASA"), this);
    place(credits_, QStringLiteral("credits"), font(), {3, 220});
    credits_->setTransparent(false);

    makerLink_ = new LinkLabel(QStringLiteral("Kestrova"), this);
    place(makerLink_, QStringLiteral("makerLink"), layoutFont(Face::TimesNewRoman, 16, true, true, true), {198, 64});
    makerLink_->setFontColor(LinkBlue);
    makerLink_->setCursor(Qt::PointingHandCursor);
    makerLink_->setAccessibleDescription(tr("Opens the maker's home page"));
    connect(makerLink_, &ClickableLabel::clicked, this, &AboutPanel::openHomePage);

    // These two take their clicks and do nothing, so the panel stays shown.
    studio_ = new ClickableLabel(tr("Software Studio"), this);
    place(studio_, QStringLiteral("studio"), textFont(Face::TimesNewRoman, 13), {173, 85});

    copyright_ = new ClickableLabel(tr("Copyright © Kestrova.\nAll rights reserved."), this);
    copyright_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(copyright_, QStringLiteral("copyright"), textFont(Face::SmallFonts, 9), {171, 129});

    // What a screen reader says when the panel shows: its texts in reading
    // order, the credit that lies below its edge too, as sentences of the
    // user's language.
    setAccessibleDescription(tr("%1 %2. %3. %4 %5.", "spoken: the maker, the studio, freeware, the copyright "
                                                     "(ending in its own full stop), the credits")
                                 .arg(makerLink_->text(), studio_->text(), freeware_->text(),
                                      copyright_->text().simplified(), credits_->text()));

    // The picture and the labels' fonts are loaded when the panel is first
    // shown: start-up does not wait for faces that only the credits use.
    connect(this, &BevelPanel::firstShowing, this, &AboutPanel::loadPicture);
}

void AboutPanel::loadPicture()
{
    const int density = pictureDensity();
    QImage picture = QImageReader(pictureResource(QStringLiteral(":/about.gif"), density)).read();
    picture.setDevicePixelRatio(density);
    picture_->setPicture(picture);
    for (ClickableLabel *label : {static_cast<ClickableLabel *>(freeware_), referenceLink_, credits_,
                                  static_cast<ClickableLabel *>(makerLink_), studio_, copyright_})
        label->adjustSize();
    // Another language's line may be wider than the room right of its place:
    // it starts further left, so that it ends on the face, not on the border.
    for (ClickableLabel *label : {static_cast<ClickableLabel *>(freeware_), studio_, copyright_})
        if (const int over = label->geometry().right() + 1 - FaceRight; over > 0)
            label->move(std::max(0, label->x() - over), label->y());
}

void AboutPanel::toggle()
{
    setVisible(!isVisible());
}

QWidget *AboutPanel::tabStop() const
{
    return makerLink_;
}

void AboutPanel::openHomePage()
{
    services().openUrl(MakerHomePage);
}

} // namespace plenora
