/*
 * Turns the level's monster ids and the given hero ids into fighters, chooses the pair that
 * fights, and swaps in a successor when one has fallen. Config rows become PetStats, from which
 * addFighter builds a hidden Pet in the fight layer and appends it to its team. The current pair
 * are plain pointers to members of those teams, and a team's index picks the successor. Skill data
 * refers to both fighters at once, so a change on either side runs initSkillData again.
 */
#include "Scenes/GameScene/GameScene.h"

#include "Core/Global.h"
#include "Objects/LifeBar.h"
#include "Objects/Pet.h"
#include "Objects/SkillBar.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PveConfig.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

/// Fighters stand in the fight layer above their own height, so that their feet are on the ground.
constexpr float standingHeight = 1.3f;
/// The witch floats lower, for she is drawn taller.
constexpr float witchStandingHeight = 0.7f;
constexpr int fighterZ = 4;

/// The scripted first fight gives some of its heroes the staying power that its story needs.
int guidedLifeBonus(int petId) {
    // The bonus is added to the configured life in initHeroData, so pet 5 with 1000 life would
    // start the guided fight with 4500.
    switch (petId) {
    case 1:
    case 2: return 2000;
    case 5: return 3500;
    default: return 0;
    }
}

} // namespace

// Precondition: initPetData has set both current pointers, which start as null and are not tested
// here.
Pet& GameScene::fighter(Side side) const {
    return side == Side::Hero ? *currentHero_ : *currentMonster_;
}

int GameScene::damageBase(Side side) const {
    return rules::damageBase(fighter(side).getAttackNum(), fighter(opposite(side)).getDefanceNum());
}

void GameScene::initPetData() {
    if (const PveConfig* level = PveConfig::getByTag(levelId_))
        for (const int monsterId : level->monsters)
            initMonsData(monsterId);
    for (const int petId : heroIds_)
        initHeroData(petId);
    // Ids without a config row add no fighter, so a team can be empty even when its id list is
    // not. Returning here keeps front() from being called on an empty vector and leaves the
    // current pointers as they were.
    if (monsters_.pets.empty() || heroes_.pets.empty()) {
        log::fault("level {} has no fighters on one side", levelId_);
        return;
    }
    currentMonster_ = monsters_.pets.front();
    currentHero_ = heroes_.pets.front();
    currentHero_->equipSkills(currentMonster_->getLevel());
    currentMonster_->equipSkills(currentHero_->getLevel());
}

void GameScene::initHeroData(int petId) {
    const PetConfig* pet = PetConfig::getByTag(petId);
    if (!pet)
        return;
    PetStats stats{
        .level = pet->getPetLevel(),
        .life = pet->getPetHp() + (guidedFight_ ? guidedLifeBonus(petId) : 0),
        .attack = pet->getPetAttack(),
        .defence = pet->getPetDefence(),
        .attackType = pet->attackType,
        .angerType = pet->rageId,
        .skillIds =
            rules::skillsAtStage({pet->skill1, pet->skill2, pet->skill3}, pet->getPetStage(), guidedFight_),
    };
    addFighter(Side::Hero, PetType{petId}, pet->name, std::move(stats));
}

void GameScene::initMonsData(int monsterId) {
    const MonsterConfig* monster = MonsterConfig::getByTag(monsterId);
    if (!monster)
        return;
    PetStats stats{
        .level = monster->level,
        .life = monster->hp,
        .attack = monster->attack,
        .defence = monster->defence,
        .attackType = monster->attackType,
        .skillIds = monster->skills,
    };
    // Empty slots are dropped, so a list of one skill and two None entries leaves one.
    std::erase(stats.skillIds, SkillId::None);
    addFighter(Side::Monster, monster->res, monster->name, std::move(stats));
}

void GameScene::addFighter(Side side, PetType kind, const std::string& name, PetStats stats) {
    Pet* pet = Pet::creatwith(kind);
    pet->enlist(side, std::move(stats));
    pet->setName(name);
    // Fighters stay hidden until they enter; doFightGuidanceAction relies on this to tell whether
    // the pets have come in yet.
    pet->setVisible(false);

    // The fighters stand a fifth of the shown width in from its edges, so that a narrow screen shows them
    // whole.
    const float shown = Global::designVisibleSize().width;
    const float height = pet->getArmatureSize().height;
    const bool hero = side == Side::Hero;
    const float standing = !hero && pet->isWitch() ? witchStandingHeight : standingHeight;
    // With 640 shown from an origin of 0, the hero stands at x 128 and the monster at x 512. A
    // fighter 100 high is placed at y 130, a monster witch of that height at y 70.
    pet->setFightPos({Global::designOriginPos().x + shown * (hero ? 0.2f : 0.8f), height * standing});
    pet->setPosition(pet->getFightPos());
    // Fighters are drawn facing left, the way a monster looks at the hero.
    if (hero)
        pet->setRotationY(-180);
    fightLayer_->addChild(pet, fighterZ);
    teamOf(side).pets.emplace_back(pet);
}

void GameScene::initSkill() {
    initSkillData();
    initSkillBar();
}

void GameScene::initSkillData() {
    for (const Side side : {Side::Hero, Side::Monster}) {
        Pet& own = fighter(side);
        Pet& foe = fighter(opposite(side));
        own.skill().init(
            SKILL_DATA{
                .petKind = own.getType(),
                .side = side,
                .attacker = own.getArmature(),
                .target = foe.getArmature(),
                .effectLayer = fightLayer_,
                .attackerPos = own.getFightPos(),
                .targetPos = foe.getFightPos(),
                .effectArmatureName = own.getEffectArmatureName(),
            },
            *this);
    }
}

void GameScene::nextHeroData() {
    // The index counts the fallen, so after one death among three heroes it is 1 and pets[1] takes
    // over. isBeaten is tested first because an index equal to the team's size has no entry. A
    // hero who is already current is left as he is.
    if (heroes_.isBeaten() || currentHero_ == heroes_.pets[heroes_.index])
        return;
    currentHero_->clearEffects();
    currentHero_->setVisible(false);
    currentHero_ = heroes_.pets[heroes_.index];
    currentHero_->clearEffects();
    currentHero_->equipSkills(currentMonster_->getLevel());
    initSkill();
    nextHeroAppear();
}

void GameScene::nextHeroAppear() {
    placeEnergyLabel();
    if (heroes_.lifeBar)
        heroes_.lifeBar->follow(*currentHero_);
}

void GameScene::nextPetData() {
    if (monsters_.isBeaten() || currentMonster_ == monsters_.pets[monsters_.index])
        return;
    currentMonster_->clearEffects();
    currentMonster_->setVisible(false);
    currentMonster_ = monsters_.pets[monsters_.index];
    currentMonster_->clearEffects();
    currentMonster_->equipSkills(currentHero_->getLevel(), true);
    // A new monster leaves the skill bar alone: this gives both skills their new attacker and
    // target without the initSkillBar that a new hero brings.
    initSkillData();
    if (monsters_.lifeBar)
        monsters_.lifeBar->follow(*currentMonster_);
}

} // namespace tilewander
