// What the page asks of the model: the passes, the steps, the relative
// weights and the settings file's text. The browser build exports it to the
// page (bindings.cpp); the native reference tool prints the desktop's texts
// through the same calls, so the two can be compared.
#pragma once

#include "propagation.h"
#include "settings_file.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plenora::page {

// A failure as the error report shows it: the English message and details,
// and the parts they were made from, so the page can word them in the
// user's language.
struct Failure {
    std::string message;
    std::string details;
    std::string text; // the English text with %1, or empty for a message given whole
    std::string argument;
    std::string detailsText; // with %1 and %2, or empty
    std::string detailsFirst;
    std::string detailsSecond;
};

struct Shown {
    int tag;
    std::string text;
};

struct Outcome {
    std::vector<Shown> shown;
    std::optional<Failure> failure;
};

struct Stepped {
    std::string text; // the field's new text (unchanged after a failure)
    std::optional<Failure> failure;
};

class PageModel {
public:
    // The settings file's name as the page shows it in a failed save's report.
    static constexpr const char *SettingsPath = "Plenora.ini";

    explicit PageModel(char separator);

    // A weight field the user changed: the texts every other field shows.
    Outcome changed(int tag, const std::string &text, const std::string &earthText) const;
    // One step of a field by the increment, as the spin button and Up/Down make it.
    Stepped stepped(const std::string &text, int direction) const;

    // Every body's relative-weight text by tag, as the adjust panel shows it.
    std::array<std::string, BodyCount> relativeWeights() const;
    // The ten values of the adjust panel's OK, by tag (Earth's is skipped).
    std::optional<Failure> save(const std::array<std::string, BodyCount> &texts);

    // The settings file's text; nullopt before any save or open.
    std::optional<std::string> settingsText() const;
    void setSettingsText(std::optional<std::string> text);
    // A settings file the user opens: taken only when every relative weight
    // it holds reads as a number, else the first one's failure, and the
    // current text stays.
    std::optional<Failure> open(const std::string &text);

private:
    char separator_;
    SettingsFile settings_;
    Propagation propagation_;
};

} // namespace plenora::page
