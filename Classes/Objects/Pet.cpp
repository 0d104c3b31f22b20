/*
 * Builds a fighter from its kind and carries it through a battle. `enlist` has to come before
 * `equipSkills`, which reads the side, level and skills that it stores; attacks then draw on the
 * slots and chances worked out there. Movements here go through `perform`, and what follows one is
 * chained to its end, so that a death leads on to the next pet or to the result. The ice flag
 * `bIceIng_` holds back the idle and flinch movements, but not a death.
 */
#include "Objects/Pet.h"

#include "Core/Event.h"
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "config/SkillConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

constexpr int frozenRounds = 2;
/// The tutorial step that comments on the first level's win before the result shows.
constexpr int firstWinStep = 28;

std::string baseName(PetType kind) {
    constexpr std::array names{"shayu",   "guangchong", "mogu",    "huochong",
                               "anchong", "weisuoshou", "shuguai", "bianfu"};
    // The table serves the kinds numbered 1 to 8, so number 1 reads entry 0, "shayu"; the witch
    // lies outside it and is dealt with before the lookup.
    return kind == PetType::NvWu ? "nvwu" : names[toInt(kind) - 1];
}

std::string armatureFile(const std::string& name) {
    return name + ".ExportJson";
}

template <class Map>
typename Map::mapped_type valueOrNone(const Map& map, typename Map::key_type key) {
    // `find` rather than `[]`, which would insert the missing key; a chance that is not there
    // reads as 0.
    const auto entry = map.find(key);
    return entry == map.end() ? typename Map::mapped_type{} : entry->second;
}

} // namespace

rules::Coefficients coefficientsOf(SkillId skill) {
    const SkillConfig* record = SkillConfig::getByTag(skill);
    return record ? rules::Coefficients{record->coefficient1f, record->addCoefficient1f}
                  : rules::Coefficients{};
}

Pet* Pet::creatwith(PetType kind) {
    const bool drawn = (kind >= PetType::ShaYu && kind <= PetType::BianFu) || kind == PetType::NvWu;
    return make<Pet>(drawn ? kind : PetType::ShaYu);
}

Pet::Pet(PetType kind)
    : type_(kind), actionArmatureName_(baseName(kind) + "dz"), effectArmatureName_(baseName(kind) + "tx") {
    ArmatureCache::instance().addFile(armatureFile(effectArmatureName_));
    armature_ = Effect(actionArmatureName_, *this, 4)
                    .anchor(kind == PetType::GuangChong ? Point{0.58f, 0.5f} : centred)
                    .tag(5)
                    .get();
    if (!isWitch())
        addShadow();
    if (kind == PetType::BianFu)
        Effect(effectArmatureName_, *armature_).scale(1.2f).anchor({0.5f, 0.8f}).play("faguang3");
    standby();
}

void Pet::addShadow() {
    const float height = getArmatureSize().height;
    // At a height of 120 the shadow lies at -55, but at -95 for BianFu.
    const float aboveGround = type_ == PetType::BianFu ? height / 1.2f : height / 2;
    shadow_ = ui::ImageView::create("pet_shadow.png");
    shadow_->setPositionY(5 - aboveGround);
    shadow_->setOpacity(0);
    addChild(shadow_, 3);
}

void Pet::exit() {
    ArmatureCache::instance().removeFile(armatureFile(actionArmatureName_));
    ArmatureCache::instance().removeFile(armatureFile(effectArmatureName_));
}

std::string Pet::getHeadicon() const {
    return fmt::format("pet_head{}.png", toInt(type_));
}

void Pet::enlist(Side side, PetStats stats) {
    side_ = side;
    stats_ = std::move(stats);
    currentBloodNum_ = stats_.life;
}

void Pet::bloodAdd(int delta) {
    // With 90 of 100 left, +30 stops at 100 and -200 at 0.
    currentBloodNum_ = std::clamp(currentBloodNum_ + delta, 0, stats_.life);
}

// Starts from empty slots, so it can run again for a new opponent. Of two active skills, or two
// passives of one slot, the later in the list wins.
void Pet::equipSkills(int opponentLevel, bool laterMonster) {
    activeIndex_ = SkillId::None;
    roundCondition_ = 0;
    passiveIndex_.clear();
    passiveRate_.clear();
    for (const SkillId id : stats_.skillIds) {
        const SkillConfig* record = SkillConfig::getByTag(id);
        if (!record)
            continue;
        if (record->activePassive != 0) {
            activeIndex_ = id;
            roundCondition_ = record->cd1;
            continue;
        }
        const int oneIn = record->probabilityCoefficient;
        const PassiveSlot slot{record->cd2};
        passiveIndex_[slot] = id;
        // Asked first, so a later monster's always-on passive gets the monster chance as well, not
        // a certain 1.
        if (laterMonster)
            passiveRate_[id] = rules::laterMonsterPassiveChance(oneIn);
        else if (slot == PassiveSlot::AlwaysOn)
            passiveRate_[id] = 1;
        else
            passiveRate_[id] = rules::passiveChance(casterOf(id), opponentLevel, oneIn);
    }
}

