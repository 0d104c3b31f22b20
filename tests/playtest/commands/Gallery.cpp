// Walks the whole game and saves a picture of every screen, so that the art can be judged screen by screen
// at any window size.
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LevelStart.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/LogoScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/FirstGiftLayer.h"
#include "Scenes/Popup/GameBagLayer.h"
#include "Scenes/Popup/GameHelpLayer.h"
#include "Scenes/Popup/GamePauseLayer.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Scenes/Popup/GameSettingLayer.h"
#include "Scenes/Popup/GetNewPetLayer.h"
#include "Scenes/Popup/GetNewPiecesLayer.h"
#include "Scenes/Popup/GetWayLayer.h"
#include "Scenes/Popup/HonorLayer.h"
#include "Scenes/Popup/LimitedPackageLayer.h"
#include "Scenes/Popup/MainTaskLayer.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Scenes/Popup/PetLevelUpLayer.h"
#include "Scenes/Popup/PetSkillUpLayer.h"
#include "Scenes/Popup/PetStageUpLayer.h"
#include "Scenes/Popup/PetUpgradeLayer.h"
#include "Scenes/Popup/PreWarTipLayer.h"
#include "Scenes/Popup/PropDetailLayer.h"
#include "Scenes/Popup/RechargeLayer.h"
#include "Scenes/Popup/ShopLayer.h"
#include "Scenes/Popup/SkillDetailLayer.h"
#include "Scenes/Popup/SkillUpgradeLayer.h"
#include "Scenes/Popup/TaskLayer.h"
#include "Scenes/Popup/UnlockPetLayer.h"
#include "Scenes/Popup/VipPrivilegeLayer.h"
#include "Scenes/Popup/WipeDataLayer.h"
#include "Scenes/Popup/WipeLayer.h"
#include "Scenes/TopMenuLayer.h"
#include "Widgets/Offers.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/TipLayer.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/SkillConfig.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/armature/ArmatureData.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

#include <map>

