// The about panel: the credits picture, "Freeware", and the maker's link.
// A click on the picture or on "Freeware" hides it.
#pragma once

#include "bevel_panel.h"

namespace plenora {

class ClickableLabel;
class LinkLabel;
class PictureView;
class ShadowLabel;

class AboutPanel : public BevelPanel {
    Q_OBJECT

public:
    explicit AboutPanel(QWidget *parent = nullptr);

    // Shows the panel when hidden, hides it when shown.
    void toggle();
    // What Tab reaches in the panel while it shows: the maker's link.
    QWidget *tabStop() const;

    // Where the picture's face ends, in the panel: its shaded border follows.
    static constexpr int FaceRight = 300;

private:
    friend struct MainWindowTestAccess;

    void loadPicture();
    void openHomePage();

    PictureView *picture_ = nullptr;
    ShadowLabel *freeware_ = nullptr;
    ClickableLabel *referenceLink_ = nullptr;
    ClickableLabel *credits_ = nullptr;
    LinkLabel *makerLink_ = nullptr;
    ClickableLabel *studio_ = nullptr;
    ClickableLabel *copyright_ = nullptr;
};

} // namespace plenora
