#include "propagation.h"

#include "bodies.h"
#include "errors.h"
#include "numbers.h"

#include <cmath>
#include <limits>

namespace plenora {

void Propagation::fieldChanged(int tag)
{
    if (!armed_ || fields_.text(tag).empty())
        return;
    if (tag == EarthTag) {
        followEarth(EarthTag);
        return;
    }
    const long double earth = earthWeightFrom(tag);
    // The others follow only when Earth's shown text changes.
    if (fields_.showWeight(EarthTag, earth))
        followEarth(tag);
}

// The body's weight divided by its relative weight.
long double Propagation::earthWeightFrom(int tag) const
{
    const long double r = relativeWeight(tag);
    const long double w = fields_.value(tag);
    if (r == 0) {
        if (w == 0)
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    const long double earth = w / r;
    if (!std::isfinite(earth))
        throw OverflowError();
    return earth;
}

// Every body but Earth and the one the user changed (source), in table
// order, from Earth's weight as shown. A failure part-way leaves the fields
// already shown as they are.
void Propagation::followEarth(int source)
{
    // Every body follows the Earth weight the user sees (rounded to one
    // decimal), not the unrounded quotient. It is held as a double, as the
    // program always has: the products, and so the last shown digit of a
    // product that lies on a rounding edge, stay the ones users know.
    const long double shown = fields_.value(EarthTag);
    if (std::fabs(shown) > std::numeric_limits<double>::max())
        throw OverflowError();
    const double earth = static_cast<double>(shown);
    for (const Body &body : Bodies) {
        if (body.isEarth() || body.tag == source)
            continue;
        const long double product = static_cast<long double>(earth) * relativeWeight(body.tag);
        if (!std::isfinite(product))
            throw OverflowError();
        fields_.showWeight(body.tag, product);
    }
}

long double Propagation::relativeWeight(int tag) const
{
    const Body &body = bodyByTag(tag);
    // Read afresh every time: a value saved a moment ago must take effect.
    const std::string text =
        settings_ ? settings_->read(SettingsSection, body.key(), body.defaultText) : std::string(body.defaultText);
    return relativeWeightValue(text, separator_);
}

} // namespace plenora
