/*
 * Builds the main window and routes its events. The constructor lays out all the widgets; create()
 * then opens the settings and fills the adjust panel, and showFirst() starts the timer and puts
 * the window on screen, so they are called in that order. An edit in a weight field runs that
 * field's handler, which passes the body's tag to propagation. Tags run from 1 to 11, and a field
 * is found in the tables here at its tag minus one.
 */
#include "Unit1.h"

#include "bodies.h"
#include "boundary.h"
#include "jpeg_image.h"
#include "look.h"
#include "platform.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

namespace plenora {

namespace {

// One weight field's place, in Panel1's pixels. The tag must stay within 1 to 11, since
// buildWeightFields uses tag - 1 as an index into three tables of eleven.
struct FieldPlace {
    int tag;
    int left, top, width;
};

// In stacking order, bottom first: later fields lie over earlier ones.
constexpr std::array<FieldPlace, 11> FieldPlaces{{
    {2, 91, 223, 74},   // mercury
    {1, 1, 283, 92},    // sun
    {3, 182, 211, 76},  // venus
    {4, 227, 178, 80},  // earth
    {5, 133, 83, 88},   // moon
    {6, 293, 138, 69},  // mars
    {7, 355, 112, 88},  // jupiter
    {11, 427, 177, 69}, // pluto
    {10, 375, 224, 86}, // neptune
    {9, 331, 272, 80},  // uranus
    {8, 248, 329, 82},  // saturn
}};

constexpr int FieldHeight = 19;

} // namespace

// Only remembers the settings path; the file is not opened until FormCreate. The fixed size
// matches Panel1, which covers the whole window.
TForm1::TForm1(const QString &settingsPath, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), settingsPath_(settingsPath)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Plenora"));
    setFixedSize(507, 438);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    buildLayout();
}

TForm1::~TForm1() = default;

