/*
 * Turns a place on the ring into an offset, a scale and a draw order, all looked up in fixed
 * tables.
 */
#include "Rules/IslandRing.h"

#include <cmath>

namespace tilewander::rules {
namespace {

struct Offset {
    float x;
    float y;
};

constexpr float radius = 215;
constexpr Offset onCircle[ringPlaces] = {{0, -radius}, {-radius, 0}, {0, radius}, {radius, 0}};
constexpr float scales[ringPlaces] = {0.85f, 0.4f, 0.35f, 0.4f};
constexpr int zOrders[ringPlaces] = {-1, -4, -6, -4};

/// By the explore island's place, then by place.
constexpr Offset shifts[ringPlaces][ringPlaces] = {
    {{0, 50}, {0, 160}, {20, 50}, {0, 160}},
    {{0, 150}, {10, 150}, {0, 50}, {0, 160}},
    {{20, 50}, {0, 160}, {0, 30}, {0, 140}},
    {{0, 70}, {0, 160}, {0, 70}, {0, 155}},
};

} // namespace

RingPlace ringPlace(int place, int explorePlace, float designScale) {
    const Offset shift = shifts[explorePlace][place];
    // Both places index the tables, so they must be 0 to 3. Only the shift is truncated, after
    // scaling. With the explore island at place 1, place 0 at scale 1 gets y = -215 + 150 = -65.
    return {onCircle[place].x * designScale + std::trunc(shift.x * designScale),
            onCircle[place].y * designScale + std::trunc(shift.y * designScale), scales[place] * designScale,
            zOrders[place]};
}

} // namespace tilewander::rules
