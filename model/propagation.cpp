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
    const std::string text = settings_ ? settings_->read(SettingsSection, body.key(), body.defaultText)
                                       : std::string(body.defaultText);
    return strToFloat(text, separator_);
}

void Propagation::bodyChange(int tag)
{
    if (!Armed)
        return;
    if (fields_.text(tag).empty())
        return;
    SourceTag = tag;
    OnExit clear{[this] { SourceTag = 0; }};
    const long double r = relativeWeight(tag);
    const long double w = fields_.value(tag);
    if (r == 0) {
        if (w == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const long double earth = w / r;
    if (!std::isfinite(earth))
        throw EOverflow();
    fields_.setValue(EarthTag, earth);
}

void Propagation::earthChange()
{
    if (!Armed)
        return;
    if (fields_.text(EarthTag).empty())
        return;
    weightChange();
}

void Propagation::weightChange()
{
    if (!Armed)
        return;
    Armed = false;
    OnExit rearm{[this] {
        SourceTag = 0;
        Armed = true;
    }};
    // Held as a double for the whole pass: the shown, rounded Earth weight.
    const long double shown = fields_.value(EarthTag);
    if (std::fabs(shown) > std::numeric_limits<double>::max())
        throw EOverflow();
    const double e = static_cast<double>(shown);
    for (const Body &body : Bodies) {
        if (body.isEarth() || body.tag == SourceTag)
            continue;
        const long double product = static_cast<long double>(e) * relativeWeight(body.tag);
        if (!std::isfinite(product))
            throw EOverflow();
        fields_.setValue(body.tag, product);
    }
}

} // namespace plenora
