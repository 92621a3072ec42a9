/*
 * Turns the page's actions into calls on the propagation, the number routines and the settings
 * file, and hands back plain results. What is thrown inside the guarded calls comes back as a
 * Failure value, not as an exception. The settings text lives in browserfiles under SettingsPath,
 * so saving, opening and reading the relative weights all meet there.
 */
#include "page_model.h"

#include "platform/browser_files.h"

#include "bodies.h"
#include "errors.h"
#include "extended.h"
#include "numbers.h"

#include <exception>

namespace plenora::page {

namespace {

// Rethrows the stored exception to sort it by type. An Exception keeps its separate parts, a
// std::exception gives only its message, and anything else passes on to the caller.
Failure failureOf(const std::exception_ptr &thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const Exception &e) {
        Failure failure{e.message(), e.details(), e.text() ? e.text() : "", e.argument(), {}, {}, {}};
        if (e.detailsText()) {
            failure.detailsText = e.detailsText();
            failure.detailsFirst = e.detailsArguments().first;
            failure.detailsSecond = e.detailsArguments().second;
        }
        return failure;
    } catch (const std::exception &e) {
        return {e.what(), {}, {}, {}, {}, {}, {}};
    }
}

// The weight field's step: 0.1 as the desktop's long double holds it.
const long double Increment = extended::rounded(0.1L);

} // namespace

PageModel::PageModel(char separator) : separator_(separator), settings_(SettingsPath), propagation_(separator)
{
    propagation_.setSettings(&settings_);
}

Outcome PageModel::changed(int tag, const std::string &text, const std::string &earthText) const
{
    const Pass pass = propagation_.fieldChanged(tag, text, earthText);
    Outcome outcome;
    for (const Pass::Shown &shown : pass.shown)
        outcome.shown.push_back({shown.tag, shown.text});
    // A failure does not discard the texts gathered before it; the outcome can carry both.
    if (pass.failure)
        outcome.failure = failureOf(pass.failure);
    return outcome;
}

Stepped PageModel::stepped(const std::string &text, int direction) const
{
    try {
        // Only a direction above zero steps up: 1 adds 0.1, while 0 or -1 subtracts it.
        const long double step = direction > 0 ? Increment : -Increment;
        return {formatWeight(extended::add(valueOf(text, separator_), step), separator_), std::nullopt};
    } catch (...) {
        return {text, failureOf(std::current_exception())};
    }
}

std::array<std::string, BodyCount> PageModel::relativeWeights() const
{
    return relativeWeightTexts(&settings_);
}

std::optional<Failure> PageModel::save(const std::array<std::string, BodyCount> &texts)
{
    SettingsFile::Values values;
    for (const Body &body : Bodies)
        if (!body.isEarth())
            values.emplace_back(body.key(), texts.at(indexOf(body.tag)));
    try {
        settings_.write(SettingsSection, values);
    } catch (...) {
        return failureOf(std::current_exception());
    }
    return std::nullopt;
}

std::optional<std::string> PageModel::settingsText() const
{
    return browserfiles::text(SettingsPath);
}

void PageModel::setSettingsText(std::optional<std::string> text)
{
    browserfiles::setText(SettingsPath, std::move(text));
}

std::optional<Failure> PageModel::open(const std::string &text)
{
    const std::optional<std::string> before = settingsText();
    setSettingsText(text);
    try {
        // The new text must already be in place, since the weights are read through settings_. The
        // parsed values are dropped; only a throw matters.
        for (const std::string &weight : relativeWeights())
            relativeWeightValue(weight, separator_);
    } catch (...) {
        // Puts back the earlier state, including nullopt when there was no text.
        setSettingsText(before);
        return failureOf(std::current_exception());
    }
    return std::nullopt;
}

} // namespace plenora::page
