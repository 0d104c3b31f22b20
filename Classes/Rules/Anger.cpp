/*
 * Maps a piece's kind to a share of the bar; addAnger adds it and caps the sum at 1.
 */
#include "Rules/Anger.h"

#include <algorithm>

namespace tilewander::rules {

float angerGain(AngerType kind) {
    constexpr float perPiece = 0.17f;
    constexpr float perSpecial = 1.0f;
    switch (kind) {
    case AngerType::Line:
    case AngerType::Bomb:
    case AngerType::ColourBomb: return perSpecial;
    case AngerType::None: return 0;
    // Relies on enumerator order: unlisted kinds past Virus give nothing.
    default: return kind <= AngerType::Virus ? perPiece : 0;
    }
}

float addAnger(float fill, AngerType kind) {
    return std::min(fill + angerGain(kind), 1.0f);
}

} // namespace tilewander::rules
