// Carries a changed weight to every other body, through Earth.
#pragma once

#include "bodies.h"
#include "settings_file.h"

#include <array>
#include <string>

namespace plenora {

// Every body's relative-weight text by tag, Earth's among them.
using RelativeWeightTexts = std::array<std::string, BodyCount>;

// Each body's saved relative weight, or its default, from one look at the
// settings file (the defaults alone without one); Earth's is fixed.
RelativeWeightTexts relativeWeightTexts(const SettingsFile *settings);

// What a pass needs of the eleven weight fields, addressed by tag.
class WeightFields {
public:
    virtual ~WeightFields() = default;
    virtual std::string text(int tag) const = 0;
    virtual long double value(int tag) const = 0;
    // Formats the value and shows it when that text differs from the shown
    // one; says whether it did. Never calls back into the pass.
    virtual bool showWeight(int tag, long double value) = 0;
};

// A changed weight field recomputes Earth's weight from it, and a changed
// Earth weight recomputes every other body from Earth. The whole pass is
// fieldChanged(), read top-down; it keeps no state, so a failure anywhere
// in it leaves nothing behind but the fields already shown.
class Propagation {
public:
    Propagation(WeightFields &fields, char separator) : fields_(fields), separator_(separator) {}

    void setSettings(const SettingsFile *settings) { settings_ = settings; }

    // The change hook of every weight field, run once for each change of
    // its text by the user.
    void fieldChanged(int tag);

    // Whether a change of a weight field may start a pass: false until
    // start-up has opened the settings.
    bool isArmed() const { return armed_; }
    void setArmed(bool armed) { armed_ = armed; }

private:
    long double earthWeightFrom(int tag, const RelativeWeightTexts &weights) const;
    void followEarth(int source, const RelativeWeightTexts &weights);
    long double relativeWeight(int tag, const RelativeWeightTexts &weights) const;

    WeightFields &fields_;
    char separator_;
    const SettingsFile *settings_ = nullptr;
    bool armed_ = false;
};

} // namespace plenora
