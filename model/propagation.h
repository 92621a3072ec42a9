// Carries a changed weight to every other body, through Earth.
#pragma once

#include "bodies.h"
#include "settings_file.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

namespace plenora {

// Every body's relative-weight text by tag, Earth's among them.
using RelativeWeightTexts = std::array<std::string, BodyCount>;

// Each body's saved relative weight, or its default, from one look at the
// settings file (the defaults alone without one); Earth's is fixed.
RelativeWeightTexts relativeWeightTexts(const SettingsFile *settings);

// What one pass shows: the new texts in the order computed, and why it
// stopped when it stopped part-way. The texts computed before a failure are
// shown all the same: a failure leaves the fields already shown as they are.
struct Pass {
    struct Shown {
        int tag;
        std::string text;
    };
    std::vector<Shown> shown;
    std::exception_ptr failure;
};

// A changed weight field recomputes Earth's weight from it, and a changed
// Earth weight recomputes every other body from Earth. The whole pass is
// fieldChanged(), read top-down; it keeps no state and shows nothing itself.
class Propagation {
public:
    explicit Propagation(char separator) : separator_(separator) {}

    void setSettings(const SettingsFile *settings) { settings_ = settings; }

    // The pass for a change of the body's field by the user: `text` is what
    // that field now shows, `earthText` what Earth's shows. Bodies whose text
    // is unchanged are listed too; showing them again changes nothing.
    Pass fieldChanged(int tag, const std::string &text, const std::string &earthText) const;

private:
    long double earthWeightFrom(int tag, const std::string &text, const RelativeWeightTexts &weights) const;
    void followEarth(int source, const std::string &earthText, const RelativeWeightTexts &weights, Pass &pass) const;
    long double relativeWeight(int tag, const RelativeWeightTexts &weights) const;

    char separator_;
    const SettingsFile *settings_ = nullptr;
};

} // namespace plenora
