#include "main_window.h"

#include "about_panel.h"
#include "adjust_panel.h"
#include "bevel_panel.h"
#include "bodies.h"
#include "boundary.h"
#include "embedded_picture.h"
#include "field_boxes.h"
#include "flat_button.h"
#include "gradient_label.h"
#include "language.h"
#include "look.h"
#include "name_patches.h"
#include "picture_view.h"
#include "platform/settings_location.h"
#include "push_button.h"
#include "quiet_accessibility.h"
#include "services.h"
#include "shortcut.h"
#include "weight_field.h"
#include "window_drag.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <exception>
#include <filesystem>
#include <utility>

namespace plenora {

MainWindow::MainWindow(const QString &settingsPath, QWidget *parent) : MainWindow(systemPath(settingsPath), parent) {}

MainWindow::MainWindow(std::filesystem::path settingsPath, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), settingsPath_(std::move(settingsPath)),
      propagation_(decimalSeparator())
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Plenora"));
    setFixedSize(507, 438);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    buildLayout();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildLayout()
{
    frame_ = new BevelPanel(this);
    frame_->setObjectName(QStringLiteral("frame"));
    frame_->setGeometry(0, 0, 507, 438);
    frame_->setBevels(Bevel::None, Bevel::Raised);
    frame_->setFaceColor(Qt::black);

    picture_ = new PictureView(frame_);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setGeometry(PictureLeft, PictureTop, 505, 382);
    drag_ = std::make_unique<WindowDrag>(this, picture_);
    connect(picture_, &PictureView::pressed, this,
            [this](Qt::MouseButton button, QPoint at) { drag_->begin(button, at); });
    connect(picture_, &PictureView::moved, this, [this](QPoint at) { drag_->follow(at); });
    connect(picture_, &PictureView::released, this,
            [this](Qt::MouseButton button, QPoint at) { drag_->end(button, at); });
    connect(picture_, &PictureView::captureLost, this, [this] { drag_->cancel(); });
    loadPicture();

    title_ = new GradientLabel(QStringLiteral("Plenora"), frame_);
    title_->setObjectName(QStringLiteral("title"));
    title_->setFont(unshapedFont(layoutFont(Face::Arial, 37)));
    title_->setGeometry(QRect(QPoint(4, 337), title_->sizeHint()));

    buildBottomBar();
    buildWeightFields();
    buildShortcuts();

    orderTabs();
}

// Bodies in tag order, then Exit; then the maker's link and the adjust
// panel's fields while their panels show, put in place when each panel is
// built.
void MainWindow::orderTabs()
{
    QWidget *previous = nullptr;
    for (WeightField *field : weightFields_) {
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
    QWidget::setTabOrder(previous, exitButton_);
}

AdjustPanel *MainWindow::adjustPanel()
{
    if (adjustPanel_)
        return adjustPanel_;
    // Built when first used: start-up neither builds nor draws it.
    const QuietAccessibility quiet;
    adjustPanel_ = new AdjustPanel(frame_);
    adjustPanel_->setGeometry(163, 21, 185, 343);
    adjustPanel_->hide();
    // The about panel lies above it, and its tab stop before it, whichever
    // was built first.
    if (aboutPanel_)
        adjustPanel_->stackUnder(aboutPanel_);
    adjustPanel_->orderTabsAfter(aboutPanel_ ? aboutPanel_->tabStop() : exitButton_);
    adjustPanel_->bindShortcuts();
    adjustPanel_->setSettings(settings_.get());
    // Shown as start-up read them: the fields are never read again.
    if (startupWeights_)
        adjustPanel_->fill(*startupWeights_);
    return adjustPanel_;
}

AboutPanel *MainWindow::aboutPanel()
{
    if (aboutPanel_)
        return aboutPanel_;
    const QuietAccessibility quiet;
    aboutPanel_ = new AboutPanel(frame_);
    aboutPanel_->setGeometry(98, 85, 307, 218);
    aboutPanel_->hide();
    QWidget::setTabOrder(exitButton_, aboutPanel_->tabStop());
    return aboutPanel_;
}

void MainWindow::loadPicture()
{
    const int density = pictureDensity();
    QImage picture = (density == 1 ? embedded::MainPicture : embedded::MainPicture2x).image();
    picture.setDevicePixelRatio(density);
    picture_->setPicture(picture);
    // The body names in the user's language; English lays none.
    picture_->setPatches(namePatches(languageInUse(), density));
}

void MainWindow::buildBottomBar()
{
    bottomBar_ = new BevelPanel(frame_);
    bottomBar_->setObjectName(QStringLiteral("bottomBar"));
    bottomBar_->setGeometry(1, 383, 505, 54);
    bottomBar_->setBevels(Bevel::None, Bevel::None);

    instructions_ = new QLabel(bottomBar_);
    instructions_->setObjectName(QStringLiteral("instructions"));
    instructions_->setFont(captionFont(Face::MsSansSerif, 13));
    instructions_->setText(tr("Change the weight in any solar system object's weight control \n"
                              "to calculate what that weight would be on the other objects."));
    instructions_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    instructions_->setAutoFillBackground(true);
    instructions_->setBackgroundRole(QPalette::Button);
    instructions_->move(12, 10);
    instructions_->adjustSize();

    auto flatButton = [this](const QString &name, const QString &caption, int top) {
        auto *button = new FlatButton(caption, bottomBar_);
        button->setObjectName(name);
        button->setGeometry(385, top, 58, 19);
        return button;
    };
    adjustButton_ = flatButton(QStringLiteral("adjustButton"), tr("Adjust"), 8);
    aboutButton_ = flatButton(QStringLiteral("aboutButton"), tr("About"), 26);
    connect(adjustButton_, &QAbstractButton::clicked, this, [this] { adjustPanel()->open(); });
    connect(aboutButton_, &QAbstractButton::clicked, this, [this] { aboutPanel()->toggle(); });

    exitButton_ = new PushButton(tr("Exit"), bottomBar_);
    exitButton_->setObjectName(QStringLiteral("exitButton"));
    exitButton_->setFont(captionFont(Face::MsSansSerif, 13));
    exitButton_->setGeometry(442, 8, 56, 37);
    connect(exitButton_, &QAbstractButton::clicked, this, [this] { close(); });
}

void MainWindow::buildShortcuts()
{
    bindShortcut(adjustButton_, QKeySequence(Qt::CTRL | Qt::Key_Comma), tr("Adjust the relative weights"));
    bindShortcut(aboutButton_, QKeySequence(Qt::Key_F1), tr("About Plenora"));
    bindShortcut(exitButton_, QKeySequence(Qt::CTRL | Qt::Key_Q), tr("Exit Plenora"));
    // Adjust and About take no focus, so a screen reader never meets them;
    // Exit, which has the focus at start, tells of them and their keys.
    const auto keys = [](QKeyCombination combination) {
        return directionIsolated(QKeySequence(combination).toString(QKeySequence::NativeText));
    };
    exitButton_->setAccessibleDescription(
        tr("%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.")
            .arg(exitButton_->accessibleDescription(), keys(Qt::CTRL | Qt::Key_Comma), keys(Qt::ALT | Qt::Key_R),
                 keys(Qt::Key_F1)));
}

void MainWindow::buildWeightFields()
{
    // Made in stacking order: later fields lie over earlier ones.
    for (const FieldBox &place : fieldBoxesInStackingOrder()) {
        const Body &body = bodyByTag(place.tag);
        auto *field = new WeightField(frame_);
        field->setObjectName(latin1Text(body.field));
        field->setAccessibleName(tr("%1 weight").arg(bodyName(body)));
        field->setTag(body.tag);
        // Earth's field keeps the caret where the user put it: its change
        // recomputes every other body as the user types.
        field->setAutoSelect(!body.isEarth());
        field->setGeometry(place.left, place.top, place.width, FieldHeight);
        connectGuarded(field, &WeightField::edited, this, [this, tag = body.tag] { followEdit(tag); });
        weightFields_.at(indexOf(body.tag)) = field;
    }
}

void MainWindow::openSettings()
{
    settings_ = std::make_unique<SettingsFile>(settingsPath_);
    propagation_.setSettings(settings_.get());
    startupWeights_ = relativeWeightTexts(settings_.get());
    if (adjustPanel_) {
        adjustPanel_->setSettings(settings_.get());
        adjustPanel_->fill(*startupWeights_);
    }
}

void MainWindow::showFirst()
{
    if (shown_)
        return;
    shown_ = true;
    // A Wayland compositor places new windows itself and ignores a move.
    if (QScreen *screen = QGuiApplication::primaryScreen(); screen && !services().placesWindows())
        move(centredPosition(screen->size(), size()));
    show();
    activateWindow();
    raise();
    exitButton_->setFocus(Qt::ActiveWindowFocusReason);
}

QPoint MainWindow::centredPosition(QSize screen, QSize window)
{
    return {std::max(0, (screen.width() - window.width()) / 2), std::max(0, (screen.height() - window.height()) / 2)};
}

void MainWindow::quitOnClose()
{
    // Closing the main window ends the program, even while another top-level
    // window (an error report, the drag outline) would keep Qt's own
    // last-window rule from quitting: a quit request is posted, and the
    // running handler returns before the loop takes it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Posting the quit request throws nothing of ours: no boundary needed.
    quitOnClose();
    event->accept();
}

// The pass the model computes for the edit, shown in its order: the texts
// before a failure stay shown, then the failure goes to the report.
void MainWindow::followEdit(int tag)
{
    const Pass pass = propagation_.fieldChanged(tag, weightField(tag)->text().toStdString(),
                                                weightField(EarthTag)->text().toStdString());
    for (const Pass::Shown &shown : pass.shown)
        weightField(shown.tag)->showText(QString::fromStdString(shown.text));
    if (pass.failure)
        std::rethrow_exception(pass.failure);
}

} // namespace plenora
