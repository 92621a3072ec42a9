#include "propagation.h"

#include "bodies.h"
#include "errors.h"
#include "numbers.h"

#include <cmath>
#include <limits>

namespace plenora {

namespace {

// Restores the guard however a pass ends.
template <class F>
struct OnExit {
    F f;
    ~OnExit() { f(); }
};
template <class F>
OnExit(F) -> OnExit<F>;

} // namespace

long double Propagation::relativeWeight(int tag) const
{
    const Body &body = bodyByTag(tag);
    // Read afresh every time: a value saved a moment ago must take effect.
    const std::string text =
        settings_ ? settings_->read(SettingsSection, body.key(), body.defaultText) : std::string(body.defaultText);
    return relativeWeightValue(text, separator_);
}

void Propagation::fieldChanged(int tag)
{
    if (bodyByTag(tag).isEarth())
        earthChanged();
    else
        recomputeEarthFrom(tag);
}

void Propagation::recomputeEarthFrom(int tag)
{
    if (!armed_)
        return;
    if (fields_.text(tag).empty())
        return;
    sourceTag_ = tag;
    OnExit clear{[this] { sourceTag_ = 0; }};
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
    fields_.setValue(EarthTag, earth);
}

void Propagation::earthChanged()
{
    if (!armed_)
        return;
    if (fields_.text(EarthTag).empty())
        return;
    recomputeFromEarth();
}

void Propagation::recomputeFromEarth()
{
    if (!armed_)
        return;
    armed_ = false;
    OnExit rearm{[this] {
        sourceTag_ = 0;
        armed_ = true;
    }};
    // Held as a double for the whole pass: the shown, rounded Earth weight.
    const long double shown = fields_.value(EarthTag);
    if (std::fabs(shown) > std::numeric_limits<double>::max())
        throw OverflowError();
    const double e = static_cast<double>(shown);
    for (const Body &body : Bodies) {
        if (body.isEarth() || body.tag == sourceTag_)
            continue;
        const long double product = static_cast<long double>(e) * relativeWeight(body.tag);
        if (!std::isfinite(product))
            throw OverflowError();
        fields_.setValue(body.tag, product);
    }
}

} // namespace plenora