namespace playtest {
namespace {

using namespace engine;
using namespace tilewander;

// Starts the game through a Driver, gives the player a made-up history, then reaches screen after
// screen and saves each as a PNG. `define` fills a Settings from the command line, and `gallery`
// makes the Driver, prepares the profile and runs Gallery::all(). The stages of all() lean on one
// another: the main page carries the popups, help and tips, its explore button leads to the map,
// and the battles start from there. The frame strips need none of that, as they draw on a scene of
// their own. Most popups pass through popup(), which opens one, pictures it and clears the page
// again, while attempt() turns an exception into a counted miss.
constexpr float settleTime = 1.5f;   ///< Lets a popup scale in and its contents slide and count up.
constexpr float pageTime = 3;        ///< Lets a page's islands, clouds and top bar fly in.
constexpr float battleTime = 6;      ///< Lets the fighters walk on and the board drop in.
constexpr float resultTime = 6;      ///< Lets a result's stars and rewards, or a level-up's rows, appear.
// The middle profile wins levels 1 to 44 and sets its custom tag to 45; the popups that need a
// level then use 44.
constexpr int openedLevels = 45;     ///< Far enough that the map shows won, newest and locked levels.
constexpr int lockedPet = lastPetId; ///< Left locked, for the screens that sell a pet.
constexpr int lastGuideline = 30;    ///< Above every guideline of the tutorial's table.
constexpr int sectionLevels = 10;
// Whole-number division, so only full groups of ten levels count as sections.
constexpr int mapSections = lastLevelId / sectionLevels;
constexpr int helpPageCount = 5;

/// A level of each battle backdrop, in the order of the backdrops' numbers.
constexpr std::array backdropLevels{61, 31, 1, 41, 21, 11};

// Each name is an armature's file without its ending: strip() adds ".ExportJson" to load it and
// uses the bare name to create it.
constexpr std::array characters{"huochongdz", "shayudz",   "guangchongdz", "anchongdz", "bianfudz",
                                "mogudz",     "shuguaidz", "weisuoshoudz", "nvwudz"};
constexpr std::array skillEffects{
    "jntexiao",  "anchongtx", "baoji",        "bianfutx", "canfei", "cuimian",     "dugong",  "duoshan",
    "fanji",     "fusheng",   "guangchongtx", "hongliu",  "huixue", "huochongtx",  "jianren", "lianji",
    "lieyan",    "mogutx",    "momian",       "nvwutx",   "pojia",  "qiangzhuang", "shayutx", "shendun",
    "shuguaitx", "tiebi",     "weisuoshoutx", "wumian",   "xixue",  "xuanyun",     "xushi",   "zhuore"};

constexpr Color stripBackdrop{70, 110, 140};
// Taken off the top of each row before the armature's scale is worked out, so a pose at rest does
// not run into its row's label.
constexpr float stripLabelHeight = 22;
constexpr float stripLabelSize = 18;
// Keeps a tiny armature from being blown up to fill its cell.
constexpr float stripMaxScale = 1.5f;

/// How far the pictured player has come.
enum class Progress {
    New,  ///< The tutorial done and nothing else: the first pet, no money.
    Mid,  ///< Half the levels won, most pets, money to spend: every screen opens.
    Late, ///< Every level won, every pet but one at its highest, the widest numbers.
};

// The defaults stand when an option is left out, and the help texts in `define` quote them, so
// change both together. `frames` must be at least 1 because strip() divides by it; the parser's
// range check sees to that.
struct Settings {
    std::filesystem::path out = "gallery";
    int frames = 8;
    bool strips = true;
    bool screens = true;
    Progress progress = Progress::Mid;
};

/// The newest open level, whose popups the gallery shows.
int newestLevel(Progress progress) {
    switch (progress) {
    case Progress::New: return 1;
    case Progress::Mid: return openedLevels - 1;
    case Progress::Late: return lastLevelId;
    }
    // Not reached for the three named values; it gives the function a result should the enum hold
    // another number.
    return 1;
}

// Gives levels 1 to `last` stars and a first win. A number without a level is skipped.
void winLevels(int last, bool allStars) {
    for (int level = 1; level <= last; ++level)
        if (PveConfig* pve = PveConfig::getByTag(level)) {
            // Without allStars the stars go round with the level, so the map shows each count:
            // level 1 gets 2, level 2 gets 3, level 3 gets 1, and level 4 gets 2 again.
            pve->setStar(allStars ? 3 : 1 + level % 3);
            pve->setFirstWin(true);
        }
}

/// Every pet but the one left for sale, at its highest level, stage and skills; the longest name shown.
void growAllPets() {
    UserData& profile = *UserData::getInstance();
    const PetConfig* longest = nullptr;
    // Stops before lockedPet, which is the last id, so the screens that sell a pet still have one
    // that is not owned.
    for (int petId = firstPetId; petId < lockedPet; ++petId)
        if (PetConfig* pet = PetConfig::getByTag(petId)) {
            profile.addPet(*pet);
            pet->setUnlockAniStatus(true);
            pet->setPetLevel(rules::maxPetLevel);
            pet->setPetStage(rules::maxPetStage);
            pet->setSkillLevel1(rules::maxSkillLevel);
            pet->setSkillLevel2(rules::maxSkillLevel);
            pet->setSkillLevel3(rules::maxSkillLevel);
            // Skill levels are kept in two places, on the pet by slot and on the skill's own
            // config, so both are raised to agree.
            for (const SkillId id : pet->skills)
                if (SkillConfig* skill = SkillConfig::getByTag(id))
                    skill->setLevel(rules::maxSkillLevel);
            // size() counts the string's units, not its drawn width. On a tie the earlier pet
            // stays.
            if (!longest || pet->name.size() > longest->name.size())
                longest = pet;
        }
    // The current pet is the one mainPopups() shows, so this choice puts the longest name on the
    // pet screens.
    if (longest)
        profile.setCurPetTag(longest->id);
}

void prepareMidProfile() {
    UserData& profile = *UserData::getInstance();
    winLevels(openedLevels - 1, false);
    profile.setCustomTag(openedLevels);
    for (int petId = firstPetId; petId < lockedPet; ++petId)
        if (PetConfig* pet = PetConfig::getByTag(petId)) {
            profile.addPet(*pet);
            pet->setUnlockAniStatus(true);
        }
    // Six of each item, with pieces of both the pet for sale and the first pet, so that the bag
    // has varied contents.
    for (const ItemId item :
         {ItemId::SmallPotion, ItemId::MediumPotion, ItemId::LargePotion, ItemId::SmallSkillBook,
          ItemId::MediumSkillBook, ItemId::SweepTicket, ItemId::Hammer, ItemId::Rocket, ItemId::Freeze,
          pieceOf(lockedPet), pieceOf(firstPetId)})
        profile.refreshConfig(item, 6);
    profile.setCoin(88888);
    profile.setDiamond(1314);
    profile.setPower(999);
    profile.setVipLevel(2);
}

// Goes for the widest texts: large counts of every item, eight digits of coins and all stars, to
// show where a layout runs out of room.
void prepareLateProfile() {
    constexpr int manyItems = 9999;
    constexpr int vipPointsForAll = 100000;
    UserData& profile = *UserData::getInstance();
    winLevels(lastLevelId, true);
    profile.setCustomTag(lastLevelId);
    growAllPets();
    for (const PropConfig* item : PropConfig::all())
        profile.refreshConfig(item->id, manyItems);
    profile.setCoin(99999999);
    profile.setDiamond(999999);
    profile.setCurVipExp(vipPointsForAll);
    profile.setPowerWithLimite(9999);
}

// Needs the game to be started, and must run before the main page is reached, so that the pages
// are built from the finished profile.
void prepareProfile(Progress progress) {
    auto& guidance = *GuidanceHelper::sharedGuidanceHelper();
    // Done for every profile, the new one included, so that the tutorial does not step in front of
    // the screens. Marking stops at lastGuideline, which therefore has to stay at or above the
    // highest guideline.
    for (int guideline = 1; guideline <= lastGuideline; ++guideline)
        guidance.markKeyPoint(guideline);
    if (progress == Progress::Mid)
        prepareMidProfile();
    else if (progress == Progress::Late)
        prepareLateProfile();
    UserData& profile = *UserData::getInstance();
    profile.setLimitePackageFinish(progress != Progress::New);
    // Comes last, when the pets have been added and the current one chosen; battles() later asks
    // the profile for its team.
    profile.refreshTeam();
}

// Holds references to the Driver and the Settings, so both must outlive it; in gallery() they do.
// Its methods share the game's present scene as unspoken state: each expects the page that the one
// before it left.
class Gallery {
public:
    Gallery(Driver& game, const Settings& settings) : game_(game), settings_(settings) {}

