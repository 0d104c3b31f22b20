#pragma once

#include "Objects/LastingEffect.h"
#include "Rules/Fight.h"
#include "Widgets/Effect.h"

#include <functional>
#include <vector>

#include <string>

namespace tilewander {

class GameScene;
class Pet;

/// What a skill needs to know about its side of the fight.
struct SKILL_DATA {
    PetType petKind = PetType::ShaYu;
    Side side = Side::Hero;
    Armature* attacker = nullptr;
    Armature* target = nullptr;
    Node* effectLayer = nullptr;
    Point attackerPos;
    Point targetPos;
    std::string effectArmatureName;
};

/// Set by a passive for the attack that it starts, and named after it: LianJi and SuGong strike a second
/// time, JiYun and XuanYun stun, ZhongJi and BaoJi hit hard.
enum class AttackModifier { None = -1, LianJi, SuGong, JiYun, XuanYun, ZhongJi, BaoJi };

/// Set by a passive in answer to a hit: DuoShan dodges, FanJi strikes back, NiXi strikes back harder.
enum class CounterMode { None = -1, DuoShan = 6, FanJi, NiXi };

/// What has just reached the target, named after its skill or its kind of pet (see `SkillId` and `PetType`).
/// Of a volley, only the last deals damage.
enum class HitId {
    Fire,
    Night,
    Lightning,
    Spore1,
    Spore2,
    Spore3,
    Dash,
    Bubble1,
    Bubble2,
    Bubble3,
    Tree,
    Bat,
    Shadow,
    WitchBolt1,
    WitchBolt2,
    WitchBolt3,
    XiXue,
    LastShadow = 18,
    DuGong,
    Arrow1,
    Arrow2,
    Arrow3,
    ZhuoRe,
    LieYan,
    CuiMian,
    HongLiu,
    CanFei,
    HellBolt,
    LastHellBolt,
};

/// The attacks of one pet.
///
/// A round is a single chain of callbacks. Every attack ends in one call of `attackTotalNum` (a skill
/// without a hit in `finishCast`), and each of those goes on in exactly one way: another attack, a death or
/// the end of the round. Whatever else plays meanwhile is decoration that nothing waits for.
class Skill {
public:
    explicit Skill(Pet& owner) : owner_(owner) {}

    /// Faces a new opponent.
    void init(SKILL_DATA data, GameScene& scene);

    // The turn
    /// The attack passive if it fires, else the normal attack.
    void attack();
    /// The pet has finished dying and another of its side follows.
    void handOver();
    void oneAttackEndReSet();
    /// The pet has finished dying and none follows.
    void GameResult(bool won);
    void clearFlags();
    static void reliveEvent();
    /// Logs that a skill has come into play, so that a fight's record shows which of them it reached.
    static void noteFired(SkillId skill);

    void playNormal();
    /// Announces the active skill and then plays it.
    void playEffectWithPetIndex(SkillId activeId, int petIndex);
    void playPassive(SkillId skill);

private:
    // Effects lie behind or before the fighters.
    static constexpr int behind = 3;
    static constexpr int before = 5;
    /// Marks the armatures of auras, buffs and debuffs.
    static constexpr int buffTag = 1113;

    // Skill.cpp: what the attacks share
    bool isHero() const { return data_.side == Side::Hero; }
    /// 1 when the target stands to the right, else -1.
    float forward() const { return isHero() ? 1.f : -1.f; }
    Size ownSize() const { return data_.attacker->getContentSize(); }
    Size targetSize() const { return data_.target->getContentSize(); }
    /// A third of the target's height below its middle, where most impacts go off.
    Point targetLow() const;
    /// The middle of the target's side that faces the attacker.
    Point targetFront() const;
    Pet& foe() const;
    int round() const;
    /// An effect in the effect layer, at the attacker's place.
    Effect effect(std::string_view armature, int z = before) const;
    Effect ownEffect(int z = before) const { return effect(data_.effectArmatureName, z); }
    /// An active skill's effect in the effect layer; they are drawn facing the monster.
    Effect skillEffect(std::string_view armature, int z = before) const;
    /// Ends a missile's flight.
    ActionPtr hit(HitId hitId);
    ActionPtr flyTo(float duration, Point point, HitId hitId);
    /// A bolt high in the sky that is aimed at `landing`.
    Effect skyBolt(Point landing) const;
    void playSkillXuli();
    void playActiveWithTx(Node& splash);
    void playActive();
    void sceneCloseUp(float delay);
    static void removeArmature(Armature& armature);

    // SkillTurns.cpp
    void attackTotalNum(int amount, bool isNormal);
    /// A hit that another follows: it neither kills nor provokes, and only a foe at rest flinches.
    void graze();
    /// The skill that shapes the resolving hit; spends a one-shot modifier.
    SkillId spendModifier();
    SkillId rollFoeReaction() const;
    bool reviveFoe();
    bool playPendingActive();
    bool isCountering() const;
    bool owesSecondAttack() const;
    void thisSideAttackEnd();
    void heroAttackEnd();
    void monsterAttackEnd();
    void otherSideAttackBegin();
    void monsterTurn();
    /// The end of an active skill that has no hit.
    void finishCast();

