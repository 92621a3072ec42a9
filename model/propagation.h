// Carries a changed weight to every other body, through Earth.
#pragma once

#include "settings_file.h"

#include <string>

namespace plenora {

// What a pass needs of the eleven weight fields, addressed by tag.
class WeightFields {
public:
    virtual ~WeightFields() = default;
    virtual std::string text(int tag) const = 0;
    virtual long double value(int tag) const = 0;
    // Formats the value; when the text changes the field's change handler
    // runs before this returns.
    virtual void setValue(int tag, long double value) = 0;
};

// A changed weight field recomputes Earth's weight from it, and Earth's
// change recomputes every other body from Earth. The nested second pass runs
// inside the first (a field's setter calls its change hook directly), so a
// failure unwinds through both and each restores its guard on the way out.
class Propagation {
public:
    Propagation(WeightFields &fields, char separator) : fields_(fields), separator_(separator) {}

    void setSettings(const SettingsFile *settings) { settings_ = settings; }

    // The change hook of every weight field: Earth's recomputes the others,
    // any other body's recomputes Earth.
    void fieldChanged(int tag);
    // Recomputes Earth's weight from this body's (not Earth).
    void recomputeEarthFrom(int tag);
    // Recomputes every body's weight from Earth's, skipping the body that
    // started the running pass.
    void recomputeFromEarth();

    // Whether a change of a weight field may start a pass: false until
    // start-up has filled the fields, and while a pass from Earth runs.
    bool isArmed() const { return armed_; }
    void setArmed(bool armed) { armed_ = armed; }
    // The body whose field started the running pass; 0 for none.
    int sourceTag() const { return sourceTag_; }

private:
    void earthChanged();
    long double relativeWeight(int tag) const;

    WeightFields &fields_;
    char separator_;
    const SettingsFile *settings_ = nullptr;
    bool armed_ = false;
    int sourceTag_ = 0;
};

} // namespace plenora
