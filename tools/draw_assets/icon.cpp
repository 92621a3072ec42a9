// The program icon: a globe on a diagonally split background inside a red
// frame, in the 16 colours of the classic VGA palette.
#include "paint_util.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace assets {
namespace {

// Draws the globe icon as 16-colour indexed images and packs them into a Windows icon file. The 32
// px icon takes its coastlines from a hand-made bitmap. At other sizes each globe sample is turned
// back into a longitude and latitude and tested against polygon outlines. Both routes write
// indices into one shared colour table, and both use the same light direction and the same order
// of regions: frame, background, black rim, globe. The icon writer takes the 32 px image as raw
// pixels and the other sizes as finished PNG bytes, so those must be encoded before it is called.
enum Vga : uint {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};

// Entry i is the colour of enumerator i, because the drawing code stores enumerators directly as
// pixel values. Reordering one without the other recolours the icon. From here on a plain Vga
// means this array, which hides the enum's name.
constexpr std::array<QRgb, 16> Vga{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

constexpr int IconSize = 32;
// The centre lies on the corner between pixels 15 and 16, so tests at pixel centres (x + 0.5) come
// out symmetrical on both sides.
constexpr double Centre = 16.0;
// The disc reaches from 16 - 12 = 4 to 16 + 12 = 28, so it covers pixels 4 to 27, the 24 columns
// and rows of Land.
constexpr double Radius = 12.0;

// The Atlantic side of the Earth: the Americas, Europe and Africa, one
// character a pixel over the globe's 24 x 24 square ('#' is land).
constexpr int GlobeLeft = 4;
constexpr std::array<const char *, 24> Land{{
    "........................", "..........###...........", "....#####.###...##......", "...########.....####....",
    "..##########...######...", "..#########....#####....", "...########.....###.....", "....######.....#######..",
    ".....####.....#########.", "......###.....#########.", ".......##.....#########.", "........##.....########.",
    "........####....######..", "........######...#####..", ".........######..####...", ".........#####....###...",
    "..........####....##....", "..........###...........", "..........##............", "..........##............",
    "..........#.............", "........................", "........................", "........................",
}};

// Tests the pixel's centre, not its corner. Pixel (4, 15) is 11.5 across and 0.5 up from the
// centre, about 11.51 away, so it is in; (3, 15) is 12.5 across and out. Nothing outside 4 to 27
// passes, which is what keeps the lookups in Land within bounds.
bool inGlobe(int x, int y)
{
    return std::hypot(x + 0.5 - Centre, y + 0.5 - Centre) < Radius;
}

// Call it only for pixels that pass inGlobe, since Land is indexed without a check.
uint globePixel(int x, int y)
{
    const double nx = (x + 0.5 - Centre) / Radius;
    const double ny = (y + 0.5 - Centre) / Radius;
    // Height of the sphere's surface above this point of the disc, which makes (nx, ny, nz) the
    // unit normal there. The max keeps the root defined if rounding takes the sum past 1.
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    // Light from the upper left, as on the main picture: the lower right limb is in shade.
    const double lit = (-0.55 * nx - 0.6 * ny + 0.58 * nz) / std::sqrt(0.55 * 0.55 + 0.6 * 0.6 + 0.58 * 0.58);
    const bool land = Land[static_cast<std::size_t>(y - GlobeLeft)][x - GlobeLeft] == '#';
    // Two tones, split where the cosine to the light is 0.15. Pixel (16, 16) gets about 0.53 and
    // is sea, so it is Blue; pixel (23, 23) gets about -0.45 and is sea too, so it is Navy.
    if (land)
        return lit > 0.15 ? Olive : Green;
    return lit > 0.15 ? Blue : Navy;
}

// ---- the other sizes ---------------------------------------------------------
// A bitmap like Land only works at one size, so the other sizes trace the
// coastlines from rough outlines in degrees of longitude and latitude.

struct LonLat {
    // Degrees, with east and north positive, so the Americas have negative longitudes.
    double lon, lat;
};

// The last point is not repeated, because inside() joins it back to the first. Longitudes must
// stay within -180 to 180 and an outline must not cross that seam, as the test treats them as flat
// coordinates.
constexpr LonLat NorthAmerica[] = {
    {-168, 66},     {-163, 69},   {-156, 71.3}, {-141, 69.6}, {-128, 70},   {-115, 68.5}, {-95, 68},    {-90, 69},
    {-82, 68.5},    {-81, 63},    {-88, 64},    {-94, 60},    {-92, 57},    {-85, 55},    {-80, 52},    {-79, 57},
    {-77, 60},      {-78, 62.5},  {-72, 62},    {-65, 60},    {-61, 56},    {-56, 52},    {-59, 48},    {-65, 49},
    {-64, 45},      {-70, 43},    {-70, 41.5},  {-74, 40.5},  {-76, 37},    {-75.5, 35},  {-81, 31},    {-80, 25.3},
    {-81.5, 25},    {-83, 29},    {-85.5, 30},  {-90, 29.2},  {-94, 29.5},  {-97, 27.5},  {-97.5, 22},  {-95.5, 18.5},
    {-91, 19},      {-90.5, 21},  {-87, 21.5},  {-88, 16},    {-84, 15.5},  {-83.5, 11},  {-79.5, 9.5}, {-77.5, 8.5},
    {-78, 7.5},     {-80.5, 7.5}, {-84, 9},     {-86, 11},    {-88, 13.5},  {-92, 14.5},  {-95, 16},    {-97, 16},
    {-105, 19.5},   {-106, 23},   {-110, 27},   {-113, 31},   {-117, 32.5}, {-121, 35},   {-124, 40},   {-124, 46},
    {-124.5, 48.5}, {-127, 50.5}, {-131, 54},   {-135, 57.5}, {-140, 59.8}, {-146, 60.5}, {-152, 59},   {-158, 57},
    {-162, 55},     {-158, 58.5}, {-162, 60},   {-165, 62},   {-165, 65},
};
constexpr LonLat ArcticIslands[] = {
    {-125, 72}, {-110, 77}, {-95, 77}, {-90, 73}, {-100, 70}, {-115, 70},
};
constexpr LonLat Baffin[] = {
    {-90, 73}, {-80, 73.7}, {-70, 71.5}, {-62, 67}, {-65, 62.5}, {-72, 63.5}, {-78, 64.5}, {-73, 67.5}, {-83, 70},
};
constexpr LonLat Newfoundland[] = {{-59, 47.6}, {-55.5, 51.6}, {-53, 49.2}, {-53, 46.7}, {-56, 47.5}};
constexpr LonLat Greenland[] = {
    {-73, 78}, {-67, 80.5}, {-60, 82}, {-40, 83.5}, {-22, 82}, {-18, 78}, {-20, 73}, {-23, 70}, {-32, 68},
    {-40, 65}, {-43, 60},   {-48, 61}, {-51, 64},   {-54, 67}, {-53, 70}, {-56, 73}, {-62, 76},
};
constexpr LonLat Cuba[] = {{-85, 21.8}, {-80, 23.1}, {-74.2, 20.2}, {-77.5, 19.9}, {-80, 21.7}, {-84.5, 21.2}};
constexpr LonLat Hispaniola[] = {{-74.4, 18.5}, {-72.8, 19.9}, {-68.4, 18.6}, {-71, 18}, {-74.4, 18.2}};
constexpr LonLat SouthAmerica[] = {
    {-77.5, 8.5}, {-75.5, 10.5}, {-72, 12},    {-71, 11},    {-68, 10.5},  {-64, 10.5}, {-61, 10},
    {-57, 6},     {-52, 5},      {-50, 1.5},   {-48, -1},    {-44, -2.5},  {-39, -4},   {-35, -6},
    {-35, -9},    {-37, -12},    {-39, -15},   {-39.5, -19}, {-41, -22},   {-44, -23},  {-48, -26},
    {-49, -29},   {-53, -34},    {-57, -35},   {-57.5, -38}, {-62, -39},   {-65, -41},  {-64, -43},
    {-67.5, -46}, {-66, -48},    {-69, -51},   {-68.5, -53}, {-71, -54.5}, {-74, -53},  {-75.5, -48},
    {-74, -43},   {-73.5, -37},  {-71.5, -32}, {-71, -25},   {-70, -18},   {-75, -15},  {-77, -12},
    {-80, -7},    {-81, -4.5},   {-80, -2},    {-80, 0.5},   {-78.5, 2},   {-77.5, 4},  {-77.5, 7},
};
constexpr LonLat Africa[] = {
    {-17, 21},     {-17, 14.5},  {-15, 11},    {-13, 8.5},   {-11, 6.8},    {-7.5, 4.5},   {-2, 5},      {2, 6.2},
    {5, 5.5},      {6.5, 4.3},   {9, 4},       {9.5, 2},     {9.3, 0},      {11.5, -3},    {12.2, -6},   {13.5, -11},
    {12, -17},     {14.5, -23},  {15.5, -28},  {18, -31.5},  {18.5, -34.3}, {20, -34.8},   {25.5, -34},  {28, -32.5},
    {32.5, -28.5}, {32.8, -26},  {35.5, -24},  {35.5, -21},  {34.8, -19.8}, {36.5, -18.5}, {40.5, -15},  {40.5, -11},
    {39.5, -7},    {39, -4.5},   {41.5, -1.5}, {43.5, 1.5},  {47.5, 5},     {51.2, 11.5},  {48, 11.2},   {44, 10.5},
    {43.3, 11.8},  {41.7, 13.5}, {39, 16},     {37.3, 18.8}, {37, 21},      {35.5, 23.5},  {34, 26.5},   {32.5, 29.8},
    {32.3, 31.3},  {29, 30.9},   {25, 31.6},   {20, 30.8},   {20, 32},      {15.5, 32},    {10.5, 33.7}, {10.3, 36.8},
    {8, 37},       {3, 36.8},    {-1, 35.6},   {-5.9, 35.8}, {-9.5, 32},    {-10, 29.5},   {-13, 27.5},  {-15, 25},
};
constexpr LonLat Madagascar[] = {{44, -25}, {47, -25}, {50.5, -15.5}, {49.3, -12}, {47, -15}, {44, -17}, {43.3, -22}};
// The straight eastern edge at 140 degrees is 175 degrees from ViewLon, so it falls at or behind
// the limb and the missing coast beyond it does not show.
constexpr LonLat Eurasia[] = {
    {-5.6, 36},   {-9, 37},     {-8.9, 42.5}, {-8, 43.7},   {-2, 43.4},   {-1.3, 44.5}, {-1.2, 46},   {-4.5, 47.8},
    {-4.7, 48.6}, {-1.5, 48.7}, {1.5, 50.2},  {4, 51.5},    {5, 53.2},    {8.5, 53.8},  {8.2, 55.5},  {8.6, 57.1},
    {10.5, 57.7}, {10.5, 54.5}, {14, 54},     {19, 54.5},   {21, 56.5},   {24, 57.5},   {23.5, 59.3}, {28, 60},
    {22.5, 60.5}, {21.5, 63},   {25.5, 65},   {21.5, 65.8}, {17.5, 62.5}, {17, 60.6},   {19, 59.5},   {16.5, 57},
    {14, 55.5},   {12.5, 56.5}, {11, 59},     {8, 58},      {5.5, 58.8},  {5, 62},      {8, 63.5},    {12, 66},
    {15, 68.5},   {19, 70},     {25, 71},     {30, 70},     {33, 69},     {41, 67},     {44, 68.5},   {53, 68.5},
    {60, 69.5},   {68, 69},     {73, 72},     {80, 73},     {88, 75.5},   {100, 77.5},  {113, 73.5},  {130, 71},
    {140, 72},    {140, 35},    {120, 22},    {106, 9},     {100, 13},    {98.5, 8},    {97.5, 16},   {94, 19},
    {91, 22.5},   {87, 21.5},   {80, 15},     {77.5, 8},    {76, 10},     {73, 20},     {70.5, 22.5}, {67, 24.8},
    {62, 25.3},   {57.3, 25.8}, {56.3, 27},   {51, 30},     {48.5, 30},   {48, 29.5},   {50, 26.5},   {51.5, 24.2},
    {56, 26},     {56.5, 24},   {59.5, 22.5}, {57, 19},     {55, 17},     {52, 16},     {45, 13},     {43.5, 12.8},
    {42.6, 15.5}, {39, 21.5},   {35, 28},     {34.5, 29.5}, {33, 31},     {35, 33},     {36, 36},     {33, 36.2},
    {28, 36.7},   {26.5, 38},   {26.2, 40},   {23, 40.5},   {24, 38},     {22, 36.5},   {21.2, 38},   {19.5, 40.5},
    {19.5, 42},   {15, 45.2},   {13.6, 45.7}, {12.3, 45.3}, {12.4, 44},   {14, 42.5},   {16, 41.5},   {18.5, 40.2},
    {16.5, 38.5}, {15.7, 38},   {16, 39.5},   {15.5, 40},   {12.5, 41.5}, {10.5, 43},   {8.7, 44.4},  {7, 43.6},
    {4.5, 43.5},  {3.1, 43},    {3.2, 41.8},  {0.8, 41},    {-0.3, 39.5}, {0.2, 38.8},  {-0.7, 37.6}, {-2.1, 36.7},
    {-4.4, 36.7},
};
constexpr LonLat Britain[] = {
    {-5.7, 50}, {-3, 50.6},   {1.4, 51.2},  {1.7, 52.7},  {0, 53.5},    {-1.5, 55},
    {-2, 56},   {-3, 58.6},   {-5, 58.6},   {-6.2, 56.5}, {-5.5, 55},   {-3, 54.6},
    {-3, 53.4}, {-4.5, 53.3}, {-4.5, 52.2}, {-5.3, 51.7}, {-3.2, 51.4},
};
constexpr LonLat Ireland[] = {{-10, 51.6}, {-6, 52.2}, {-6, 54}, {-5.8, 55.2}, {-8, 55.2}, {-10, 54.2}, {-9.5, 53}};
constexpr LonLat Iceland[] = {
    {-24, 64.9}, {-22, 66.4}, {-16, 66.5}, {-13.5, 65.2}, {-15, 64.2}, {-18.5, 63.4}, {-22.5, 63.8},
};
// Inland seas, cut out of the land around them.
constexpr LonLat BlackSea[] = {
    {28, 41.2}, {31, 41.1},   {36, 41.7}, {41.5, 41.5}, {40, 43.5},   {37.5, 44.7},
    {35, 45},   {33.5, 44.5}, {32, 46},   {30.5, 46.5}, {29.5, 45.2}, {28.7, 44},
};
constexpr LonLat Caspian[] = {
    {47, 45.5}, {50, 46.5}, {53, 45},   {51, 43},     {52.5, 41.5},
    {54, 40.5}, {53, 37},   {49, 37.5}, {49.5, 40.5}, {47.5, 43},
};
constexpr LonLat HudsonBay[] = {
    {-95, 59}, {-93, 61}, {-87, 64}, {-82, 64.5}, {-80, 62}, {-78, 58.5}, {-80, 55}, {-82, 52.5}, {-86, 55.5},
};

// A view of a point array that it does not own; the arrays here are namespace constants, so the
// pointer stays valid.
struct Outline {
    const LonLat *points;
    std::size_t count;
};

// Takes the array by reference so that the count comes from its type and follows when points are
// added or removed.
template <std::size_t N>
constexpr Outline outline(const LonLat (&points)[N])
{
    return {points, N};
}

// An outline is drawn only if it is listed here. Overlaps do no harm, since one hit is enough.
constexpr std::array Lands{
    outline(NorthAmerica), outline(ArcticIslands), outline(Baffin),       outline(Newfoundland), outline(Greenland),
    outline(Cuba),         outline(Hispaniola),    outline(SouthAmerica), outline(Africa),       outline(Madagascar),
    outline(Eurasia),      outline(Britain),       outline(Ireland),      outline(Iceland),
};
// These win over every entry in Lands, whichever outline surrounds them.
constexpr std::array Seas{outline(BlackSea), outline(Caspian), outline(HudsonBay)};

// Counts how many edges a ray going east from the point crosses; an odd number means inside. For
// Cuba at (-80, 22) two edges span that latitude, at about -84.2 and -77.8. Only the second lies
// to the east, so the point is inside.
bool inside(const Outline &o, double lon, double lat)
{
    bool in = false;
    // j trails i by one and starts at the last point, so the first edge tested is the one that
    // closes the outline.
    for (std::size_t i = 0, j = o.count - 1; i < o.count; j = i++) {
        const LonLat a = o.points[i];
        const LonLat b = o.points[j];
        // Comparing with a strict > on both ends makes a vertex exactly at this latitude count
        // once for a coast passing through it. It also rejects level edges before the division,
        // where b.lat - a.lat would be zero.
        if ((a.lat > lat) != (b.lat > lat) && lon < a.lon + (lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat))
            in = !in;
    }
    return in;
}

// Expects a longitude already wrapped to -180 to 180, as unproject returns it.
bool isLand(double lon, double lat)
{
    if (lat < -70) // Antarctica
        return true;
    const auto hit = [&](const Outline &o) { return inside(o, lon, lat); };
    // Land needs a hit in Lands and none in Seas. The point (35, 43) lies within Eurasia but also
    // within BlackSea, so it is water.
    return std::any_of(Lands.begin(), Lands.end(), hit) && std::none_of(Seas.begin(), Seas.end(), hit);
}

// The globe is seen from above the Atlantic, as on the 32 px bitmap.
constexpr double ViewLon = -35.0;
constexpr double ViewLat = 18.0;
// Multiply by it to get radians, divide by it to get degrees.
constexpr double Degree = 3.14159265358979323846 / 180.0;

// A point of the unit disc (y down) back to the longitude and latitude it shows.
LonLat unproject(double nx, double ny)
{
    // Undoes an orthographic view: z is the depth towards the viewer on a unit sphere. The middle
    // of the disc has z = 1 and comes back as exactly the view's own latitude 18 and longitude
    // -35.
    const double z = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double up = -ny;
    const double s = std::sin(ViewLat * Degree);
    const double c = std::cos(ViewLat * Degree);
    // Rounding can push the sum slightly past 1, where asin would return NaN and every outline
    // test would then fail; the clamp prevents that.
    const double lat = std::asin(std::clamp(z * s + up * c, -1.0, 1.0)) / Degree;
    // atan2 gives at most half a turn either way, so one correction of 360 brings the sum back
    // into range. An offset of -150 gives -185, which becomes 175.
    double lon = ViewLon + std::atan2(nx, z * c - up * s) / Degree;
    if (lon > 180)
        lon -= 360;
    if (lon < -180)
        lon += 360;
    return {lon, lat};
}

// The same light as in globePixel, for any point of the unit disc. The weights are written out in
// both places, so change them together or the 32 px icon will be lit differently from the rest.
double light(double nx, double ny)
{
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    return (-0.55 * nx - 0.6 * ny + 0.58 * nz) / std::sqrt(0.55 * 0.55 + 0.6 * 0.6 + 0.58 * 0.58);
}

// A 4 x 4 ordered dither, so the bigger globes turn from light to shade
// gradually while keeping to the 16 colours.
constexpr std::array<std::array<int, 4>, 4> Bayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

} // namespace

// The icon at a size other than 32 px. The frame and the globe's rim keep
// the 32 px proportions, whole pixels wide.
class SizedIcon {
public:
    // Integer division makes the frame 0 at 16 and 24 px, hence the minimum of 1; 64 px gives 2
    // and 256 px gives 8. The radius stays fractional in type, 6 at 16 px and 96 at 256 px. Below
    // 48 px the dither is off and the shade has a hard edge.
    explicit SizedIcon(int size)
        : size_(size), frame_(std::max(1, size / IconSize)), centre_(size / 2.0), radius_(size * Radius / IconSize),
          dither_(size >= 48 ? 0.3 : 0.0)
    {}

