#pragma once

// The ring of islands on the main page. Its places count from the front: 0 front, 1 left, 2 back, 3 right.
namespace tilewander::rules {

constexpr int ringPlaces = 4;

struct RingPlace {
    float x = 0; ///< From the middle of the screen.
    float y = 0;
    float scale = 1;
    int z = 0;
};

/// Where an island goes when the ring turns. A left turn brings the right island to the front.
constexpr int placeAfterTurn(int place, bool left) {
    return (place + (left ? 1 : ringPlaces - 1)) % ringPlaces;
}

/// The islands differ in height, so the places shift a little with the explore island's own place.
RingPlace ringPlace(int place, int explorePlace, float designScale);

} // namespace tilewander::rules
