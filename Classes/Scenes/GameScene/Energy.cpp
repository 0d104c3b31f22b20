/*
 * Turns cleared pieces into energy for the hero and sets up the anger bar. addPower adds to
 * energy_ at once, but the label changes only when a spark has flown to the hero and
 * addPowerCallBack works out the hit anew. Separately, initSkillBar builds the bar for the current
 * hero and resets the anger counters; powerFullCut empties it, and rearmAnger restores the
 * counters when the bar calls back.
 */
#include "Scenes/GameScene/GameScene.h"

#include "Core/Global.h"
#include "Objects/Candy.h"
#include "Objects/FightLabels.h"
#include "Objects/Pet.h"
#include "Objects/SkillBar.h"
#include "Widgets/Effect.h"
#include "config/PetConfig.h"
#include "engine/action/Actions.h"
#include "engine/text/GlyphLabel.h"

#include <fmt/format.h>

#include <array>

namespace tilewander {
namespace {

constexpr int sparkZ = 97;
constexpr int skillBarZ = 97;
constexpr int arrivalZ = 10;
constexpr float sparkFlight = 0.5f;
constexpr int powerSumZ = 98;
constexpr float powerSumSwell = 1.5f;
constexpr float powerSumPulse = 0.1f;
constexpr float powerSumHold = 0.5f;
constexpr float powerSumRise = 30;
constexpr float powerSumFade = 0.5f;
/// Anger pieces that fill the bar: six of a colour, or a single special.
constexpr int piecesOfAColour = 6;
constexpr int specialPieces = 1;

/// The sparks that carry a piece's energy, by the piece's colour.
std::string_view sparkFile(CandyType type) {
    // Colours 1 to 5 use entries 0 to 4, so 2 gives huangsenengliang.plist; anything else gets the
    // last name. colourCount must not exceed 6 unless files are added. The returned view stays
    // valid because it points at a string literal.
    constexpr std::array files{"chengsenengliang.plist", "huangsenengliang.plist", "hongsenengliang.plist",
                               "zisenengliang.plist", "lvsenengliang.plist"};
    const int colour = toInt(type);
    return colour >= 1 && colour < colourCount ? files[colour - 1] : "lansenengliang.plist";
}

/// The power that a clear of several pieces hands over, shown once where the clear took place.
void floatPowerSum(Node& scene, Candy& piece) {
    const int power = piece.getTotalPowerNum();
    const Node* board = piece.getParent();
    if (power <= 0 || !board)
        return;
    // Zeroed once read, so the same sum is not shown again by a later call.
    piece.setTotalPowerNum(0);
    // The strip draws ':' as a plus sign.
    auto* label = GlyphLabel::create(fmt::format(":{}", power), "pet_attack_num.png", {21, 32});
    label->setName(std::string(Candy::powerSumName));
    label->setAnchorPoint(centred);
    label->setPosition(scene.convertToNodeSpace(board->convertToWorldSpace(piece.getShowPowerNumPos())));
    scene.addChild(label, powerSumZ);
    // scaleBy multiplies, so 1.5 followed by 1 / 1.5 brings the label back to its own size. The
    // whole show lasts 0.1 + 0.1 + 0.5 + 0.5 = 1.2 seconds.
    label->runAction(sequence(
        scaleBy(powerSumPulse, powerSumSwell), scaleBy(powerSumPulse, 1 / powerSumSwell), delay(powerSumHold),
        together(fadeOut(powerSumFade), moveBy(powerSumFade, {0, powerSumRise})), removeSelf()));
}

} // namespace

void GameScene::addPower(int cell) {
    if (cell < 0 || cell >= grid_.size())
        return;
    Candy* piece = candyAt(cell);
    // Energy counts for every valid cell, an empty one being rated as unscored; the flag tested
    // next decides only whether anything is shown.
    energy_ += rules::pieceEnergy(piece ? piece->getScorePlusIndex() : Candy::unscored);
    if (!piece || !piece->getShowPowerNum())
        return;
    // Comes before the hero check, so the number appears even when there is no hero for a spark to
    // fly to.
    floatPowerSum(*this, *piece);
    if (!currentHero_)
        return;

    // The piece and the hero live in different layers, so both ends go through world space into
    // the scene's, where the spark is added.
    const Point from = convertToNodeSpace(piece->getWorldPosition());
    const Point to = convertToNodeSpace(fightLayer_->convertToWorldSpace(currentHero_->getFightPos()));
    ParticleSystem* spark = addBurst(sparkFile(piece->getType()), *this, from, sparkZ);
    // It lives until it has reached the hero, however soon it stops sparkling.
    spark->setAutoRemoveOnFinish(false);
    spark->runAction(
        sequence(moveTo(sparkFlight, to), call([this] { addPowerCallBack(); }), delay(1), removeSelf()));
}

void GameScene::addPowerCallBack() {
    // Tested again because the hero may have gone during the spark's half second of flight.
    if (!currentHero_)
        return;
    // The fight position is taken as the middle of the armature, so a height of 200 puts the burst
    // 100 below it.
    const Point feet = currentHero_->getFightPos() - Point{0, currentHero_->getArmatureSize().height / 2};
    addBurst("nenglianghuode.plist", *hudLayer_, feet, arrivalZ);
    // Uses the whole of energy_, including what sparks still in flight stand for.
    if (energyLabel_)
        energyLabel_->showDamage(rules::heroHit(damageBase(Side::Hero), energy_));
}

void GameScene::cutPower() {
    // Only the label is hidden; energy_ keeps its value.
    if (energy_ > 0 && energyLabel_)
        energyLabel_->runAction(sequence(delay(0.1f), hide()));
}

// Needs currentHero_ to be set, and has to run again when the hero changes, since the anger type
// and skill are read only here.
void GameScene::initSkillBar() {
    const Pet& hero = *currentHero_;
    const AngerType anger = hero.getAngerType();
    // Depends on the enum's order: Line and all values after it need one piece, those before it
    // six.
    angerNeeded_ = anger >= AngerType::Line ? specialPieces : piecesOfAColour;
    angerLeft_ = angerNeeded_;
    angerFill_ = 0;
    angerFull_ = false;

    // The configured skill comes first; the hero's own active index is used only when no config is
    // found.
    const PetConfig* pet = PetConfig::getByTag(toInt(hero.getType()));
    const SkillId skill = pet ? pet->skill1 : hero.getActiveIndex();
    if (skillBar_)
        skillBar_->retire();
    skillBar_ = make<SkillBar>(anger, skill, angerNeeded_);

    const Global& global = *Global::toIns();
    // Both window scales apply to the prop strip alone: heights of 600 and 100 with scales 1.2 and
    // 1 and an origin of 20 give 600 + 120 + 20 = 740.
    const float bottom = global.getCandyBgHei() +
                         global.getPropBgHei() * global.getWinScaleX() * global.getWinScaleY() +
                         Global::designOriginPos().y;
    skillBar_->setPosition({global.getCenterPos().x, bottom});
    addChild(skillBar_, skillBarZ);

    // Read only after the bar has been placed and added, because the icon's world position depends
    // on its parents.
    const Node& icon = *skillBar_->getAngerIcon();
    angerIconPos_ = icon.getWorldPosition();
    angerIconScale_ = {icon.getScaleX(), icon.getScaleY()};
}

void GameScene::powerFullCut() {
    angerFill_ = 0;
    // The fill drops at once, but the count and the full flag wait for the bar's callback, so
    // anger does not count as rearmed before then.
    if (skillBar_)
        skillBar_->powerFullCut([this] { rearmAnger(); });
}

void GameScene::rearmAnger() {
    angerLeft_ = angerNeeded_;
    angerFull_ = false;
}

} // namespace tilewander
