// The adjust panel: shows, edits, resets and saves the relative weights, one
// for each body, Earth's fixed at 1.
#pragma once

#include "bevel_panel.h"
#include "bodies.h"
#include "propagation.h"

#include <QRect>

#include <utility>
#include <vector>

class QLabel;

namespace plenora {

class Announcer;
class FlatButton;
class PushButton;
class RelativeWeightEdit;
class SettingsFile;

class AdjustPanel : public BevelPanel {
    Q_OBJECT

public:
    explicit AdjustPanel(QWidget *parent = nullptr);

    // The file that save() writes.
    void setSettings(const SettingsFile *settings) { settings_ = settings; }
    // Each field shows its body's text.
    void fill(const RelativeWeightTexts &texts);
    // Shows the panel with the focus in its first field.
    void open();
    // Each field shows its body's default again; nothing is saved.
    void reset();
    // Saves the ten relative weights as one change and hides the panel; when
    // the write fails, nothing is saved and the panel stays.
    void save();

    // Its fields, then OK, come after `previous` in the window's tab order.
    void orderTabsAfter(QWidget *previous);
    void bindShortcuts();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend struct MainWindowTestAccess;

    // Puts a child at its left-to-right place; right to left the panel
    // mirrors it, so each caption stands right of its field.
    void place(QWidget *child, const QRect &leftToRight);

    RelativeWeightEdit *field(int tag) const { return fields_.at(indexOf(tag)); }

    const SettingsFile *settings_ = nullptr;
    QLabel *prompt_ = nullptr;
    // By tag.
    std::array<RelativeWeightEdit *, BodyCount> fields_{};
    FlatButton *resetButton_ = nullptr;
    PushButton *okButton_ = nullptr;
    Announcer *announcer_ = nullptr;
    // Each child with its left-to-right place, for a right-to-left panel.
    std::vector<std::pair<QWidget *, QRect>> places_;
};

} // namespace plenora