    // The order matters. pages() ends on the main page, which the next three need; map() leaves it
    // for good, and battles() passes the map as the place it starts from. strips() replaces the
    // scene, so it goes last, and it works without the other stages. An exception raised outside
    // attempt() ends the whole walk.
    void all() {
        if (settings_.screens) {
            pages();
            mainPopups();
            helpPages();
            tips();
            map();
            battles();
        }
        if (settings_.strips)
            strips();
        fmt::print("{} pictures in {}, {} screens missed\n", saved_, settings_.out.string(), missed_);
    }

    int missed() const { return missed_; }

private:
    // Lets the game run for `wait` before taking the picture, so that the animations have played.
    // The name becomes the file's name, so two shots of one name would share a file.
    void shot(const std::string& name, float wait = settleTime) {
        game_.run(wait);
        game_.screenshot(settings_.out / (name + ".png"));
        ++saved_;
        fmt::print("{}\n", name);
    }

    /// Takes away every popup at once, so that the next one opens on a bare page.
    void closeAll() {
        // Searches afresh each time instead of keeping a list, because removing a popup takes the
        // popups inside it along, such as the item detail that "shop-buy" puts on the shop.
        while (auto* popup = game_.tryFind<PopupBaseLayer>())
            popup->removeFromParent();
        game_.step();
    }