    // Works from the outside in, and each test relies on the ones before it having returned.
    // Coordinates must lie in 0 to size - 1.
    uint pixel(int x, int y) const
    {
        const double dx = x + 0.5 - centre_;
        const double dy = y + 0.5 - centre_;
        const double distance = std::hypot(dx, dy);
        if (x < frame_ || y < frame_ || x >= size_ - frame_ || y >= size_ - frame_)
            return Red;
        // Splits the background along the diagonal from lower left to upper right; pixels on the
        // diagonal itself are White.
        if (distance >= radius_)
            return x + y < size_ - 1 ? Grey : White;
        if (distance > radius_ - frame_)
            return Black;
        // With dithering on, the matrix moves the threshold between about 0.01 (cell 0) and 0.29
        // (cell 15), so light and shade mix only where the light falls in that band. With it off,
        // the threshold is 0.15, as at 32 px.
        const double threshold = 0.15 + dither_ * ((Bayer[y % 4][x % 4] + 0.5) / 16.0 - 0.5);
        const bool lit = light(dx / radius_, dy / radius_) > threshold;
        if (isMostlyLand(x, y))
            return lit ? Olive : Green;
        return lit ? Blue : Navy;
    }

private:
    // A pixel is land when most of its 4 x 4 samples are.
    bool isMostlyLand(int x, int y) const
    {
        // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in each direction.
        constexpr int samples = 4;
        int land = 0;
        for (int sy = 0; sy < samples; ++sy) {
            for (int sx = 0; sx < samples; ++sx) {
                const double px = (x + (sx + 0.5) / samples - centre_) / radius_;
                const double py = (y + (sy + 0.5) / samples - centre_) / radius_;
                const LonLat p = unproject(px, py);
                land += isLand(p.lon, p.lat);
            }
        }
        // A tie counts as land: 8 of 16 samples gives 16 >= 16.
        return 2 * land >= samples * samples;
    }

