// The widget tests' fixture: a fresh folder for the settings file, a built
// main window, and recorders in place of the error box and the system sound.
#pragma once

#include "main_window.h"

#include "about_panel.h"
#include "adjust_panel.h"
#include "bodies.h"
#include "boundary.h"
#include "clickable_label.h"
#include "flat_button.h"
#include "gradient_label.h"
#include "link_label.h"
#include "picture_view.h"
#include "push_button.h"
#include "relative_weight_edit.h"
#include "services.h"
#include "shadow_label.h"
#include "weight_field.h"
#include "window_drag.h"

#include <QLabel>
#include <QTimer>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
// GoogleTest finds this overload through the argument's namespace, so it has to stand inside Qt's,
// whatever that is in the Qt build used.
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace plenora {

// What the widget tests see of the main window beyond its public surface:
// its controls by role, and the handlers a test calls without a click.
struct MainWindowTestAccess {
    // A reference, so this object must not outlive the window. Its methods are const but still
    // hand out controls that can be changed.
    MainWindow &w;

    BevelPanel *frame() const { return w.frame_; }
    PictureView *picture() const { return w.picture_; }
    GradientLabel *title() const { return w.title_; }
    BevelPanel *bottomBar() const { return w.bottomBar_; }
    QLabel *instructions() const { return w.instructions_; }
    FlatButton *adjustButton() const { return w.adjustButton_; }
    FlatButton *aboutButton() const { return w.aboutButton_; }
    PushButton *exitButton() const { return w.exitButton_; }
    // By tag, or by the body's key ("moon").
    WeightField *weightField(int tag) const { return w.weightField(tag); }
    // Gives nullptr for a key that no body has, so a misspelt name in a test leads to a null
    // field.
    WeightField *weightField(std::string_view key) const
    {
        for (const Body &body : Bodies)
            if (body.field == key)
                return w.weightField(body.tag);
        return nullptr;
    }
    const SettingsFile *settings() const { return w.settings_.get(); }
    Propagation &propagation() const { return w.propagation_; }

    // Asking for the panel can be what builds it: tests use it without opening it, although
    // start-up makes none. To learn whether one exists yet, use findChild().
    AdjustPanel *adjustPanel() const { return w.adjustPanel(); }
    QLabel *adjustPrompt() const { return w.adjustPanel()->prompt_; }
    RelativeWeightEdit *relativeField(int tag) const { return w.adjustPanel()->field(tag); }
    FlatButton *resetButton() const { return w.adjustPanel()->resetButton_; }
    PushButton *okButton() const { return w.adjustPanel()->okButton_; }
    void showAdjustPanel() const { w.adjustPanel()->open(); }

    AboutPanel *aboutPanel() const { return w.aboutPanel(); }
    PictureView *aboutPicture() const { return w.aboutPanel()->picture_; }
    ShadowLabel *freeware() const { return w.aboutPanel()->freeware_; }
    ClickableLabel *referenceLink() const { return w.aboutPanel()->referenceLink_; }
    ClickableLabel *credits() const { return w.aboutPanel()->credits_; }
    LinkLabel *makerLink() const { return w.aboutPanel()->makerLink_; }
    ClickableLabel *studio() const { return w.aboutPanel()->studio_; }
    ClickableLabel *copyright() const { return w.aboutPanel()->copyright_; }
    void toggleAboutPanel() const { w.aboutPanel()->toggle(); }

    bool isDragging() const { return w.drag_->isDragging(); }
    QPoint dragGrabbedAt() const { return w.drag_->grabbedAt_; }
    QRect dragOutlineRect() const { return w.drag_->outlineRect_; }
    DragOutline *dragOutline() const { return w.drag_->outline_.get(); }
};

// Tests look at windows they also hold as const.
inline MainWindowTestAccess ui(const MainWindow &window)
{
    // The cast is sound as long as the window itself wasn't created const; the fixture holds its
    // window as non-const.
    return {const_cast<MainWindow &>(window)};
}

} // namespace plenora

namespace plenora::testing {

// Takes over the error reports and two of the services for as long as it lives. The callbacks hold
// its address, so it must not be moved or copied while installed.
class Recorders {
public:
    Recorders()
    {
        previousReports_ = recordErrorReports([this](const QString &text, const QString &details) {
            errors << text;
            errorDetails << details;
        });
        // Starts from the services in force and replaces two, so the others keep working as
        // before.
        Services recording = services();
        recording.beep = [this] { ++beeps; };
        recording.openUrl = [this](const QUrl &url) { opened << url; };
        previous_ = setServices(std::move(recording));
    }
    ~Recorders()
    {
        // What was there before is put back in the reverse order of the installation, which lets
        // one recorder follow another from test to test.
        setServices(std::move(previous_));
        recordErrorReports(std::move(previousReports_));
    }

    QStringList errors;
    QStringList errorDetails; // beside each error, what its details say
    int beeps = 0;
    QList<QUrl> opened;

private:
    Services previous_;
    ErrorReportRecorder previousReports_;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() skips the test's body, so no test runs without a folder.
        ASSERT_TRUE(dir.isValid());
        // Installed before a window is built, so that errors reported during construction are
        // recorded too.
        recorders = std::make_unique<Recorders>();
    }
    void TearDown() override
    {
        // The window goes first: while it is being destroyed it can still report or beep, and the
        // callbacks need a living recorder.
        mainWindow.reset();
        recorders.reset();
    }

    // Builds the window; `open` opens the settings as start-up does.
    MainWindow &makeWindow(bool open = true) { return makeWindowAt(dir.filePath(QStringLiteral("Plenora.ini")), open); }
    // The same with the settings file elsewhere, as start-up may decide.
    MainWindow &makeWindowAt(const QString &settingsPath, bool open = true)
    {
        // A second call replaces the window, and the new one is fully built before the old one is
        // destroyed. References from an earlier call dangle afterwards.
        mainWindow = std::make_unique<MainWindow>(settingsPath);
        if (open)
            mainWindow->openSettings();
        return *mainWindow;
    }

    std::filesystem::path iniPath() const { return dir.filePath(QStringLiteral("Plenora.ini")).toStdString(); }
    // The temporary stream is closed at the end of the statement, so the text is on disk when this
    // returns. Existing content is replaced, and binary mode leaves line ends as given.
    void writeIni(const std::string &text) const { std::ofstream(iniPath(), std::ios::binary | std::ios::out) << text; }
    std::string readIni() const
    {
        // A missing file reads as an empty string, so tests that care about the difference check
        // for existence separately.
        std::ifstream in(iniPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    QStringList texts() const
    {
        // Tags run from 1 to 11, so the text of a tag is at index tag - 1; the window must have
        // been made already.
        QStringList out;
        for (int tag = 1; tag <= 11; ++tag)
            out << ui(*mainWindow).weightField(tag)->text();
        return out;
    }

    // Members are destroyed in reverse order, window, recorders, folder, which matches TearDown()
    // and keeps the folder until last.
    QTemporaryDir dir;
    std::unique_ptr<Recorders> recorders;
    std::unique_ptr<MainWindow> mainWindow;
};

} // namespace plenora::testing