    /// A screen that cannot be reached is reported, and the walk goes on to the next.
    void attempt(const std::string& name, const std::function<void()>& reach) {
        // Counts one miss however many pictures `reach` had still to take. Only exceptions derived
        // from std::exception are caught.
        try {
            reach();
        } catch (const std::exception& error) {
            ++missed_;
            fmt::print(stderr, "{}: {}\n", name, error.what());
        }
    }

    // `open` runs before this returns, so callers may capture their locals by reference. The shot
    // belongs to the attempt, so a popup that fails to open leaves no picture, while the closing
    // lies outside it and clears up after a failure too.
    void popup(const std::string& name, const std::function<void()>& open, float wait = settleTime) {
        attempt(name, [&] {
            open();
            shot(name, wait);
        });
        closeAll();
    }

    void pages() {
        // The logo and loading screens pass by themselves, so their waits are short: a longer one
        // could picture the next screen instead.
        shot("logo", 0.6f);
        game_.waitFor<LoadingScene>();
        shot("loading", 0.3f);
        game_.waitFor<MainScene>(60);
        // A popup that has opened by itself over the main page would cover it in the picture.
        closeAll();
        shot("main", pageTime);
    }

    // Popups hang either on the page or on the top bar, and both must be found on the main scene
    // first. `pet` is read once, after the profile has been prepared.
    void mainPopups() {
        auto& page = *game_.find<MainScene>();
        auto& bar = *game_.find<TopMenuLayer>();
        const int pet = UserData::getInstance()->getCurPetTag();
        const int none = Node::noTag;
        popup("shop", [&] { openPopup<ShopLayer>(page, PopupTag::shop, "shop.json"); });
        // The detail is a child of the shop, so the shop shows behind it and closing the shop
        // removes both. If the shop has no items, at(0) throws and the screen counts as missed.
        popup("shop-buy", [&] {
            auto* shop = openPopup<ShopLayer>(page, PopupTag::shop, "shop.json");
            openPopup<PropDetailLayer>(*shop, none, "propDetail.json")
                ->initData(ItemId::Hammer, false, UserData::getInstance()->getShopItem().at(0));
        });
        popup("bag", [&] { openPopup<GameBagLayer>(bar, none, "bag.json"); });
        popup("bag-sell", [&] {
            auto* bag = openPopup<GameBagLayer>(bar, none, "bag.json");
            auto* detail = PropDetailLayer::create();
            detail->initPopup("propDetail.json");
            detail->initData(ItemId::SmallPotion, true, 0);
            bag->addChild(detail, zOrder::popup);
        });
        popup("recharge", [&] { openPopup<RechargeLayer>(bar, none, "transfer.json"); });
        popup("vip", [&] { openPopup<VipPrivilegeLayer>(bar, none, "vip.json"); });
        popup("first-gift",
              [&] { openPopup<FirstGiftLayer>(bar, none, "firstTransfer.json")->initFirstGift(); });
        popup("limited-package",
              [&] { openPopup<LimitedPackageLayer>(page, none, "present.json")->initData(true); });
        popup("main-task", [&] { openPopup<MainTaskLayer>(bar, PopupTag::mainTask, "mainMisson.json"); });
        // Tasks and honours share one layout file; the class of the layer makes the difference.
        popup("tasks", [&] { openPopup<TaskLayer>(bar, none, "mission.json"); });
        popup("honours", [&] { openPopup<HonorLayer>(bar, none, "mission.json"); });
        popup("settings", [&] { openPopup<GameSettingLayer>(bar, none, "setting.json"); });
        popup("pet-home", [&] { openPopup<PetHomeLayer>(page, PopupTag::petHome, "home.json", pet); });
        popup("pet-level-up", [&] { openLevelUp(page, pet); });
        popup("pet-stage-up", [&] { openStageUp(page, pet); });
        popup("pet-skill-up", [&] { openSkillUp(page, *PetConfig::getByTag(pet), 1); });
        // This and the next two use lockedPet because no profile here adds it, so the offer, the
        // ways to get it and its pieces make sense.
        popup("unlock-pet", [&] { offerPet(page, lockedPet); });
        popup("get-way", [&] { showGetWay(page, pieceOf(lockedPet)); });
        popup("new-pieces", [&] {
            page.addChild(GetNewPiecesLayer::create("getNewPieces.json", lockedPet), zOrder::popup);
        });
        popup("new-pet", [&] {
            auto* popup = GetNewPetLayer::create();
            popup->initPopup("getNewPet.json", firstPetId + 1);
            page.addChild(popup, zOrder::newPet, PopupTag::newPet);
        });
        unopenedPopups(page, pet);
        closeAll();
    }