SkillId Pet::getPassiveIndex(PassiveSlot slot) const {
    return valueOrNone(passiveIndex_, slot);
}

float Pet::getPassiveRate(SkillId passive) const {
    return valueOrNone(passiveRate_, passive);
}

SkillId Pet::rollPassive(PassiveSlot slot) const {
    const SkillId passive = getPassiveIndex(slot);
    // An empty slot ends the test before a number is rolled.
    const bool fires = passive != SkillId::None &&
                       rules::chanceFires(getPassiveRate(passive), chance::roll(rules::chanceScale));
    return fires ? passive : SkillId::None;
}

rules::Caster Pet::casterOf(SkillId skill) const {
    const SkillConfig* record = SkillConfig::getByTag(skill);
    return {side_, stats_.level, record ? record->getLevel() : 1};
}

int Pet::skillValue(SkillId skill) const {
    return static_cast<int>(rules::skillValue(coefficientsOf(skill), casterOf(skill)));
}

int Pet::wholeSkillValue(SkillId skill) const {
    return rules::wholeSkillValue(coefficientsOf(skill), casterOf(skill));
}

// A newer debuff that takes the slot also gives the turn back, unless it is one of these three.
bool Pet::losesTurn() const {
    const DebuffType type = debuff_.getType();
    return type == DebuffType::JiYun || type == DebuffType::XuanYun || type == DebuffType::CuiMian;
}

// Clears whatever debuff holds the slot, not just poison. The list is emptied before the armatures
// go, so `isPoisoned` is false by then.
void Pet::curePoison() {
    debuff_.clear();
    for (Armature* armature : std::exchange(debuffArmatures_, {}))
        armature->removeFromParent();
}

void Pet::expireEffects(int round) {
    for (LastingEffect* effect : {&debuff_, &shield_, &boost_})
        effect->expire(round);
}

void Pet::clearEffects() {
    curePoison();
    shield_.clear();
    boost_.clear();
    lastDebuffType_ = SkillId::None;
}

bool Pet::isFrozen(int round) const {
    // Frozen in round 5, it is held in 5, 6 and 7 and free in 8. Without the first test, -1 would
    // count as a freeze in rounds 0 and 1.
    return yingZhiIndex_ != notFrozen && round - yingZhiIndex_ <= frozenRounds;
}

void Pet::yingzhi() {
    // Ice that arrives after the killing blow must not stop the death, which the round waits for.
    if (isDead())
        bIceIng_ = false;
    else
        armature_->pause();
}

void Pet::thaw() {
    yingZhiIndex_ = notFrozen;
    // Resumes only a pet that was iced, and only once.
    if (std::exchange(bIceIng_, false))
        armature_->resume();
}

Effect Pet::perform(std::string_view movement, Armature::Loop loop) {
    armature_->stopAllActions();
    // A stopped move may have left the armature off its place.
    armature_->setPosition({});
    return Effect(*armature_).play(movement, loop);
}

void Pet::standby() {
    if (!bIceIng_)
        perform("daiji", Armature::Loop::Forever);
}

void Pet::beiji() {
    // `standby` asks about the ice again, as it may come during the flinch.
    if (!bIceIng_)
        perform("beiji").then([this] { standby(); });
}

void Pet::nextpet() {
    perform("siwang").then([this] { skill_.handOver(); });
}

void Pet::death(bool guided) {
    Effect dying = perform("siwang");
    if (isWitch())
        dying.onFrame("1", [] { playSound("NVWU_DEATH"); });
    // The ending waits for the movement to finish, whereas the shadow below goes at once.
    dying.then([this, guided] { guided ? result2() : result(); });
    hidePetShadow(0);
}

// Passes true when a monster has fallen. At step 28 the event is posted in place of the result.
void Pet::result() {
    armature_->setVisible(false);
    if (!getIsHero() && GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() == firstWinStep)
        Event::post(Event::fightGuidanceAction);
    else
        skill_.GameResult(!getIsHero());
}

void Pet::result2() {
    // The witch stays where she fell: the tutorial has her rise again.
    armature_->setVisible(isWitch());
    skill_.GameResult(!getIsHero());
}

void Pet::showPetShadow(float duration) {
    if (shadow_)
        shadow_->runAction(fadeTo(duration, opaque));
}

void Pet::hidePetShadow(float duration) {
    if (!shadow_)
        return;
    // A fade-in still running would work against this one.
    shadow_->stopAllActions();
    shadow_->runAction(fadeTo(duration, 0));
}

} // namespace tilewander
