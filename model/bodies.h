// The eleven bodies: the one table every walk over the bodies iterates.
#pragma once

#include "translatable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace plenora {

// The bodies by name. A body's tag is its place in the table counted from 1,
// the number its weight field carries; 0 names no body. Unscoped, so a tag is
// also the plain int that the fields and the propagation speak.
enum BodyTag : int {
    SunTag = 1,
    MercuryTag,
    VenusTag,
    EarthTag,
    MoonTag,
    MarsTag,
    JupiterTag,
    SaturnTag,
    UranusTag,
    NeptuneTag,
    PlutoTag,
};

inline constexpr std::size_t BodyCount = 11;

// Where a body's row lies in every table kept by tag.
constexpr std::size_t indexOf(int tag)
{
    return static_cast<std::size_t>(tag - 1);
}

struct Body {
    BodyTag tag;
    std::string_view name;        // "Moon", translated by the user interface
    std::string_view field;       // weight field and settings key: "moon"
    std::string_view caption;     // adjust panel caption: "Moon:"
    std::string_view defaultText; // default relative weight, written with a point

    bool isEarth() const { return tag == EarthTag; }
    // Earth's relative weight is fixed and never stored.
    std::string_view key() const { return isEarth() ? std::string_view{} : field; }
};

inline constexpr std::string_view EarthRelativeWeight = "1.0";

inline constexpr std::array<Body, BodyCount> Bodies{{
    {.tag = SunTag,
     .name = translatable("Bodies", "Sun"),
     .field = "sun",
     .caption = translatable("Bodies", "Sun:"),
     .defaultText = "27.072"},
    {.tag = MercuryTag,
     .name = translatable("Bodies", "Mercury"),
     .field = "mercury",
     .caption = translatable("Bodies", "Mercury:"),
     .defaultText = "0.284"},
    {.tag = VenusTag,
     .name = translatable("Bodies", "Venus"),
     .field = "venus",
     .caption = translatable("Bodies", "Venus:"),
     .defaultText = "0.907"},
    {.tag = EarthTag,
     .name = translatable("Bodies", "Earth"),
     .field = "earth",
     .caption = translatable("Bodies", "Earth:"),
     .defaultText = "1.0"},
    {.tag = MoonTag,
     .name = translatable("Bodies", "Moon"),
     .field = "moon",
     .caption = translatable("Bodies", "Moon:"),
     .defaultText = "0.166"},
    {.tag = MarsTag,
     .name = translatable("Bodies", "Mars"),
     .field = "mars",
     .caption = translatable("Bodies", "Mars:"),
     .defaultText = "0.38"},
    {.tag = JupiterTag,
     .name = translatable("Bodies", "Jupiter"),
     .field = "jupiter",
     .caption = translatable("Bodies", "Jupiter:"),
     .defaultText = "2.34"},
    {.tag = SaturnTag,
     .name = translatable("Bodies", "Saturn"),
     .field = "saturn",
     .caption = translatable("Bodies", "Saturn:"),
     .defaultText = "0.925"},
    {.tag = UranusTag,
     .name = translatable("Bodies", "Uranus"),
     .field = "uranus",
     .caption = translatable("Bodies", "Uranus:"),
     .defaultText = "0.795"},
    {.tag = NeptuneTag,
     .name = translatable("Bodies", "Neptune"),
     .field = "neptune",
     .caption = translatable("Bodies", "Neptune:"),
     .defaultText = "1.125"},
    {.tag = PlutoTag,
     .name = translatable("Bodies", "Pluto"),
     .field = "pluto",
     .caption = translatable("Bodies", "Pluto:"),
     .defaultText = "0.041"},
}};

// Tags run 1..11 in table order, so indexOf finds every body's row.
static_assert([] {
    for (std::size_t i = 0; i < Bodies.size(); ++i)
        if (indexOf(Bodies.at(i).tag) != i)
            return false;
    return true;
}());

constexpr const Body &bodyByTag(int tag)
{
    return Bodies.at(indexOf(tag));
}

// The one section that holds every relative weight.
inline constexpr std::string_view SettingsSection = "RelativeWeights";

} // namespace plenora
