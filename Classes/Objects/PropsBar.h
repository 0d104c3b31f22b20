#pragma once

#include "Core/Prelude.h"
#include "Objects/PropsEx.h"
#include "Rules/Ids.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {
class GlyphLabel;
class Sprite;
} // namespace engine

namespace tilewander {

/// The five battle props below the board: which are open at the player's level, how many of each are in
/// stock, and which are spent until the end of the round. Slot `i` is the child tagged `i`.
class PropsBar : public Node {
public:
    static constexpr int slotCount = 5;
    static constexpr float pressedScale = 1.1f;

    struct Slot {
        std::string_view name;
        ItemId prop;
        PropType type;
        int openFrom; ///< The newest open level from which the slot is open.
        std::string_view lockLabel;
        std::string_view lockedToast;
    };
    static const std::array<Slot, slotCount>& slots();
    /// The slot that holds the prop, if any.
    static std::optional<int> slotOf(ItemId prop);
    static std::optional<int> slotOf(PropType type);

    static PropsBar* create(int newestLevel) { return make<PropsBar>(newestLevel); }
    explicit PropsBar(int newestLevel);

    Node* slot(int index) const { return getChildByTag(index); }
    /// The slot under a point of the screen.
    std::optional<int> slotAt(Point world) const;
    bool isOpen(int index) const;
    /// Where a prop leaves its slot, in the bar's space.
    Point slotPos(int index) const;
    Sprite* picture(int index) const;

    void press(int index) const;
    void releaseAll() const;

    int stock(int index) const;
    /// Brings the slot's count up to date.
    void showStock(int index) const;
    /// Gives a slot that has just been opened its count, in place of its lock.
    void unlock(int index);

    bool isUsed(int index) const { return used_[static_cast<std::size_t>(index)]; }
    /// Greys the slot until `clearUsed`.
    void markUsed(int index);
    /// The freeze stays spent while its monster is held.
    void clearUsed(bool freezeToo);

    /// Hides the slot's picture while its prop is out.
    void takeOut(int index);
    /// Shows the picture of the prop that was out, if any.
    void putBack();
    std::optional<int> outOfSlot() const { return out_; }

private:
    void addSlot(int index);
    void addCount(int index);
    void addLock(int index);
    void grey(int index, bool on) const;

    int newestLevel_;
    std::array<GlyphLabel*, slotCount> counts_{};
    std::array<bool, slotCount> used_{};
    std::optional<int> out_;
};

} // namespace tilewander
