// The main window: builds the layout and owns the named event handlers. The
// work itself is done by the model and the widgets.
#pragma once

#include "controls.h"
#include "drag_outline.h"
#include "gradient_label.h"
#include "labels.h"
#include "look.h"
#include "mask_edit.h"
#include "propagation.h"
#include "settings_file.h"
#include "weight_field.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

namespace plenora {

class TForm1 : public QWidget, private WeightFields {
    Q_OBJECT

public:
    // settingsPath is the settings file, wherever start-up decided it lives.
    explicit TForm1(const QString &settingsPath, QWidget *parent = nullptr);
    ~TForm1() override;

    // Start-up: the creation handler, then the first showing.
    void create();
    void showFirst();

    // Where the window goes on a screen: centred, never at a negative place.
    static QPoint centredPosition(QSize screen, QSize window);

    // The layout.
    TPanel *Panel1 = nullptr;
    TImage *Image2 = nullptr;
    TLMDLabelFill *LMDLabelFill1 = nullptr;
    TPanel *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr;
    TSpeedButton *SpeedButton2 = nullptr;
    TButton *Button1 = nullptr;
    TRxSpinEdit *sun = nullptr, *mercury = nullptr, *venus = nullptr, *earth = nullptr, *moon = nullptr,
                *mars = nullptr, *jupiter = nullptr, *saturn = nullptr, *uranus = nullptr, *neptune = nullptr,
                *pluto = nullptr;
    TPanel *Panel4 = nullptr;
    TPanel *Panel3 = nullptr;
    QTimer *Timer1 = nullptr;

    // The adjust panel's contents.
    QLabel *Label2 = nullptr;
    TSpeedButton *SpeedButton4 = nullptr;
    TButton *Button2 = nullptr;
    // The about panel's contents.
    TImage *Image1 = nullptr;
    TRxLabel *RxLabel1 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label3 = nullptr;

    TLMDMaskEdit *relativeField(int tag) const { return relativeFields_.at(static_cast<std::size_t>(tag - 1)); }

    // The weight field of a body, by tag 1..11.
    TRxSpinEdit *weightField(int tag) const { return fields_.at(static_cast<std::size_t>(tag - 1)); }

    // Program-wide state.
    std::unique_ptr<IniFile> SettingsFile;
    Propagation propagation{*this, decimalSeparator()};
    bool &Armed = propagation.Armed;
    int &SourceTag = propagation.SourceTag;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void Button1Click();
    void Timer1Timer();

    void sunChange(QObject *Sender);
    void mercuryChange(QObject *Sender);
    void venusChange(QObject *Sender);
    void earthChange(QObject *Sender);
    void moonChange(QObject *Sender);
    void marsChange(QObject *Sender);
    void jupiterChange(QObject *Sender);
    void saturnChange(QObject *Sender);
    void uranusChange(QObject *Sender);
    void neptuneChange(QObject *Sender);
    void plutoChange(QObject *Sender);
    void weightChange(QObject *Sender);

    // The adjust panel.
    void SpeedButton1Click(QObject *Sender);
    void SpeedButton4Click(QObject *Sender);
    void okButton3Click(QObject *Sender);
    // The about panel.
    void SpeedButton2Click(QObject *Sender);
    void Image1Click(QObject *Sender);
    void Label4Click(QObject *Sender);
    void Label8Click(QObject *Sender);
    // Dragging the window by its picture.
    void RxGIFAnimator1MouseDown(QObject *Sender, Qt::MouseButton Button, int X, int Y);
    void RxGIFAnimator1MouseMove(QObject *Sender, int X, int Y);
    void RxGIFAnimator1MouseUp(QObject *Sender, Qt::MouseButton Button, int X, int Y);
    void Image2CancelMode(QObject *Sender);

    // The drag state; X and Y are in the picture's coordinates, DragRect in the screen's.
    int DragStartX = 0;
    int DragStartY = 0;
    std::unique_ptr<DragOutline> ScreenDC;
    QRect DragRect;
    bool Dragging = false;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void buildBottomBar();
    void buildWeightFields();
    void loadPicture();
    void buildAdjustPanel();
    void setAdjustPanelTabOrder(QWidget *after);
    void fillAdjustPanel();
    void buildAboutPanel();
    void buildShortcuts();

    // WeightFields, for the propagation.
    std::string text(int tag) const override;
    long double value(int tag) const override;
    void setValue(int tag, long double value) override;

    QString settingsPath_;
    std::array<TRxSpinEdit *, 11> fields_{};
    std::array<TLMDMaskEdit *, 11> relativeFields_{};
    bool shown_ = false;
};

} // namespace plenora
