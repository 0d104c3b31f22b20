/*
 * Plays the ordinary attack of each kind of pet. A wind-up runs on the owner's armature, and its
 * end or a cue in it releases missiles, or a dash, toward the target. The action that moves them
 * ends in a hit with a HitId, which the impact code uses to choose burst and damage. Effects on
 * the effect layer use scene positions, while those added to the attacker use offsets from it.
 */
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Objects/Skill.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"

#include <array>
#include <cmath>

namespace tilewander {
namespace {

constexpr float fireballWait = 0.5f;
constexpr float fireballFlight = 0.1f;
constexpr float lobFlight = 0.8f;
constexpr int rootTrails = 4;
constexpr float rootFlight = 0.5f;
constexpr float fangFlight = 0.3f;
constexpr float witchBoltGap = 0.25f;
constexpr float witchBoltFall = 0.3f;
constexpr float dashTime = 0.3f;
constexpr float dashBack = 0.2f;

} // namespace

// Plays the movements one after another by calling itself with the rest. {"xuli1", "xuli2"} plays
// xuli1, then calls with {"xuli2"}, then with an empty list, which calls `release`. An empty list
// from the start releases at once.
void Skill::windUp(std::vector<std::string> movements, Effect::Callback release) {
    if (movements.empty()) {
        release();
        return;
    }
    // The name is copied out, because erasing the front would leave a reference to it dangling.
    const std::string first = movements.front();
    movements.erase(movements.begin());
    owner_.perform(first).then([this, rest = std::move(movements), release = std::move(release)]() mutable {
        windUp(std::move(rest), std::move(release));
    });
}

// Both control points of the curve are shifted by `lift`, so 120 bends the path upward and -120
// downward, while the end stays at the target.
void Skill::lob(Point from, float lift, float wait, float duration, HitId hitId) {
    const Point to = data_.targetPos;
    const Point rise{0, lift};
    ownEffect().at(from).mirrored(isHero()).play("putong").run(
        sequence(delay(wait),
                 bezierTo(duration, data_.attackerPos + Point{50, 0} + rise, to - Point{50, 0} + rise, to),
                 hit(hitId)));
}

void Skill::playMermaidPet() {
    const Point a = data_.attackerPos;
    ownEffect(behind).at({a.x, a.y - ownSize().height / 2}).playOut("faguang1");
    ownEffect().playOut("faguang2");
    windUp({"xuli1", "xuli2"}, [this, a] {
        owner_.perform("gongji");
        playSound("RENYU_ATTACK");
        const Point from{a.x + forward() * ownSize().width * 2 / 3, a.y};
        constexpr std::array lifts{120.f, 0.f, -120.f};
        constexpr std::array bubbles{HitId::Bubble1, HitId::Bubble2, HitId::Bubble3};
        // The bubbles start 0.1 apart and fly equally long, landing at 0.8, 0.9 and 1.0. Bubble3
        // thus comes last, as it must, since it alone carries the damage.
        for (std::size_t i = 0; i < bubbles.size(); ++i)
            lob(from, lifts[i], 0.1f * static_cast<float>(i), lobFlight, bubbles[i]);
    });
}

void Skill::playLightningPet() {
    owner_.perform("xuli1").then([this] {
        // The pet holds still while the charge plays over it, until gongji sets it moving again.
        data_.attacker->stop();
        Effect(data_.effectArmatureName, *data_.attacker)
            .at({40, ownSize().height / 2})
            .playOut("faguang")
            .then([this] {
                playSound("SHANDIAN_ATTACK");
                owner_.perform("gongji");
                const Point a = data_.attackerPos;
                ownEffect()
                    .at({a.x, a.y + ownSize().height / 3})
                    .mirrored(isHero())
                    .play("putong")
                    .run(flyTo(0.2f, targetFront(), HitId::Lightning));
            });
    });
}

void Skill::playMushroomPet() {
    windUp({"xuli1", "xuli2"}, [this] {
        playSound("MOGU_ATTACK");
        owner_.perform("gongji").then([this] { owner_.standby(); });
        const Point a = data_.attackerPos;
        const Point from{a.x + forward() * ownSize().width / 2, a.y};
        constexpr std::array spores{HitId::Spore1, HitId::Spore2, HitId::Spore3};
        // Starts are 0.2 apart, so the spores land at 0.8, 1.0 and 1.2, and Spore3 with the damage
        // is the last.
        for (std::size_t i = 0; i < spores.size(); ++i)
            lob(from, 150, 0.2f * static_cast<float>(i), lobFlight, spores[i]);
    });
}

void Skill::playFirePet() {
    playSound("LIEHUO_ATTACK");
    owner_.perform("xuli1").then([this] {
        owner_.perform("xuli2").then([this] {
            owner_.perform("gongji");
            sendFireball();
        });
        Effect projectile = ownEffect().anchor({0.5f, 0.9f}).mirrored(isHero()).playOnce("putong");
        // Two clocks can launch the fireball: this wait and the end of xuli2. If xuli2 ends at
        // 0.3, sendFireball cuts the wait short and the hit comes at 0.4 instead of 0.6.
        projectile.run(sequence(delay(fireballWait), flyTo(fireballFlight, targetFront(), HitId::Fire)));
        projectile_ = projectile.get();
    });
    Effect(data_.effectArmatureName, *data_.attacker).at({0, -ownSize().height / 2}).playOut("faguang");
}

void Skill::sendFireball() {
    // The fireball goes at the strike, unless its time has come first.
    if (Armature* projectile = projectile_) {
        // The waiting action holds a hit of its own; left running, it would strike a second time.
        projectile->stopAllActions();
        projectile->runAction(flyTo(fireballFlight, targetFront(), HitId::Fire));
    }
}

void Skill::playNightPet() {
    playSound("ANYE_ATTACKXULI");
    owner_.perform("xuli").then([this] {
        playSound("ANYE_ATTACK");
        owner_.perform("gongji");
    });
    // This missile keeps its own time from the start of the attack, 0.5 of waiting and 0.1 of
    // flight, and does not depend on when xuli ends.
    ownEffect()
        .anchor({0.5f, 0.7f})
        .mirrored(isHero())
        .playOnce("putong")
        .run(sequence(delay(fireballWait), flyTo(fireballFlight, targetFront(), HitId::Night)));
}

void Skill::playObscenePet() {
    playSound("DUCHAN_ATTACKXULI");
    windUp({"xuli1", "xuli2", "xuli3"}, [this] {
        playSound("DUCHAN_ATTACK");
        owner_.perform("gongji");
        dash();
    });
}

void Skill::dash() {
    // The armature moves within its pet, which faces the foe along its own negative x, mirrored or not.
    const float reach = std::abs(data_.targetPos.x - data_.attackerPos.x) - ownSize().width;
    // The hit falls at full reach, before the way back. The empty point is the armature's place
    // within its pet, and standby comes only once it is there again.
    data_.attacker->runAction(sequence(
        moveTo(dashTime, {-reach, 0}), hit(HitId::Dash), call([this] {
            Effect("weisuoshoutx", *data_.effectLayer, before).at(data_.targetPos).playOut("pengzhuang");
        }),
        moveTo(dashBack, {}), call([this] { owner_.standby(); })));
}

void Skill::playTreePet() {
    playSound("SHUYAO_ATTACKXULI");
    windUp({"xuli1", "xuli2"}, [this] {
        owner_.perform("gongji").cue("111", [this] { sendRoots(); }).then([this] { owner_.standby(); });
    });
}

void Skill::sendRoots() {
    playSound("SHUYAO_ATTACK");
    const Point a = data_.attackerPos;
    const float foeWidth = targetSize().width;
    // The roots run on to the foe's far side and a little lower. For a foe 90 wide at {600, 400},
    // with forward() at 1, they end at {645, 370}.
    const Point end{data_.targetPos.x + forward() * foeWidth / 2, data_.targetPos.y - foeWidth / 3};
    auto trail = callWithNode([this](Node& root) {
        playSound("SHUYAO_ATTACK");
        ownEffect().at(root.getPosition()).mirrored(isHero()).playOut("putong");
    });
    // The leading root leaves copies of itself along the way. The flight of 0.5 is split into five
    // parts, so the four copies appear at 0.1, 0.2, 0.3 and 0.4, and none at the landing.
    ownEffect()
        .at({a.x, a.y - ownSize().width / 3})
        .mirrored(isHero())
        .playOnce("putong")
        .run(together(flyTo(rootFlight, end, HitId::Tree),
                      repeat(sequence(delay(rootFlight / (rootTrails + 1)), std::move(trail)), rootTrails)));
}

void Skill::playBatPet() {
    playSound("BIANFU_ATTACKXULI");
    owner_.perform("xuli").then([this] {
        owner_.perform("xuli2", Armature::Loop::AsDefined);
        Effect(data_.effectArmatureName, *data_.attacker).at({0, -ownSize().height / 2}).playOut("faguang");
        Effect(data_.effectArmatureName, *data_.attacker, before).playOut("faguang2").then([this] {
            owner_.perform("gongji").then([this] { owner_.standby(); });
            sendFangs();
        });
    });
}

void Skill::sendFangs() {
    Effect fangs("xixue", *data_.effectLayer, before);
    const float half = fangs.get()->getContentSize().height / 2;
    // A monster's fangs have this one bone flipped, and the armature itself is left as it is.
    if (!isHero())
        if (Bone* face = fangs.get()->getBone("Layer5"))
            face->setScaleX(-1);
    playSound("ZHUORE_ATTACK");
    // The bite stops at the near edge of the foe. Start and end are both lowered by half the
    // fangs' height.
    const Point end = data_.targetPos + Point{-forward() * targetSize().width / 2, -half};
    fangs.at(data_.attackerPos - Point{0, half}).play("gongji").run(flyTo(fangFlight, end, HitId::Bat));
}

void Skill::playWitch() {
    owner_.perform("shifa").then([this] {
        owner_.perform("gongji").cue("1", [this] { sendWitchBolts(); }).onFrame("2", [] {
            playSound("NVWU_ATTACK");
        });
    });
    playSound("NVWU_ATTACKXULI");
}

void Skill::sendWitchBolts() {
    const int width = static_cast<int>(targetSize().width);
    constexpr std::array bolts{HitId::WitchBolt1, HitId::WitchBolt2, HitId::WitchBolt3};
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        // Each bolt picks its own spot, counted from the foe's left edge: at x 500 with a width of
        // 80, a roll of 30 lands at 490.
        const Point landing{data_.targetPos.x - static_cast<float>(width) / 2 +
                                static_cast<float>(chance::roll(width)),
                            data_.targetPos.y};
        // The waits are 0, 0.25 and 0.5 with a fall of 0.3, so WitchBolt3, the one that counts the
        // damage, lands last at 0.8.
        skyBolt(landing).run(sequence(delay(witchBoltGap * static_cast<float>(i)),
                                      moveTo(witchBoltFall, landing), hit(bolts[i]),
                                      call([] { playSound("NVWU_ATTACKHIT"); })));
    }
}

} // namespace tilewander
