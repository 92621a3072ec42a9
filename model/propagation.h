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

class Propagation {
public:
    Propagation(WeightFields &fields, char separator) : fields_(fields), separator_(separator) {}

    void setSettings(const IniFile *settings) { settings_ = settings; }

    // The body half-pass, for any body but Earth.
    void bodyChange(int tag);
    // The change handler of the Earth field.
    void earthChange();
    // The Earth half-pass.
    void weightChange();

    // True when a change of a weight field may start a pass.
    bool Armed = false;
    // The body whose field started the running body half-pass; 0 for none.
    int SourceTag = 0;

private:
    long double relativeWeight(int tag) const;

    WeightFields &fields_;
    char separator_;
    const IniFile *settings_ = nullptr;
};

} // namespace plenora
