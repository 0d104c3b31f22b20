#pragma once

#include <array>
#include <type_traits>

// The numbers that tables, saved profiles and the host agree on. None of them may change.
namespace tilewander {

/// The number behind an id.
template <typename Id>
requires std::is_enum_v<Id>
constexpr int toInt(Id id) {
    return static_cast<int>(id);
}

constexpr int firstPetId = 1; ///< The pet that every player starts with.
constexpr int lastPetId = 8;
constexpr int lastLevelId = 80;
constexpr int guidedLevelId = 9999; ///< The scripted first fight.

enum class ItemId {
    None = 0,
    FirstPiece = 1001, ///< A pet's pieces are 1000 + its id; see pieceOf().
    LastPiece = 1010,
    SmallSkillBook = 2001,
    MediumSkillBook = 2002,
    LargeSkillBook = 2003,
    SmallPotion = 3001,
    MediumPotion = 3002,
    LargePotion = 3003,
    SweepTicket = 3004,
    Hammer = 4001,
    Freeze = 4002,
    Balloon = 4003,
    Swap = 4004,
    Rocket = 4005,
    SmallCoinJewel = 5001,
    LargeCoinJewel = 5002,
    SmallDiamondJewel = 6001,
    LargeDiamondJewel = 6002,
    // These appear in reward lists only; the item table does not hold them.
    Coin = 10000,
    Power = 20000, ///< Stamina.
    Diamond = 30000,
    PetExp = 40000,
};

inline constexpr std::array expPotions{ItemId::SmallPotion, ItemId::MediumPotion, ItemId::LargePotion};

constexpr ItemId pieceOf(int petId) {
    return ItemId{toInt(ItemId::FirstPiece) + petId - firstPetId};
}

constexpr int petOfPiece(ItemId piece) {
    return toInt(piece) - toInt(ItemId::FirstPiece) + firstPetId;
}

/// What a payment buys.
enum class PayIndex {
    None = 0,
    DiamondTier1 = 1,
    DiamondTier2 = 2,
    DiamondTier3 = 3,
    DiamondTier4 = 4,
    DiamondTier5 = 5,
    PropPack = 6,
    LimitedPackage = 7,
    Revive = 8,
    SkipLevel = 9,
    SweepTickets = 10,
    SuperPotion = 11,
    UnlockPetStage1 = 12,
    UnlockPetStage2 = 13,
    UnlockPetStage3 = 14,
    UnlockPetStage4 = 15,
    QuickRecharge = 100,
};

enum class SkillId {
    None = 0,
    ZhongJi = 1,           ///< Heavy blow: a critical hit.
    HongLiu = 2,           ///< Torrent: a strike.
    LianJi = 3,            ///< Combo: a second attack.
    PoJia = 4,             ///< Armour break.
    FanJi = 5,             ///< Counter-attack.
    BuXue = 6,             ///< Heal.
    ZhuoRe = 7,            ///< Scorch: a fireball.
    DuoShan = 8,           ///< Dodge.
    JiYun = 9,             ///< Knock out: a stun.
    CanFei = 10,           ///< Cripple: attack down.
    DuGong = 11,           ///< Poison.
    SuGong = 12,           ///< Quick attack: a second attack.
    AttackUp = 13,         ///< Raises the attack stat.
    JianRen = 14,          ///< Toughness: a damage shield.
    NiXi = 15,             ///< Comeback: a stronger counter-attack.
    LifeUp = 16,           ///< Raises the life stat.
    XuShi = 17,            ///< Gather strength: an attack boost.
    BaoJi = 18,            ///< Critical hit.
    XuanYun = 19,          ///< Daze: a stun.
    CuiMian = 20,          ///< Sleep.
    DefenceUp = 21,        ///< Raises the defence stat.
    XiXue = 22,            ///< Life drain.
    ShiXue = 23,           ///< Bloodthirst: a draining swarm.
    LieYan = 24,           ///< Blaze: a flame ball.
    FuSheng = 25,          ///< Revive.
    HardShell = 26,        ///< Announces a monster's high defence.
    QiangZhuang = 27,      ///< Sturdy: immune to poison, sleep and stuns.
    TieBi = 28,            ///< Iron wall: immune to weakly charged hits.
    WuMian = 29,           ///< Immune to scissors attacks.
    MoMian = 30,           ///< Immune to rock attacks.
    ShenDun = 31,          ///< Divine shield: immune to normal attacks.
    DiYuLeiGuang = 32,     ///< Hell lightning.
    GuidedLeiGuang = 9999, ///< Hell lightning as cast in the scripted first fight.
};

/// The kind that draws a fighter. The player's pets have their table id as kind.
enum class PetType {
    ShaYu = 1,      ///< Shark.
    GuangChong = 2, ///< Lightning grub.
    MoGu = 3,       ///< Mushroom.
    HuoChong = 4,   ///< Fire grub.
    AnChong = 5,    ///< Night grub.
    WeiSuoShou = 6, ///< Sly beast.
    ShuGuai = 7,    ///< Tree spirit.
    BianFu = 8,     ///< Bat.
    ShiTou = 9,     ///< Stone; drawn as the shark.
    TianMa = 10,    ///< Winged horse; drawn as the shark.
    NvWu = 11,      ///< The witch.
};

/// Each beats the next, and the last beats the first.
enum class AttackType { Rock = 0, Scissors = 1, Paper = 2 };

/// The kind of candy that charges a pet's active skill. 1 to 6 are the candy colours.
enum class AngerType {
    None = 0,
    Colour1 = 1,
    Colour2 = 2,
    Colour3 = 3,
    Colour4 = 4,
    Colour5 = 5,
    Colour6 = 6,
    Line = 7,
    Bomb = 8,
    ColourBomb = 9,
    Virus = 10,
};

/// The counter behind an honour.
enum class HonorType {
    PveCount = 1,
    PveWinCount,
    PveLoseCount,
    PvpCount,
    PvpWinCount,
    PvpLoseCount,
    PetTotalLevel,
    ExchangeCoinCount,
    BuyPowerCount,
    FinishTaskCount,
    HasCoinNum,
    PetUpStageCount,
    BuyPropNum,
    VipLevel,
    RefreshShopCount,
};

/// What a side task asks for.
enum class TaskType {
    WinLevel = 1,
    UseHammer,
    UseSwap,
    UseFreeze,
    UseBalloon,
    UseRocket,
    PetLevel,
    SkillLevel,
    PetStage,
};

enum class PageTag { None = 0, Main = 100, Map = 200, Battle = 300 };

enum class SceneId { None = 0, Map = 1, Battle = 2, Main = 3 };

} // namespace tilewander