    /// Popups that nothing in the game opens yet, opened as their tests open them.
    void unopenedPopups(Node& page, int pet) {
        // The order of the calls differs between these popups. The skill, wipe and upgrade popups
        // get their data before initPopup, the pre-war tips after it, so a new one should follow
        // its own class and not its neighbour here.
        const int level = newestLevel(settings_.progress);
        popup("skill-upgrade", [&] {
            auto* popup = SkillUpgradeLayer::create();
            popup->initSkillId(PetConfig::getByTag(pet)->getPetSkill(1));
            popup->initPopup("skillUpgrade.json");
            page.addChild(popup, zOrder::popup);
        });
        popup("wipe", [&] {
            auto* popup = WipeLayer::create();
            popup->initCustomTag(level);
            popup->initPopup("wipe.json");
            page.addChild(popup, zOrder::popup);
        });
        // Waits longer than the other popups because its rows appear one after another.
        popup(
            "pet-upgrade",
            [&] {
                auto* popup = PetUpgradeLayer::create();
                popup->initData(3);
                popup->initPopup("upgrade.json");
                page.addChild(popup, zOrder::popup);
            },
            resultTime);
        // Read outside popup(), so the level must exist and have a monster: an exception here
        // would not be counted as a miss but end the walk.
        const int monster = PveConfig::getByTag(level)->monsters.at(0);
        // The pictures are named by the constants' numbers, so changing those numbers renames the
        // files.
        for (const int kind : {PreWarTipLayer::WeakToChange, PreWarTipLayer::BeatenToChange,
                               PreWarTipLayer::WeakToChangeAgain, PreWarTipLayer::WeakToUpgrade})
            popup(fmt::format("pre-war-{}", kind), [&] {
                auto* popup = PreWarTipLayer::create();
                popup->initPopup("preWarTip.json");
                popup->initData(kind, pet, monster);
                page.addChild(popup, zOrder::popup);
            });
    }

    // One popup stays open for all the pages, which is why this uses attempt() with a loop and not
    // popup(), which would close it after a single shot. If a tap fails, the pages after it are
    // skipped and the whole help counts as one miss.
    void helpPages() {
        openPopup<GameHelpLayer>(*game_.find<MainScene>(), Node::noTag, "help.json");
        attempt("help", [this] {
            for (int page = 1; page <= helpPageCount; ++page) {
                // The first page shows on opening, so five pages take four taps.
                if (page > 1)
                    game_.tap("nextBtn");
                shot(fmt::format("help-{}", page));
            }
        });
        closeAll();
    }

    void tips() {
        Node& page = *game_.find<MainScene>();
        popup("tip-message", [&] { showMessage(page, "背包已满，请先整理一下背包吧！", {}); });
        popup("tip-coins", [&] { offerCoins(page, 120000); });
        popup("tip-coin-pack", [&] { offerCoinPack(page); });
        popup("tip-stamina", [&] { offerStamina(page); });
        popup("tip-stamina-pack", [&] { offerStaminaPack(page); });
        popup("tip-diamonds", [&] { offerDiamonds(page); });
        popup("tip-tickets", [&] { offerTickets(page); });
        popup("tip-super-potion", [&] { offerSuperPotion(page, firstPetId); });
        popup("tip-message-coin", [&] { tipOfMode(page, TipMode::MessageWithCoin, "花费金币刷新商店？"); });
        popup("tip-prop-pack", [&] { tipOfMode(page, TipMode::PropPack, {}, ItemId::Hammer); });
        popup("toast", [&] { showToast(page, "此商品已售罄"); });
    }

