// The eleven bodies: the one table every walk over the bodies iterates.
#pragma once

#include <array>
#include <string_view>

namespace plenora {

struct Body {
    int tag;                      // 1..11, the weight field's Tag
    std::string_view name;        // "Moon"
    std::string_view field;       // weight field and settings key: "moon"
    std::string_view caption;     // adjust panel caption: "Moon:"
    std::string_view defaultText; // default relative weight, written with a point

    bool isEarth() const { return tag == 4; }
    // Earth's relative weight is fixed and never stored.
    std::string_view key() const { return isEarth() ? std::string_view{} : field; }
};

inline constexpr int EarthTag = 4;
inline constexpr std::string_view EarthRelativeWeight = "1.0";

inline constexpr std::array<Body, 11> Bodies{{
    {1, "Sun", "sun", "Sun:", "27.072"},
    {2, "Mercury", "mercury", "Mercury:", "0.284"},
    {3, "Venus", "venus", "Venus:", "0.907"},
    {4, "Earth", "earth", "Earth:", "1.0"},
    {5, "Moon", "moon", "Moon:", "0.166"},
    {6, "Mars", "mars", "Mars:", "0.38"},
    {7, "Jupiter", "jupiter", "Jupiter:", "2.34"},
    {8, "Saturn", "saturn", "Saturn:", "0.925"},
    {9, "Uranus", "uranus", "Uranus:", "0.795"},
    {10, "Neptune", "neptune", "Neptune:", "1.125"},
    {11, "Pluto", "pluto", "Pluto:", "0.041"},
}};

// Tags run 1..11 in table order.
constexpr const Body &bodyByTag(int tag)
{
    return Bodies.at(static_cast<std::size_t>(tag - 1));
}

// The one section that holds every relative weight.
inline constexpr std::string_view SettingsSection = "RelativeWeights";
inline constexpr std::string_view SettingsFileName = "Plenora.ini";

} // namespace plenora
