// The main window. It builds the layout and connects each control to a small
// handler named for what it does; the work itself is done elsewhere:
// - a weight field (WeightField) tells of every edit; the window asks the
//   Propagation (model/propagation.h) for the pass, which recomputes the
//   other bodies through Earth, and shows the texts it returns;
// - the adjust panel (AdjustPanel) shows, resets and saves the relative
//   weights in the settings file (model/settings_file.h);
// - the about panel (AboutPanel) shows the credits and the maker's link;
// - the window drag (WindowDrag) moves the frameless window by its picture.
// Handlers that can reach code that throws run through the exception
// boundary; boundary.h states the rule.
#pragma once

#include "adjust_panel.h"
#include "bodies.h"
#include "propagation.h"
#include "settings_file.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

class QLabel;

namespace plenora {

class AboutPanel;
class BevelPanel;
class FlatButton;
class GradientLabel;
class PictureView;
class PushButton;
class WeightField;
class WindowDrag;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // settingsPath is the settings file, wherever start-up decided it lives,
    // in the system's own bytes.
    explicit MainWindow(std::filesystem::path settingsPath, QWidget *parent = nullptr);
    explicit MainWindow(const QString &settingsPath, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up: the settings are opened and the panel filled, then the window
    // is shown once, centred.
    void openSettings();
    void showFirst();

    // Where the window goes on a screen: centred, never at a negative place.
    static QPoint centredPosition(QSize screen, QSize window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct MainWindowTestAccess;

    void buildLayout();
    void buildBottomBar();
    void buildWeightFields();
    void buildShortcuts();
    void orderTabs();
    void loadPicture();

    void quitOnClose();
    void followEdit(int tag);

    WeightField *weightField(int tag) const { return weightFields_.at(indexOf(tag)); }

    // The panels are built once the window has first been drawn, or when
    // first used if that comes sooner: start-up draws neither.
    AdjustPanel *adjustPanel();
    AboutPanel *aboutPanel();

    std::filesystem::path settingsPath_;
    std::unique_ptr<SettingsFile> settings_;
    // The relative weights as start-up read them, for the adjust panel
    // whenever it is built; none until read.
    std::optional<RelativeWeightTexts> startupWeights_;
    Propagation propagation_;
    bool shown_ = false;

    BevelPanel *frame_ = nullptr;
    PictureView *picture_ = nullptr;
    GradientLabel *title_ = nullptr;
    BevelPanel *bottomBar_ = nullptr;
    QLabel *instructions_ = nullptr;
    FlatButton *adjustButton_ = nullptr;
    FlatButton *aboutButton_ = nullptr;
    PushButton *exitButton_ = nullptr;
    // By tag.
    std::array<WeightField *, BodyCount> weightFields_{};
    AdjustPanel *adjustPanel_ = nullptr;
    AboutPanel *aboutPanel_ = nullptr;
    std::unique_ptr<WindowDrag> drag_;
};

} // namespace plenora
