#pragma once

#include "Core/Prelude.h"
#include "Rules/Board.h"
#include "Rules/Items.h"
#include "engine/scene/Sprite.h"

namespace tilewander {

/// Whatever sits on a cell of the board: a piece, or the ice, web or wooden board that hinders one.
///
/// Xiao is a clear (`beRowXiao`: row clear), SeXiao the colour bomb, ZhaDan the bomb, Bingkuai ice,
/// ZhiZhuWang (ZZW) a spider's web and MuBan a wooden board.
class Candy : public Sprite {
public:
    static constexpr int noAward = -1;
    static constexpr int unscored = -1;
    /// The name of the number that shows the summed power of a clear.
    static constexpr std::string_view powerSumName = "powerSum";

    static Candy* creatwith(CandyType type) { return make<Candy>(type); }
    explicit Candy(CandyType type);

    CandyType getType() const { return state_.type; }
    void setType(CandyType type) { state_.type = type; }
    bool isSpent() const { return state_.type == CandyType::Spent; }
    CandyFlag getFlag() const { return state_.flag; }
    void setFlag(CandyFlag flag) { state_.flag = flag; }
    /// The special that a match has earned it, until the sweep makes it one.
    CandyFlag getProFlag() const { return proFlag_; }
    void setProFlag(CandyFlag flag) { proFlag_ = flag; }
    bool getMove() const { return state_.moving; }
    void setMove(bool moving) { state_.moving = moving; }
    bool isAtRest() const { return !getMove() && !isSpent(); }
    /// Whether the next sweep removes it.
    bool getRemove() const { return state_.marked; }
    void setRemove(bool marked) { state_.marked = marked; }
    /// Whether a combination will set it off.
    bool getSpecialRemove() const { return state_.claimed; }
    void setSpecialRemove(bool claimed) { state_.claimed = claimed; }
    /// Whether it has arrived or changed since it was last checked for a match.
    bool getNewHere() const { return newHere_; }
    void setNewHere(bool isNew) { newHere_ = isNew; }
    bool getDestroyByProp() const { return destroyByProp_; }
    void setDestroyByProp(bool byProp) { destroyByProp_ = byProp; }
    bool getColorChange() const { return state_.changesColour; }
    bool getVirusChanging() const { return virusChanging_; }
    bool getIce() const { return ice_; }
    const rules::Piece& getState() const { return state_; }

    /// The scale that fits it to its cell.
    float getOrigScale() const { return origScale_; }
    void setOrigScale(float scale);

    // Its power, and the number that a clear shows for it
    /// The cascade that takes it, up to the third.
    int getScorePlusIndex() const { return scorePlusIndex_; }
    void setScorePlusIndex(int index) { scorePlusIndex_ = index; }
    bool getShowPowerNum() const { return showPowerNum_; }
    void setShowPowerNum(bool shows) { showPowerNum_ = shows; }
    /// Where a clear that sums the power of its pieces shows that sum, in the board's space.
    Point getShowPowerNumPos() const { return showPowerNumPos_; }
    void setShowPowerNumPos(Point position) { showPowerNumPos_ = position; }
    /// The summed power that its removal shows; 0 shows none.
    int getTotalPowerNum() const { return totalPowerNum_; }
    void setTotalPowerNum(int power) { totalPowerNum_ = power; }
    /// Makes its removal show `power` at `position`.
    void showPowerSum(int power, Point position);
    /// The power that it hands to the fight as it goes.
    int power() const;

    // Awards
    bool getGift() const { return gift_; }
    void setGift(bool gift) { gift_ = gift; }
    bool getIsLoot() const { return isLoot(state_.type); }
    PveRewardItem getLoot() const { return loot_; }
    void setLoot(PveRewardItem loot) { loot_ = loot; }
    /// Its entry in the scene's list of the map's awards.
    int getBoardAwardIdx() const { return boardAwardIdx_; }
    void setBoardAwardIdx(int index) { boardAwardIdx_ = index; }
    void showFlashAni(float wait);

    // Conversions. A quiet one makes no sound.
    void beGift();
    void beStone();
    void beJewel(int kind);
    void beSkillBook(int kind);
    void beExp(int kind);
    void beEggs();
    void beBingkuai();
    void beZhiZhuWang();
    void beHMuBan(bool horizontal);
    /// A virus is on its way to it; `beVirus` is its arrival.
    void catchVirus();
    void beVirus();
    void beRowXiao(bool quiet) { beSpecial(CandyFlag::RowClear, quiet); }
    void beColXiao(bool quiet) { beSpecial(CandyFlag::ColumnClear, quiet); }
    void beZhaDan(bool quiet) { beSpecial(CandyFlag::Bomb, quiet); }
    void beSeXiao();
    /// Any of the four above, by its flag.
    void become(CandyFlag special, bool quiet);
    /// The skill bar's icons for anger that bombs and lines charge.
    void beAngerBoom(bool quiet);
    void beAngerRowCol(bool quiet);

    void beColorChange();
    void colorChangePause();
    void colorChangeContinue();
    void colorChangeStop();

    void shakeZhiZhuWang();

    // One action at a time moves a piece, and one scales it, so that it always ends on its cell at its size.
    void travel(ActionPtr action);
    /// Swells or shrinks to `factor` times its size and back, each way in `duration`.
    void pulse(float factor, float duration, int times = 1);
    void holdScale(float factor);

private:
    void beSpecial(CandyFlag special, bool quiet);
    void beAngerIcon(CandyFlag special, bool quiet);
    void beLoot(CandyType first, int kind, int kinds, std::string_view pictures);
    void takeFlag(CandyFlag special);
    Sprite* addMark(std::string_view picture);
    void bounce();
    /// A virus swells and shrinks for ever, starting `after` seconds from now.
    void breathe(float after);
    void ColorChange();
    void restWeb();
    void flashAniCallback();

    rules::Piece state_;
    CandyFlag proFlag_ = CandyFlag::Plain;
    float origScale_ = 1;
    int scorePlusIndex_ = unscored;
    int boardAwardIdx_ = noAward;
    Point showPowerNumPos_;
    int totalPowerNum_ = 0;
    PveRewardItem loot_{};
    bool newHere_ = false;
    bool gift_ = false;
    bool destroyByProp_ = false;
    bool virusChanging_ = false;
    bool ice_ = false;
    bool showPowerNum_ = false;
};

/// The frames `pattern` + number + ".png", in the order given.
std::vector<SpriteFrame*> numberedFrames(std::string_view pattern, std::initializer_list<int> numbers);

} // namespace tilewander
