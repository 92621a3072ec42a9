// What one change of a weight costs, for bench/keystroke.py to count under
// callgrind: the program repeats one step, and only the calls of
// measuredStep are counted. The steps:
//
//   plenora      a key typed into the Moon field of the window, until the ten
//                other fields are repainted (a digit and Backspace in turn)
//   line-edits   the same key in the comparison: eleven plain QLineEdits at
//                the window's places, where editing one sets the other ten
//   change       a pass of the model, the settings file unchanged
//   after-ok     the first pass after OK has saved the ten relative weights
//
// usage: keystroke MODE STEPS
#include "bodies.h"
#include "field_boxes.h"
#include "look.h"
#include "main_window.h"
#include "propagation.h"
#include "settings_file.h"
#include "weight_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace {

using namespace plenora;

// Counted by callgrind (--toggle-collect); kept out of line so it is a
// function of its own there.
[[gnu::noinline]] void measuredStep(const std::function<void()> &step)
{
    step();
}

// A settings file as a save leaves it, with other programs' settings before
// ours up to 1 KB in all.
void writeSettings(const std::filesystem::path &path)
{
    std::string text = "[Other program]\n";
    while (text.size() < 800)
        text += "key" + std::to_string(text.size()) + "=a value of some length\n";
    SettingsFile::Values values;
    for (const Body &body : Bodies)
        if (!body.isEarth())
            values.emplace_back(std::string(body.key()), std::string(body.defaultText));
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    SettingsFile(path).write(SettingsSection, values);
}

// The comparison: eleven line edits where editing one sets the other ten
// through Earth, with the same relative weights.
class LineEdits : public QWidget {
public:
    LineEdits() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setFixedSize(507, 438);
        for (const FieldBox &box : FieldBoxes) {
            const std::size_t i = indexOf(box.tag);
            edits_[i] = new QLineEdit(this);
            edits_[i]->setGeometry(box.left, box.top, box.width, FieldHeight);
            relative_[i] = std::stod(std::string(Bodies[i].defaultText));
            connect(edits_[i], &QLineEdit::textEdited, this, [this, i](const QString &text) { follow(i, text); });
        }
    }

    QLineEdit *edit(int tag) const { return edits_[indexOf(tag)]; }

private:
    void follow(std::size_t from, const QString &text)
    {
        const double earth = text.toDouble() / relative_[from];
        for (std::size_t i = 0; i < edits_.size(); ++i)
            if (i != from)
                edits_[i]->setText(QString::number(earth * relative_[i], 'f', 3));
    }

    std::array<QLineEdit *, BodyCount> edits_{};
    std::array<double, BodyCount> relative_{};
};

// Types into field: a digit and Backspace in turn, so every key changes the
// text, each until the window is repainted.
std::function<void()> typing(QWidget *field)
{
    field->setFocus();
    auto type = std::make_shared<bool>(true);
    return [field, type] {
        QTest::keyClick(field, *type ? Qt::Key_7 : Qt::Key_Backspace);
        *type = !*type;
        QApplication::processEvents();
    };
}

int run(const std::string &mode, int steps, const QTemporaryDir &dir)
{
    const std::filesystem::path path = dir.filePath(QStringLiteral("Plenora.ini")).toStdString();
    writeSettings(path);
    // Until the file's last change is old enough every read looks at it
    // again; a user types long after it.
    if (mode != "after-ok")
        std::this_thread::sleep_for(SettingsFile::SettledAfter + std::chrono::milliseconds(100));
    std::unique_ptr<QWidget> window;
    std::function<void()> step;
    SettingsFile settings(path);
    Propagation pass('.');
    pass.setSettings(&settings);
    int weight = 100;
    const auto change = [&] { pass.fieldChanged(MoonTag, std::to_string(weight++), "0.0"); };
    if (mode == "plenora") {
        auto main = std::make_unique<MainWindow>(QString::fromStdString(path.string()));
        main->openSettings();
        main->showFirst();
        QApplication::processEvents();
        auto *moon = main->findChild<WeightField *>(QStringLiteral("moon"));
        moon->setText(QStringLiteral("100"));
        step = typing(moon);
        window = std::move(main);
    } else if (mode == "line-edits") {
        auto edits = std::make_unique<LineEdits>();
        edits->show();
        QApplication::processEvents();
        edits->edit(MoonTag)->setText(QStringLiteral("100"));
        step = typing(edits->edit(MoonTag));
        window = std::move(edits);
    } else if (mode == "change") {
        step = change;
    } else if (mode == "after-ok") {
        SettingsFile::Values values;
        for (const Body &body : Bodies)
            if (!body.isEarth())
                values.emplace_back(std::string(body.key()), std::string(body.defaultText));
        // The save itself is not counted: only the pass after it.
        for (int i = 0; i < steps + 2; ++i) {
            settings.write(SettingsSection, values);
            if (i < 2)
                change();
            else
                measuredStep(change);
        }
        return 0;
    } else {
        std::fprintf(stderr, "keystroke: no mode '%s'\n", mode.c_str());
        return 64;
    }
    // The first steps fill caches (glyphs, the settings read) that every
    // later step finds.
    for (int i = 0; i < 2; ++i)
        step();
    for (int i = 0; i < steps; ++i)
        measuredStep(step);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: keystroke plenora|line-edits|change|after-ok STEPS\n");
        return 64;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    plenora::applyLook(app);
    const QTemporaryDir dir;
    return run(argv[1], std::atoi(argv[2]), dir);
}