// Creation order matters: Qt stacks later siblings higher, so Panel4 and then Panel3 come after
// the picture and fields they must cover. The heights add up inside Panel1's one-pixel bevel: the
// picture takes rows 1 to 382 and Panel2 takes 383 to 436 of 438.
void TForm1::buildLayout()
{
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 507, 438);
    Panel1->setBevels(TPanel::Bevel::None, TPanel::Bevel::Raised);
    Panel1->setFaceColor(Qt::black);

    Image2 = new TImage(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(1, 1, 505, 382);
    Image2->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { RxGIFAnimator1MouseDown(Image2, b, x, y); };
    Image2->OnMouseMove = [this](int x, int y) { RxGIFAnimator1MouseMove(Image2, x, y); };
    Image2->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { RxGIFAnimator1MouseUp(Image2, b, x, y); };
    Image2->OnCancelMode = [this] { Image2CancelMode(Image2); };
    loadPicture();

    LMDLabelFill1 = new TLMDLabelFill(QStringLiteral("Plenora"), Panel1);
    LMDLabelFill1->setObjectName(QStringLiteral("LMDLabelFill1"));
    LMDLabelFill1->setFont(layoutFont(QStringLiteral("Arial"), 37));
    // The font is set before this line because sizeHint is read here once; a later font change
    // would not resize the label.
    LMDLabelFill1->setGeometry(QRect(QPoint(4, 337), LMDLabelFill1->sizeHint()));

    buildBottomBar();
    buildWeightFields();

    Panel4 = new TPanel(Panel1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(163, 21, 185, 343);
    Panel4->hide();
    buildAdjustPanel();

    Panel3 = new TPanel(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(98, 85, 307, 218);
    Panel3->hide();
    buildAboutPanel();
    buildShortcuts();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats by nature; Timer1Timer stops it, so each start gives one tick after a
    // second.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });

    // Bodies in tag order, then Exit, then the adjust panel's fields.
    QWidget *previous = nullptr;
    // The fields were created in stacking order, beginning with mercury, and Qt would tab through
    // them that way. Walking fields_ instead links them by tag, sun first, and leaves previous at
    // pluto for the link to Button1.
    for (TRxSpinEdit *field : fields_) {
        if (previous)
            setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, Button1);
    setAdjustPanelTabOrder(Button1);
}

void TForm1::loadPicture()
{
    guarded([this] {
        const int density = pictureDensity();
        QFile file(pictureResource(QStringLiteral(":/main.jpg"), density));
        QByteArray data;
        // A resource that does not open leaves data empty, and decodeJpeg throws on empty input,
        // so the failure needs no branch of its own.
        if (file.open(QIODevice::ReadOnly))
            data = file.readAll();
        QImage picture = decodeJpeg(data);
        // Keeps the picture's logical size the same at any density: at density 2, an image 1010
        // pixels wide counts as 505, the width of Image2.
        picture.setDevicePixelRatio(density);
        Image2->setPicture(picture);
    });
}

void TForm1::buildBottomBar()
{
    Panel2 = new TPanel(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(1, 383, 505, 54);
    Panel2->setBevels(TPanel::Bevel::None, TPanel::Bevel::None);

    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 13));
    Label1->setText(QStringLiteral("Change the weight in any solar system object's weight control \n"
                                   "to calculate what that weight would be on the other objects."));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    Label1->setBackgroundRole(QPalette::Button);
    Label1->move(12, 10);
    // Comes after the font and the text, since both decide the size the label takes.
    Label1->adjustSize();

    // The buttons overlap by a pixel so that their edges meet: the first ends at 8 + 19 = 27 and
    // the second starts at 26. The second ends at 45, level with the bottom of Button1 (8 + 37),
    // whose left edge at 442 likewise lies under their right end at 443.
    auto speedButton = [this](const QString &name, const QString &caption, int top) {
        auto *button = new TSpeedButton(caption, Panel2);
        button->setObjectName(name);
        button->setGeometry(385, top, 58, 19);
        return button;
    };
    SpeedButton1 = speedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Adjust"), 8);
    SpeedButton2 = speedButton(QStringLiteral("SpeedButton2"), QStringLiteral("About"), 26);
    onClicked(SpeedButton1, this, [this] { SpeedButton1Click(SpeedButton1); });
    onClicked(SpeedButton2, this, [this] { SpeedButton2Click(SpeedButton2); });

    Button1 = new TButton(QStringLiteral("Exit"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 13));
    Button1->setGeometry(442, 8, 56, 37);
    onClicked(Button1, this, [this] { Button1Click(); });
}

// The table copies the button pointers as they are now, so all four buttons must have been created
// before this runs.
void TForm1::buildShortcuts()
{
    struct Binding {
        QAbstractButton *button;
        QKeySequence keys;
        QString does;
    };
    const std::array<Binding, 4> bindings{{
        {SpeedButton1, QKeySequence(Qt::CTRL | Qt::Key_Comma), QStringLiteral("Adjust the relative weights")},
        {SpeedButton2, QKeySequence(Qt::Key_F1), QStringLiteral("About Plenora")},
        {SpeedButton4, QKeySequence(Qt::ALT | Qt::Key_R),
         QStringLiteral("Reset the relative weights to their defaults")},
        {Button1, QKeySequence(Qt::CTRL | Qt::Key_Q), QStringLiteral("Exit Plenora")},
    }};
    for (const Binding &b : bindings) {
        // Owned by its button, a shortcut works only while the button is
        // shown, so reset only with the adjust panel. click() goes through the
        // button's own handler without the pressed look or a focus change
        // that a button's mnemonic would bring; a held key clicks once.
        auto *shortcut = new QShortcut(b.keys, b.button);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, b.button, &QAbstractButton::click);
        // The key's name follows the platform; on Windows the first hint ends in "(Ctrl+,)".
        // Screen readers get the same sentence as the tooltip.
        const QString hint = b.does + QStringLiteral(" (") + b.keys.toString(QKeySequence::NativeText) + u')';
        b.button->setToolTip(hint);
        b.button->setAccessibleDescription(hint);
    }
}

void TForm1::buildWeightFields()
{
    using Handler = void (TForm1::*)(QObject *);
    // In tag order, as are members and fields_, while FieldPlaces is in stacking order. Tag 4
    // therefore picks index 3 in each: earthChange, earth and the fourth field. A new body has to
    // go into the same position everywhere; at() throws if a tag falls outside.
    static constexpr std::array<Handler, 11> handlers{
        &TForm1::sunChange,     &TForm1::mercuryChange, &TForm1::venusChange,   &TForm1::earthChange,
        &TForm1::moonChange,    &TForm1::marsChange,    &TForm1::jupiterChange, &TForm1::saturnChange,
        &TForm1::uranusChange,  &TForm1::neptuneChange, &TForm1::plutoChange,
    };
    std::array<TRxSpinEdit **, 11> members{&sun,     &mercury, &venus,  &earth,   &moon,   &mars,
                                           &jupiter, &saturn,  &uranus, &neptune, &pluto};
    for (const FieldPlace &place : FieldPlaces) {
        const Body &body = bodyByTag(place.tag);
        auto *field = new TRxSpinEdit(Panel1);
        field->setObjectName(latin1Text(body.field));
        field->setAccessibleName(latin1Text(body.name) + QStringLiteral(" weight"));
        field->Tag = place.tag;
        field->AutoSelect = !body.isEarth();
        field->setGeometry(place.left, place.top, place.width, FieldHeight);
        // Attached only now, so the field's first 0.0 reaches no handler.
        const Handler handler = handlers.at(static_cast<std::size_t>(place.tag - 1));
        // The handler is captured by value because the local variable is gone by the time the
        // field changes.
        field->OnChange = [this, handler](TRxSpinEdit *sender) { (this->*handler)(sender); };
        *members.at(static_cast<std::size_t>(place.tag - 1)) = field;
        fields_.at(static_cast<std::size_t>(place.tag - 1)) = field;
    }
}