    int size_;
    int frame_; // the rim is as wide as the frame
    double centre_;
    double radius_;
    double dither_;
};

QImage drawIconAtSize(int size)
{
    // The outlines are not used at 32 px, so a caller asking for that size gets the same picture
    // as from drawIcon.
    if (size == IconSize)
        return drawIcon();
    QImage icon(size, size, QImage::Format_Indexed8);
    // The table must be set before the loop, because setPixel on an indexed image refuses an index
    // that has no colour.
    icon.setColorTable(QList<QRgb>(Vga.begin(), Vga.end()));
    const SizedIcon sized(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            icon.setPixel(x, y, sized.pixel(x, y));
    return icon;
}

QImage drawIcon()
{
    QImage icon(IconSize, IconSize, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(Vga.begin(), Vga.end()));
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            // A globe pixel with any of its four direct neighbours outside the globe becomes
            // Black, giving a rim one pixel wide. Pixel (4, 15) is on the rim because (3, 15) is
            // outside.
            uint index;
            if (x == 0 || y == 0 || x == IconSize - 1 || y == IconSize - 1)
                index = Red;
            else if (inGlobe(x, y))
                index = (inGlobe(x - 1, y) && inGlobe(x + 1, y) && inGlobe(x, y - 1) && inGlobe(x, y + 1))
                            ? globePixel(x, y)
                            : Black;
            else
                index = x + y < IconSize - 1 ? Grey : White;
            icon.setPixel(x, y, index);
        }
    }
    return icon;
}

