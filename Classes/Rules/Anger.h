#pragma once

#include "Rules/Ids.h"

namespace tilewander::rules {

/// How much of the skill bar one piece of that anger kind fills. A special is worth a whole bar.
float angerGain(AngerType kind);

/// The bar, 0 to 1, after one more piece of that kind.
float addAnger(float fill, AngerType kind);

} // namespace tilewander::rules
