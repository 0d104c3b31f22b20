/*
 * Moves the pet home's bars step by step in two repeating ticks, one for the three stats and one
 * for experience and pieces. Each tick reads the selected pet anew, so a change of pet midway
 * simply gives the bars a new target. A tick unschedules itself once all its bars have arrived.
 * The stat steps are sized by the gap between the last pet and the selected one, both kept by the
 * carousel.
 */
#include "Scenes/Popup/PetHomeBars.h"

#include "Scenes/Popup/PetPanel.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace tilewander {
namespace {

constexpr float tick = 0.01f;
constexpr float stripWidth = 253;
constexpr std::string_view expBar = "expProgressBar1";
constexpr std::string_view pieceBar = "pieceProgressBar1";

/// One stat: a pale bar for the most that the pet can reach, and over it a strip for what it has.
struct Gauge {
    std::string_view bar;
    std::string_view strip;
    // The value that fills the gauge; anything above it is capped.
    int fullScale;
    int (PetConfig::*most)() const;
    int (PetConfig::*current)(PetConfig::StatMode) const;

    // Whole percent, rounded down: a most of 45000 on a scale of 60000 gives 75.
    int percentFor(const PetConfig& pet) const { return std::min((pet.*most)() * 100 / fullScale, 100); }
    float widthFor(const PetConfig& pet) const {
        // The mode is spelled out because a call through a member pointer cannot use default
        // arguments. A value of 15000 on a scale of 60000 gives a quarter of 253, or 63.25.
        const int value = std::min((pet.*current)(PetConfig::StatMode::Current), fullScale);
        return static_cast<float>(value) / static_cast<float>(fullScale) * stripWidth;
    }
};

constexpr std::array gauges{
    Gauge{"hpProgressBar", "hpPanel", 60000, &PetConfig::getPetMaxHp, &PetConfig::getPetHp},
    Gauge{"attackProgressBar", "attackPanel", 10000, &PetConfig::getPetMaxAttack, &PetConfig::getPetAttack},
    Gauge{"defenceProgressBar", "defencePanel", 7000, &PetConfig::getPetMaxDefence,
          &PetConfig::getPetDefence},
};

/// A step that would not bring the value nearer takes it all the way.
template <class T>
T approach(T value, T target, T step) {
    if (step <= 0)
        return target;
    // The min and max make the last step land exactly on the target: 10 towards 12 by 5 gives 12.
    // The tests for equality in stepTo and stepStrip depend on this.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

void setWidth(Node& strip, float width) {
    strip.setContentSize({width, strip.getContentSize().height});
}

// Each of these takes one step, and answers true once the target is reached.

bool stepTo(ui::LoadingBar& bar, int target, int step) {
    bar.setPercent(approach(bar.getPercent(), target, step));
    return bar.getPercent() == target;
}

bool stepBar(ui::LoadingBar& bar, const Gauge& gauge, const PetConfig& pet, const PetConfig& last) {
    const int target = gauge.percentFor(pet);
    const bool rising = bar.getPercent() < target;
    // For the same pet there is no gap to size the step by, so a tenth of the target serves: 80
    // rises by 8. A target below 10 gives a step of 0 and is reached at once.
    if (rising && &pet == &last)
        return stepTo(bar, target, target / 10);
    // The sign makes the way positive in the usual direction: falling from 80 to 40 gives 40 and
    // steps of 10. Ways up to 10, and negative ones, use a step of 2.
    const int way = (target - gauge.percentFor(last)) * (rising ? 1 : -1);
    return stepTo(bar, target, way > 10 ? way / 4 : 2);
}

bool stepStrip(Node& strip, const Gauge& gauge, const PetConfig& pet, const PetConfig& last) {
    const float width = strip.getContentSize().width;
    const float target = gauge.widthFor(pet);
    float way = target - gauge.widthFor(last);
    // A shrinking strip needs a positive way: from 150 to 50 it is 100, with steps of 20. If the
    // strip grows and the pet is unchanged, the whole target is the way. A way that is still
    // negative makes approach jump to the target.
    if (width > target)
        way = std::abs(way);
    else if (&pet == &last)
        way = target;
    setWidth(strip, approach(width, target, way / 5));
    return strip.getContentSize().width == target;
}

bool fill(ui::LoadingBar& bar, int part, int whole) {
    // No whole means an empty bar, which also avoids dividing by zero. 30 of 40 gives 75 and steps
    // of 15; 50 of 40 is clamped to 100.
    const int target = whole > 0 ? std::clamp(part, 0, whole) * 100 / whole : 0;
    return stepTo(bar, target, target / 5);
}

} // namespace

PetHomeBars::PetHomeBars(ui::Widget& layout, PetPanel& carousel) : layout_(layout), carousel_(carousel) {
    for (const Gauge& gauge : gauges) {
        layout_.find<ui::LoadingBar>(gauge.bar)->setPercent(0);
        setWidth(*layout_.find(gauge.strip), 0);
    }
}

void PetHomeBars::refreshProBar() {
    schedule(&PetHomeBars::stepStats, tick);
}

void PetHomeBars::refillProgress() {
    // Emptied first, because stepTo moves from where the bar stands.
    for (const auto name : {expBar, pieceBar})
        layout_.find<ui::LoadingBar>(name)->setPercent(0);
    schedule(&PetHomeBars::stepProgress, tick);
}

void PetHomeBars::stepStats() {
    const PetConfig& pet = *PetConfig::getByTag(carousel_.getSelectTag());
    const PetConfig& last = *PetConfig::getByTag(carousel_.getLastTag());
    bool settled = true;
    for (const Gauge& gauge : gauges) {
        const bool barSettled = stepBar(*layout_.find<ui::LoadingBar>(gauge.bar), gauge, pet, last);
        const bool stripSettled = stepStrip(*layout_.find(gauge.strip), gauge, pet, last);
        // The life strip decides when the selected pet becomes the last one. Gauges still on their
        // way then use the steps for an unchanged pet.
        if (stripSettled && &gauge == &gauges.front())
            carousel_.setLastTag(pet.id);
        settled = settled && barSettled && stripSettled;
    }
    if (settled)
        unschedule(&PetHomeBars::stepStats);
}

void PetHomeBars::stepProgress() {
    const PetConfig& pet = *PetConfig::getByTag(carousel_.getSelectTag());
    const bool expSettled =
        fill(*layout_.find<ui::LoadingBar>(expBar), pet.getPetExpDelta(), pet.getUpgradeExp());
    const bool piecesSettled = fill(*layout_.find<ui::LoadingBar>(pieceBar), PropConfig::countOf(pet.pieceId),
                                    pet.getPiecesWanted());
    if (expSettled && piecesSettled)
        unschedule(&PetHomeBars::stepProgress);
}

} // namespace tilewander