    // SkillHits.cpp
    void attackCallBack(Armature& missile, HitId hitId);
    /// The damage of an attack that brings no figure of its own.
    int plainHit() const;
    void drawImpact(Armature& missile, HitId hitId);
    void playNormalAttackPengZhuang(HitId kind, Point point);
    /// Turns the missile into its impact at `point`.
    void shatter(Armature& missile, Point point, std::string_view movement = "pengzhuang") const;
    void drain(SkillId skill);

    // SkillNormalAttacks.cpp
    void playMermaidPet();
    void playLightningPet();
    void playMushroomPet();
    void playFirePet();
    void playNightPet();
    void playObscenePet();
    void playTreePet();
    void playBatPet();
    void playWitch();
    /// Plays the movements in turn on the attacker, and then `release`.
    void windUp(std::vector<std::string> movements, Effect::Callback release);
    /// Sends a missile that flies along a curve, `lift` above the straight line.
    void lob(Point from, float lift, float wait, float duration, HitId hitId);
    void sendFireball();
    void dash();
    void sendRoots();
    void sendFangs();
    void sendWitchBolts();

    // SkillStrikes.cpp: active skills that deal damage
    void playHongLiu();
    void attackEventHongLiu();
    void attackFrameHongLiu(Armature& cast);
    void hitHongLiu();
    void playZhuoRe();
    void attackEventZhuoRe();
    void hitZhuoRe(Armature& fireball);
    void playLieYan();
    void attackEventLieYan();
    void trailingCallBackLieYan(float x);
    void hitLieYan(Armature& ball);
    void playDiYuLeiGuang();
    void attackEventDiYuLeiGuangStage1();
    void playDiYuLeiGuangSound(bool first);
    void hitDiYuLeiGuang();
    /// The skill value with the caster's damage base.
    int strikeValue(SkillId skill, bool whole = false) const;

    // SkillDebuffs.cpp
    void playPoJia();
    void attackEventPoJia(Armature& arrow, float wait, HitId hitId);
    void trailingCallBackPoJia(float y, float wait);
    static void testPlayMusic();
    void hitPoJia(Armature& arrow);
    void playCanFei();
    void attackEventCanFei();
    void hitCanFei(Armature& missile);
    void playDuGong();
    void attackEventDuGong();
    void hitDuGong(Armature& missile);
    void playCuiMian();
    void attackFrameCuiMian();
    void hitCuiMian(Armature& bolt);
    void playXuanYun(SkillId stun);
    /// Shows the immunity of a monster that has it.
    bool foeResists(SkillId debuff, bool show = true);
    /// Applies the debuff to the foe; false when it was on already and has only been renewed.
    bool afflict(SkillId debuff, int rounds = LastingEffect::usualRounds);
    Effect markOnTarget(std::string_view armature, int z = 0) const;
    /// Loops the mark until one of its movement events finds that the slot's time is up.
    void showWhileOn(Pet& bearer, LastingEffect& slot, Effect mark, std::string_view movement,
                     std::function<void(Armature&)> onEvent = {});

    // SkillBuffs.cpp: what a pet casts on itself
    void prepareForBuXue();
    void attackEventBuXue(Armature& cast);
    void prepareForJianRen();
    void attackEventJianRen(Armature& cast);
    void prepareForXuShi();
    void attackEventXuShi(Armature& cast);
    void playQiangZhuang();
    void playTieBi();
    void playWuMian();
    void playMoMian();
    void playImmunity(std::string_view armature);
    void playShenDun();
    /// Keeps the aura until its owner loses it.
    void keepAura(Effect aura, std::string_view movement);
    /// An effect on the attacker's body, `drop` below its origin.
    Effect markOnSelf(std::string_view armature, int z, float drop = 0) const;
    /// Where auras sit on the attacker's body for its kind; the witch's, which floats, are given apart.
    Point auraPlace(Point onWitch) const;
    /// Round the witch's body, above her hem.
    Point witchWaist(float x) const;

    // SkillPassives.cpp
    void attackWith(AttackModifier modifier);
    void playBaoJi();
    void playLianJI();
    void playFanJi(CounterMode mode);
    void playDuoShan();
    void playFuSheng();
    void chargeDrain(std::function<void(Armature&)> release);
    void playXiXue();
    void attackEventXiXue(Armature& charge);
    void playShiXue();
    void attackEventShiXue(Armature& charge);
    void removeBatPuTong1(Armature& shadow);
    void scaleBatPet1(Node& shadow);
    void scaleBatPet2(Node& shadow);
    void scaleBatPet3(Node& shadow);

    Pet& owner_;
    GameScene* scene_ = nullptr;
    SKILL_DATA data_;
    AttackModifier attackModifier_ = AttackModifier::None;
    CounterMode counterMode_ = CounterMode::None;
    SkillId activeId_ = SkillId::None;
    HitId hitId_ = HitId::Fire;
    int landed_ = 0;            ///< The missiles of the running volley that have arrived.
    Weak<Armature> projectile_; ///< A missile that either of two moments may send off.
    Weak<Armature> glowArmature_;
    // The size that the shadows of a swarm pass on to each other, on the way in and on the way down.
    float scalesIn_ = 1;
    float scalesOut_ = 1;
};

} // namespace tilewander
