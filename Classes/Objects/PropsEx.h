#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class Armature;
}

namespace tilewander {

class Pet;

/// What a battle prop does. The freeze has no picture of its own: its node only flies the ice.
enum class PropType { Hammer = 0, Rocket = 1, Balloon = 2, Swap = 3, Freeze = 4 };

/// A battle prop out of its slot: it follows the player's pick to the board and plays its effect there.
/// MuChui is the hammer, YanHua the rocket, QiQiu the balloon, JiaoHuan the swap and BingDong the freeze.
class PropsEx : public Node {
public:
    static constexpr int noPick = -1;
    using Acted = std::function<void(PropsEx&)>;
    using Ended = std::function<void()>;

    static PropsEx* createWithType(PropType type) { return make<PropsEx>(type); }
    explicit PropsEx(PropType type);

    PropType getPropType() const { return propType_; }
    void setPropType(PropType type) { propType_ = type; }
    /// The cells that the player has picked; the swap uses both.
    int getObjCandy1() const { return objCandy1_; }
    void setObjCandy1(int cell) { objCandy1_ = cell; }
    int getObjCandy2() const { return objCandy2_; }
    void setObjCandy2(int cell) { objCandy2_ = cell; }
    Point getPropPos() const { return propPos_; }
    void setPropPos(Point position) { propPos_ = position; }
    /// Selected and waiting for its target.
    bool isArmed() const { return armed_; }
    /// Spends it: it takes no further target.
    void disarm() { armed_ = false; }

    /// `acted` runs at the moment of the effect, `ended` when the node has gone.
    void setHandlers(Acted acted, Ended ended);

    /// Shows it at its slot, ready for a target.
    void playPropAnimation();
    // Each carries the prop to a point in its parent's space and sets it off.
    void moveMuChui(Point target);
    void moveYanHua(Point target);
    void moveQiQiu(Point target);
    void moveJiaoHuan(Point target);

    // The swap's picks: a marker at `at` in this node's parent, and the cell lit at `piece` on `grid`.
    void addJiaoHuanSel1(Point at, Point piece, Node& grid);
    void addJiaoHuanSel2(Point at, Point piece, Node& grid);
    void removeJiaoHuanSel1();
    void removeJiaoHuanSel2();

    /// Flies the ice from `from` to `to` on `layer` and holds the monster in it until it thaws.
    void playBingDong(Node& layer, Pet& monster, Point from, Point to);

    /// The rocket's blow on a piece, at a point of this node's parent.
    void addPengZhuangAni(Point at);
    void playMuChuiMusic();

private:
    struct Markers {
        Weak<Armature> marker;
        Weak<Armature> cell;
    };

    float travelTime(Point target) const;
    void addMarkers(Markers& markers, Point at, Point piece, Node& grid);
    static void removeMarkers(Markers& markers);
    void act();
    void end();
    void freezeArrived(Pet& monster);
    void freezeHit(Pet& monster);
    void holdIce(Pet& monster);

    PropType propType_;
    int objCandy1_ = noPick;
    int objCandy2_ = noPick;
    Point propPos_;
    bool armed_ = false;
    Node* visual_ = nullptr;
    Markers pick1_;
    Markers pick2_;
    Acted acted_;
    Ended ended_;
};

} // namespace tilewander