    // Opens the tip dialog straight in a given mode, for modes pictured without going through an
    // offer function. The coin amount is set before the text, and every mode gets the same one.
    // battlePopups() uses it too, with the fight as its screen.
    static void tipOfMode(Node& screen, TipMode mode, std::string_view text = {},
                          ItemId prop = ItemId::None) {
        auto* dialog = openPopup<TipLayer>(screen, Node::noTag, "tipLayer2.json");
        dialog->setNeedCoin(3000);
        dialog->setBuyTip(mode, text, true, prop);
    }

    void map() {
        game_.tap(game_.find<MainScene>()->getExploreBtn());
        auto* map = game_.waitFor<MapScene>(60);
        // Entering opens the newest level's popup once the zoom has played.
        constexpr float entryTime = 8;
        (void)game_.runUntil([this] { return game_.tryFind<CustomDataLayer>() != nullptr; }, entryTime);
        // Lets a popup that has just opened finish scaling in before it is removed.
        game_.run(settleTime);
        closeAll();
        // Sections count from 0 here and from 1 in the picture names, so section 0 becomes
        // "map-1".
        for (int section = 0; section < mapSections; ++section) {
            const std::string name = fmt::format("map-{}", section + 1);
            attempt(name, [&] {
                scrollTo(*map, section);
                shot(name);
            });
        }
        const int level = newestLevel(settings_.progress);
        popup("level-begin", [&] { map->openBeginLayer(level); });
        // Opens the level's popup again because popup() has closed the one before. The skill
        // detail needs it both as its parent and for the pet it shows.
        popup("skill-detail", [&] {
            map->openBeginLayer(level);
            auto& begin = *game_.find<CustomDataLayer>();
            begin.addChild(SkillDetailLayer::create("skill.json", begin.getShownPet()), zOrder::popup);
        });
        popup("sweep", [&] {
            map->openBeginLayer(level);
            openSweep(*game_.find<CustomDataLayer>(), level, false);
        });
    }

    /// Drags the map with slow strokes, which hardly glide, until the section's bottom meets the screen's,
    /// or the map's end stops it.
    void scrollTo(MapScene& map, int section) {
        constexpr float stroke = 600;
        constexpr int strokes = 40;
        const Rect visible = Director::instance().getVisibleRect();
        const Point middle = visible.centre();
        Node& container = *map.getMapContainer();
        // The height of the section's first level, scaled, has to land on the screen's lower edge.
        // Section 2 starts at level 21; if that lies at height 1000, with a scale of 0.5 and a
        // lower edge of 0, the container must move to -500.
        const float target =
            visible.origin.y - map.getLayoutHeight(section * sectionLevels + 1) * container.getScale();
        // The limit ends the loop even if the map never settles on the target. Each pass measures
        // from where the container really is, so a stroke that slid too far is made good by the
        // next.
        for (int i = 0; i < strokes; ++i) {
            const float before = container.getPosition().y;
            // Cuts a long way into strokes of at most 600: from 0 to -1500 takes -600, -600 and
            // -300. Within 2 units of the target counts as arrived.
            const float move = std::clamp(target - before, -stroke, stroke);
            if (std::abs(move) < 2)
                break;
            // The stroke is centred on the screen's middle, so for a move of -600 the finger goes
            // from 300 above it to 300 below, and both ends stay as near the middle as they can.
            game_.swipe(middle - Point{0, move / 2}, middle + Point{0, move / 2}, 1.5f);
            game_.run(1);
            // A short last stroke, one that ends within a tap's reach of its start, opens the level under it.
            closeAll();
            // Falling more than 1 short of the stroke, say 250 moved out of 600, means that the
            // map's end holds it, so further strokes would change nothing.
            if (std::abs(container.getPosition().y - before) < std::abs(move) - 1)
                break;
        }
    }

