#include "propagation.h"

#include "bodies.h"
#include "errors.h"
#include "extended.h"
#include "numbers.h"

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace plenora {

namespace {

// The ten stored relative weights' keys and defaults, in table order.
constexpr auto StoredKeys = [] {
    std::array<SettingsFile::Key, BodyCount - 1> keys{};
    std::size_t i = 0;
    for (const Body &body : Bodies)
        if (body.tag != EarthTag)
            keys.at(i++) = {body.field, body.defaultText};
    return keys;
}();

} // namespace

RelativeWeightTexts relativeWeightTexts(const SettingsFile *settings)
{
    std::vector<std::string> stored;
    if (settings)
        stored = settings->read(SettingsSection, StoredKeys);
    else
        for (const SettingsFile::Key &key : StoredKeys)
            stored.emplace_back(key.def);
    RelativeWeightTexts texts;
    auto next = stored.begin();
    for (const Body &body : Bodies)
        texts.at(indexOf(body.tag)) = body.isEarth() ? std::string(EarthRelativeWeight) : std::move(*next++);
    return texts;
}

Pass Propagation::fieldChanged(int tag, const std::string &text, const std::string &earthText) const
{
    Pass pass;
    if (text.empty())
        return pass;
    try {
        // One look at the settings file for the whole pass, so a value saved
        // a moment ago takes effect and every body follows the same saved state.
        const RelativeWeightTexts weights = relativeWeightTexts(settings_);
        if (tag == EarthTag) {
            followEarth(EarthTag, text, weights, pass);
            return pass;
        }
        std::string earth = formatWeight(earthWeightFrom(tag, text, weights), separator_);
        // The others follow only when Earth's shown text changes.
        if (earth == earthText)
            return pass;
        pass.shown.push_back({EarthTag, std::move(earth)});
        followEarth(tag, pass.shown.back().text, weights, pass);
    } catch (...) {
        pass.failure = std::current_exception();
    }
    return pass;
}

// The body's weight divided by its relative weight.
long double Propagation::earthWeightFrom(int tag, const std::string &text, const RelativeWeightTexts &weights) const
{
    const long double r = relativeWeight(tag, weights);
    const long double w = valueOf(text, separator_);
    if (r == 0) {
        if (w == 0)
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    const long double earth = extended::divide(w, r);
    if (!std::isfinite(earth))
        throw OverflowError();
    return earth;
}

// Every body but Earth and the one the user changed (source), in table
// order, from Earth's weight as shown. A failure ends the list there.
void Propagation::followEarth(int source, const std::string &earthText, const RelativeWeightTexts &weights,
                              Pass &pass) const
{
    // Every body follows the Earth weight the user sees (rounded to one
    // decimal), not the unrounded quotient. It is held as a double, as the
    // program always has: the products, and so the last shown digit of a
    // product that lies on a rounding edge, stay the ones users know.
    const long double shown = valueOf(earthText, separator_);
    if (std::fabs(shown) > std::numeric_limits<double>::max())
        throw OverflowError();
    const double earth = static_cast<double>(shown);
    for (const Body &body : Bodies) {
        if (body.isEarth() || body.tag == source)
            continue;
        const long double product =
            extended::multiply(static_cast<long double>(earth), relativeWeight(body.tag, weights));
        if (!std::isfinite(product))
            throw OverflowError();
        pass.shown.push_back({body.tag, formatWeight(product, separator_)});
    }
}

long double Propagation::relativeWeight(int tag, const RelativeWeightTexts &weights) const
{
    return relativeWeightValue(weights.at(indexOf(tag)), separator_);
}

} // namespace plenora