// The Windows icon, in the sizes the shell shows: the classic 16-colour
// 32 px bitmap with its (all opaque) AND mask first, so every reader finds
// it, then the others as their PNG files (which Windows takes from Vista on).
// The directory names each image's size (0 for 256).
bool writeIco(const QImage &icon, const QList<IcoPng> &pngs, const QString &path, QString *error)
{
    // The bitmap code below reads one byte per pixel and packs it into 4 bits, so it depends on
    // the indexed format, the size and the colour limit checked here.
    if (icon.format() != QImage::Format_Indexed8 || icon.colorCount() > 16 || icon.width() != IconSize ||
        icon.height() != IconSize) {
        *error = QStringLiteral("the icon must be a 32 x 32 image of 16 colours");
        return false;
    }
    QByteArray bitmap;
    // Little-endian writers, each built on the smaller one: u16 turns 256 into the bytes 0, 1.
    auto u8 = [](QByteArray &out, int v) { out.append(static_cast<char>(v & 0xff)); };
    auto u16 = [&](QByteArray &out, int v) {
        u8(out, v);
        u8(out, v >> 8);
    };
    auto u32 = [&](QByteArray &out, qint64 v) {
        u16(out, static_cast<int>(v & 0xffff));
        u16(out, static_cast<int>((v >> 16) & 0xffff));
    };
    constexpr int xorRow = IconSize / 2; // 4 bits a pixel, already a multiple of 4 bytes
    constexpr int andRow = 4;            // 1 bit a pixel, padded to 4 bytes
    constexpr int headerSize = 40;
    // 16 x 32 = 512 bytes of colour plus 4 x 32 = 128 of mask, 640 in all. With the header and 64
    // bytes of palette the bitmap takes 744 bytes.
    constexpr int imageBytes = xorRow * IconSize + andRow * IconSize;
    constexpr int rows = 2 * IconSize; // the image and its mask
    // BITMAPINFOHEADER: the height counts the image and its mask.
    u32(bitmap, headerSize);
    u32(bitmap, IconSize);
    u32(bitmap, rows);
    // One plane, 4 bits a pixel, no compression.
    u16(bitmap, 1);
    u16(bitmap, 4);
    u32(bitmap, 0);
    u32(bitmap, imageBytes);
    u32(bitmap, 0);
    u32(bitmap, 0);
    u32(bitmap, 16);
    u32(bitmap, 0);
    // The header promises 16 colours, so 16 are written even if the image has fewer; the rest are
    // black. Entries are stored blue first with a zero fourth byte.
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < icon.colorCount() ? icon.color(i) : 0;
        u8(bitmap, qBlue(c));
        u8(bitmap, qGreen(c));
        u8(bitmap, qRed(c));
        u8(bitmap, 0);
    }
    for (int y = IconSize - 1; y >= 0; --y) { // bottom-up rows
        const uchar *row = icon.constScanLine(y);
        // The left pixel goes in the high half of the byte: Red (9) followed by Grey (8) gives
        // 0x98.
        for (int x = 0; x < IconSize; x += 2)
            u8(bitmap, (row[x] << 4) | row[x + 1]);
    }
    // A zero mask bit means the pixel is opaque.
    bitmap.append(QByteArray(qsizetype{andRow} * IconSize, '\0'));

    // What the directory needs to know about an image, with the bytes it points to.
    struct Entry {
        int size;
        int colours;
        int bitsPerPixel;
        QByteArray bytes;
    };
    QList<Entry> entries{{IconSize, 16, 4, bitmap}};
    // A colour count of 0 stands for an image without a small palette.
    for (const IcoPng &png : pngs)
        entries.append({png.size, 0, 32, png.bytes});
    // ICONDIR, then an ICONDIRENTRY per image, then the images.
    QByteArray data;
    u16(data, 0);
    u16(data, 1);
    u16(data, static_cast<int>(entries.size()));
    // Offsets count from the start of the file, so the first image follows the whole directory.
    // With four images that is 6 + 64 = 70, and the second starts at 70 + 744 = 814.
    qint64 offset = 6 + 16 * entries.size();
    for (const Entry &entry : entries) {
        // Width, then height, one byte each, which is why 256 has to wrap to 0.
        u8(data, entry.size % 256);
        u8(data, entry.size % 256);
        u8(data, entry.colours);
        u8(data, 0);
        u16(data, 1);
        u16(data, entry.bitsPerPixel);
        u32(data, entry.bytes.size());
        u32(data, offset);
        offset += entry.bytes.size();
    }
    // Must run in the same order as the directory loop, or the offsets would point at the wrong
    // images.
    for (const Entry &entry : entries)
        data.append(entry.bytes);
    QFile file(path);
    // Comparing the count catches a short write as well as a failed one.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

} // namespace assets