void TForm1::create()
{
    guarded([this] { FormCreate(); });
}

void TForm1::showFirst()
{
    if (shown_)
        return;
    // Set before FormShow runs, so a nested or later call returns at once and the timer is not
    // started twice.
    shown_ = true;
    guarded([this] { FormShow(); });
    // A Wayland compositor places new windows itself and ignores a move.
    if (QScreen *screen = QGuiApplication::primaryScreen(); screen && !platform::compositorPlacesWindows())
        move(centredPosition(screen->size(), size()));
    show();
    activateWindow();
    raise();
    // Focus starts on Exit rather than on a weight field, which the tab order would put first.
    Button1->setFocus(Qt::ActiveWindowFocusReason);
}

// Halves the spare room on each axis: a 507 x 438 window on a 1920 x 1080 screen goes to (706,
// 321). On a smaller screen the difference is negative and becomes 0, which keeps the top left
// corner visible.
QPoint TForm1::centredPosition(QSize screen, QSize window)
{
    return {std::max(0, (screen.width() - window.width()) / 2), std::max(0, (screen.height() - window.height()) / 2)};
}

void TForm1::FormCreate()
{
    // The path is passed as UTF-16, so letters outside the system's narrow code page survive on
    // Windows.
    SettingsFile = std::make_unique<IniFile>(std::filesystem::path(settingsPath_.toStdU16String()));
    // Propagation gets a plain pointer while SettingsFile keeps ownership; replacing or resetting
    // SettingsFile means calling setSettings again.
    propagation.setSettings(SettingsFile.get());
    fillAdjustPanel();
    Armed = true;
}

void TForm1::FormShow()
{
    Timer1->start();
}

void TForm1::Timer1Timer()
{
    Armed = true;
    Timer1->stop();
}

void TForm1::FormClose()
{
    // Closing the main window ends the program: a quit request is posted.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// Goes through close() so that Exit and the window system's own close request both end in
// closeEvent and FormClose. The quit is queued, which lets the click and the close finish before
// the event loop ends.
void TForm1::Button1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    guarded([this] { FormClose(); });
    event->accept();
}

// The numbers are the bodies' tags and must agree with the handler table in buildWeightFields.
// Earth has its own call without a tag, and the sender is ignored throughout.
void TForm1::sunChange(QObject *) { propagation.bodyChange(1); }
void TForm1::mercuryChange(QObject *) { propagation.bodyChange(2); }
void TForm1::venusChange(QObject *) { propagation.bodyChange(3); }
void TForm1::moonChange(QObject *) { propagation.bodyChange(5); }
void TForm1::marsChange(QObject *) { propagation.bodyChange(6); }
void TForm1::jupiterChange(QObject *) { propagation.bodyChange(7); }
void TForm1::saturnChange(QObject *) { propagation.bodyChange(8); }
void TForm1::uranusChange(QObject *) { propagation.bodyChange(9); }
void TForm1::neptuneChange(QObject *) { propagation.bodyChange(10); }
void TForm1::plutoChange(QObject *) { propagation.bodyChange(11); }
void TForm1::earthChange(QObject *) { propagation.earthChange(); }
void TForm1::weightChange(QObject *) { propagation.weightChange(); }

// This and the two methods below reach a field by its tag; the text comes back as UTF-8, just as
// the field shows it, while value() gives the number.
std::string TForm1::text(int tag) const
{
    return weightField(tag)->text().toStdString();
}

long double TForm1::value(int tag) const
{
    return weightField(tag)->Value();
}

void TForm1::setValue(int tag, long double value)
{
    weightField(tag)->setValue(value);
}

} // namespace plenora