    void battles() {
        UserData& profile = *UserData::getInstance();
        // The first fight is started from the map; each later one is started from the fight before
        // it, as the line after startLevel records.
        SceneId from = SceneId::Map;
        for (std::size_t backdrop = 0; backdrop < backdropLevels.size(); ++backdrop) {
            const int level = backdropLevels[backdrop];
            // Set before each start, so that what earlier fights used up, or what the new profile
            // lacks, does not matter.
            profile.setPower(999);
            closeAll();
            if (!startLevel(level, profile.getBattleTeam(), from))
                throw std::runtime_error(fmt::format("level {} cannot be fought", level));
            from = SceneId::Battle;
            // From the second level on, the old fight is still there when the new one is asked
            // for. Without this wait, waitFor would find that old GameScene at once and the
            // picture would show the wrong backdrop.
            game_.waitUntil([&] { return game_.isChangingScene() || !game_.tryFind<GameScene>(); });
            auto* fight = game_.waitFor<GameScene>(60);
            shot(fmt::format("battle-{}", backdrop + 1), battleTime);
            // The popups are pictured once, over the first backdrop.
            if (backdrop == 0)
                battlePopups(*fight, level);
        }
    }

    // Expects a running fight and leaves it in place with its popups removed.
    void battlePopups(GameScene& fight, int level) {
        popup("pause", [&] {
            auto* pause = GamePauseLayer::create();
            pause->initData(level);
            pause->initPopup("pause.json");
            fight.addChild(pause, zOrder::popup);
        });
        popup("battle-prop-pack", [&] { tipOfMode(fight, TipMode::PropPack, {}, ItemId::Rocket); });
        popup("battle-revive", [&] { tipOfMode(fight, TipMode::Revive); });
        // The win comes first, and the three stars it records stay on the level afterwards.
        for (const bool won : {true, false})
            popup(
                won ? "result-win" : "result-defeat",
                [&] {
                    // A won fight has recorded its stars before the result reads them.
                    if (won)
                        PveConfig::getByTag(level)->setStar(3);
                    auto* result = GameResultLayer::create();
                    result->initData(won, level);
                    result->initPopup("victorylose.json", false);
                    fight.addChild(result, zOrder::popup, PopupTag::battleResult);
                },
                resultTime);
    }

    // All strips share one bare scene, which strip() empties before each armature.
    void strips() {
        auto* scene = Scene::create();
        game_.show(scene);
        for (const char* name : characters)
            strip(*scene, name);
        for (const char* name : skillEffects)
            strip(*scene, name);
    }

    /// One row for each movement, its frames spread evenly from the first to the last.
    void strip(Scene& scene, const std::string& name) {
        scene.removeAllChildren();
        const Rect visible = Director::instance().getVisibleRect();
        scene.addChild(ColorLayer::create(stripBackdrop, visible.size));
        // The scene was emptied above, so the last child is the layer just added. It moves to the
        // visible area's corner, which need not be at zero.
        scene.getChildren().back()->setPosition(visible.origin);

        // Loading comes before addFrame() creates armatures by name, and the data also gives the
        // movements and the box that the layout needs.
        const auto data = ArmatureCache::instance().addFile(name + ".ExportJson");
        // At least one row, so that an armature without movements does not divide by zero; it
        // gives an empty picture.
        const auto rows = static_cast<float>(std::max<std::size_t>(data->movements.size(), 1));
        const Size cell{visible.size.width / static_cast<float>(settings_.frames),
                        visible.size.height / rows};
        // Movements reach beyond the pose at rest, so the rest box gets some room.
        constexpr float room = 0.8f;
        // The tightest of width, height and cap decides. With a cell of 120 by 160 and a box of
        // 200 by 100, the ratios are 0.6, 138 / 100 = 1.38 and the cap 1.5, so the scale is 0.8 *
        // 0.6 = 0.48. A box side below 1 counts as 1, which avoids dividing by zero.
        const float scale =
            room * std::min({cell.width / std::max(data->box.size.width, 1.f),
                             (cell.height - stripLabelHeight) / std::max(data->box.size.height, 1.f),
                             stripMaxScale});
        float top = visible.origin.y + visible.size.height;
        for (const MovementData& movement : data->movements) {
            addLabel(scene, movement.name, {visible.origin.x + 4, top - stripLabelHeight / 2});
            for (int i = 0; i < settings_.frames; ++i) {
                // The half puts the pose in the middle of its column: with cells 120 wide, the
                // first centre lies at 60 and the second at 180.
                const Point centre{visible.origin.x + cell.width * (static_cast<float>(i) + 0.5f),
                                   top - stripLabelHeight - (cell.height - stripLabelHeight) / 2};
                // An armature's origin need not be the middle of its box, so the scaled box centre
                // is taken off to centre the box itself in the cell.
                addFrame(scene, name, movement, i, scale, centre - data->box.centre() * scale);
            }
            top -= cell.height;
        }
        // No time has to pass, as every armature is already paused on its frame.
        game_.step(0);
        shot("strip-" + name, 0);
    }

    void addFrame(Scene& scene, const std::string& name, const MovementData& movement, int index, float scale,
                  Point position) {
        auto* armature = Armature::create(name);
        armature->setScale(scale);
        armature->setPosition(position);
        scene.addChild(armature);
        // Chooses the movement first, because the frame number given to gotoAndPause counts within
        // it.
        armature->play(movement.name);
        const int last = std::max(movement.frames - 1, 0);
        // Spreads the indices from 0 to `last`, rounding down. With 25 frames and 8 columns,
        // column 3 shows 24 * 3 / 7 = 10 and column 7 shows 24. A movement shorter than the row
        // repeats frames: 4 frames give 0, 0, 0, 1, 1, 2, 2, 3. A single column shows frame 0 and
        // so avoids dividing by zero.
        armature->gotoAndPause(settings_.frames > 1 ? last * index / (settings_.frames - 1) : 0);
    }

    // `left` is the middle of the text's left edge, so names of any length start in line. Order 1
    // draws the label above the armatures, which may reach out of their cells.
    static void addLabel(Scene& scene, const std::string& text, Point left) {
        auto* label = Label::create(text, "", stripLabelSize);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(left);
        scene.addChild(label, 1);
    }

    Driver& game_;
    const Settings& settings_;
    int saved_ = 0;
    // Counts failed attempts, not pictures, and decides the exit code.
    int missed_ = 0;
};

// The Driver comes first because the profile is changed inside the started game. One missed screen
// is enough for a failing exit code, though the other pictures are still saved.
int gallery(const Settings& settings, Options options) {
    Driver game(std::move(options));
    prepareProfile(settings.progress);
    Gallery walk(game, settings);
    walk.all();
    return walk.missed() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The parser writes to the settings after this function has returned, so they live in a
// shared_ptr, which the returned function keeps alive until the run.
Command::Run define(CLI::App& parser) {
    auto settings = std::make_shared<Settings>();
    parser.add_option("-o,--out", settings->out, "The folder of the pictures (gallery)");
    parser.add_option("--frames", settings->frames, "Frames in each row of an armature's strip (8)")
        ->check(CLI::Range(1, 24));
    // The leading "!" makes the flag store false when it is given, so strips and screens stay on
    // by default. Giving both flags leaves nothing to draw.
    parser.add_flag("!--no-strips", settings->strips, "Leaves out the armatures' frame strips");
    parser.add_flag("!--no-screens", settings->screens, "Draws only the frame strips");
    const std::map<std::string, Progress> progresses{
        {"new", Progress::New}, {"mid", Progress::Mid}, {"late", Progress::Late}};
    parser
        .add_option("--progress", settings->progress, "How far the player has come: new, mid or late (mid)")
        ->transform(CLI::CheckedTransformer(progresses));
    return [settings](const Options& options) { return gallery(*settings, options); };
}

// Nothing refers to this constant by name: its constructor adds it to Command::all() during static
// initialisation.
const Command command("gallery", "Saves a picture of every page, popup, backdrop and armature of the game",
                      define);

} // namespace
} // namespace playtest
