#pragma once

#include "Core/GameDatas.h"
#include "Rules/Board.h"
#include "Rules/Fight.h"
#include "Rules/Items.h"
#include "Scenes/GameScene/BattleNodeTag.h"
#include "Scenes/PageBase.h"
#include "engine/scene/Scene.h"

namespace tilewander {

class Candy;
class ComboLabel;
class EnergyLabel;
class HeadIcon;
class LifeBar;
class Pet;
class PrologueConfig;
class PropsBar;
class PropsEx;
class SkillBar;
struct PetStats;

namespace rules {
struct Hit;
struct Verdict;
} // namespace rules

/// The battle page: the match board of one level, and the fight that it feeds. Its operations are listed
/// under the file that holds them.
class GameScene : public PageBase {
public:
    static constexpr float boardSide = 476;

    // GameScene.cpp
    static Scene* scene(const GAME_DATAS& level);
    static GameScene* create(const GAME_DATAS& level) { return make<GameScene>(level); }
    explicit GameScene(const GAME_DATAS& level);
    ~GameScene() override;
    void onExit() override;
    int getLevelId() const { return levelId_; }
    void removeAllMask();
    /// Lets the player move, and the board run.
    void openBoard();

    // Touches.cpp
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    // Board.cpp
    Node* getBoardLayer() const { return boardLayer_; }
    const rules::Grid& getGrid() const { return grid_; }
    /// Null for an empty cell, a hole or `rules::noCell`.
    Candy* candyAt(int cell) const;
    Point cellWorldPosition(int cell) const;
    rules::Board snapshot() const;

    // BoardEntrance.cpp
    void showGridBgAni();

    // Fall.cpp
    void update(float dt) override;
    /// Whether the board is at rest and it is the player's move.
    bool awaitsMove() const;

    // Hints.cpp
    bool isReshuffling() const { return reshuffling_; }

    // Props.cpp
    PropsBar* getPropsBar() const { return propsBar_; }
    /// Shows the props that the tutorial has just given.
    void getNewPro(ItemId prop, int slot);

    // Anger.cpp
    bool isAngerFull() const { return angerFull_; }

    // Fighters.cpp
    Pet& fighter(Side side) const;
    /// What the side's fighter deals to the other; for the hero, at the reference energy.
    int damageBase(Side side) const;

    // Rounds.cpp
    int getRound() const { return round_; }
    int getHeroHit() const { return heroHit_; }
    bool isRoundRunning() const { return roundRunning_; }
    bool isGuidedFight() const { return guidedFight_; }
    /// `hit` is the hero's damage for the energy of the move.
    void startFight(int hit);
    /// A round passes without the hero, who is stunned or asleep.
    void skipHeroTurn() { ++round_; }
    /// Ends what has run its time, in case its armature has not come round to it.
    void expireEffects();
    /// Gives the board back to the player.
    void endRound();
    /// Puts up the tutorial's due step; false when none is due.
    bool showDueStep();

    // Damage.cpp
    /// The life that the hit would leave, which may be less than none.
    int compareBloodNum(Side target, int amount, bool isNormal, SkillId shapedBy) const;
    /// Applies the hit and shows it. A death takes the round over.
    void currentBloodBar(Side target, int amount, bool isNormal, SkillId shapedBy);
    /// Changes life without the damage chain; a heal is negative.
    void currentBloodInFuSheng(Side side, int amount);
    void TipPrompt(int tip, const Pet& over);

    // FightView.cpp: the staging of a hero's active skill
    void dimPets();
    /// Zooms in on the monster, once for each skill.
    void closeUp(float wait);
    /// Undoes both, and calls off a close-up that is yet to come.
    void liftCloseUp(float wait = 0, float duration = 0.2f);

    // Energy.cpp
    SkillBar* getSkillBar() const { return skillBar_; }
    void powerFullCut();

    // Entrances.cpp
    /// Brings in the successor of a dead fighter, and then ends the round.
    void replaceFighter(Side side);

    // Outcome.cpp
    void endFight(bool won);

private:
    /// The pieces of one sweep or effect are held, since removing one may take others off the board.
    using Candies = std::vector<Ref<Candy>>;
    enum class PropState { Used, NoneLeft, Usable };
    /// The timing of a colour bomb's beams, in seconds.
    struct BeamTiming {
        float start = 0;
        float beam = 0.1f;
        float hold = 0.5f;
        float lag = 0.05f;
    };

    // GameScene.cpp
    void observe();
    void startGame();
    void candyEnterAniCallback();
    void showStartGameAni();
    void startGameCallback();
    void playBlastMusicEffect(std::string_view key);
    void reSetBlastMusicEffect() { blastSoundPlayed_ = false; }

    // Touches.cpp
    Node* pauseButton() const;
    Candy* candyUnder(const Touch& touch) const;
    /// False when the touch is to be refused.
    bool pressProp(int slot);

    // Board.cpp
    void initCandy();
    void tearDownBoard();
    void addBoardLayers();
    void addCell(int cell);
    void drawLine(Point at, std::string_view picture);
    void drawOutsideLine(int cell);
    void drawInsideLine(int cell);
    Point getCandyOrigPos(int cell) const;
    /// A new object for the cell, at its centre and not yet added; `share` is how much of the cell it fills.
    Candy* makeCandy(CandyType type, int cell, float share) const;
    Candies allCandies() const;
    /// Runs the callback after the delay; the board does not rest until then.
    void boardEffect(float wait, std::function<void()> callback);

    // Obstacles.cpp
    void addPiece(int cell, int code);
    void initObstacleOthers(int code, int cell);
    void initObstacle(int code, int cell);
    void addWoodenBoard(int cell, rules::Step edge, int tagOffset);
    void dressPiece(int code, Candy& piece);
    /// Books an award of the map; false when it was taken before a revive.
    bool bookAward(Candy& piece);
    Candy* iceAt(int cell) const;
    Candy* webAt(int cell) const;
    bool isIceObs(int cell) const { return iceAt(cell) != nullptr; }
    void ice_clear(int cell);
    bool isHasObsInOneCandy(int cell) const { return snapshot().hasObstacle(cell); }
    /// An empty cell holds nothing back.
    bool isHasObsBetweenTwoCandies(int a, int b) const;
    Point muBanOffset(int a, int b) const;

    // BetweenRounds.cpp
    void virusRule();
    std::vector<int> virusGetTag();
    void virusSpread(std::vector<int> virusCells);
    void infect(int from, int to);
    void virusCleanUp(int row, int col);
    /// Mode 0 resumes the changing pieces and mode 1 pauses them.
    void colorChangeRule(int mode);
    void colorChangeOnOff(int mode);

    // BoardEntrance.cpp
    void initCandyEnterAni();
    void showCandyEnterAni();
    /// Each answers the time that its entrance takes.
    float popPiecesIn();
    float slidePiecesIn();
    float spiralPiecesIn();
    void showObstacleAni();

    // Swap.cpp
    void showSelectedCandyTips(int cell);
    void removeSelectedCandyTips();
    void swapCandyTouchBegan(Candy& piece);
    void swapCandyTouchMove(Candy& piece);
    /// Tries to exchange the selected piece with its neighbour; true when the exchange has started.
    bool exchange(Candy& piece);
    /// True when something forbids the exchange; the pieces then show that they cannot move.
    bool refuseExchange(Candy& selected, Candy& piece);
    void bump(Candy& piece, Point offset, rules::Step way);
    void shake(Candy& piece, rules::Step way);
    void swapCandyTag(Candy& selected, Candy& piece);
    void swapCandyCheckOut(Candy& a, Candy& b);
    void swapBack(Candy& a, Candy& b);

    // Combinations.cpp
    /// False when the two are no combination.
    bool combine(Candy& a, Candy& b);
    void combineLines(Candy& a, Candy& b);
    void combineLineAndBomb(Candy& a, Candy& b);
    void combineBombs(Candy& a, Candy& b);
    void combineColourBomb(Candy& bomb, Candy& other);
    /// Turns the plain pieces of the colour into specials of that kind one after another, and gathers every
    /// piece of the colour; answers when they may begin to go off.
    float turnColour(CandyType colour, CandyFlag kind, Candies& turned);
    /// Sets the pieces off one after another from `wait`; answers a moment after the last has gone.
    float setOffInTurn(const Candies& pieces, float wait);
    void combineColourBombs(Candy& a, Candy& b);
    void setFightTrue() { fightPending_ = true; }
    void setFightTrueAndUpdate();

    // Matching.cpp
    void checkCandyForDestroy(int cell, bool byMove);
    void scoreMatch(Candy& piece, const rules::Verdict& verdict);
    void showCombo();
    void checkCandy();
    /// Makes the piece the special that its match has earned.
    void promote(Candy& piece);
    void showBeSpecialCandyAni(const Candy& piece);

    // Clearing.cpp
    /// Whether the piece still holds its cell, and so may still be removed or used.
    bool isOnBoard(const Candy& piece) const;
    void removeCandy(Candy* piece);
    /// True when the ice has saved the piece.
    bool breakIce(Candy& piece);
    void cleanUpAround(const Candy& piece);
    void burst(Candy& piece);
    void collectLoot(Candy& piece);
    void clearCandy(Candy* object);
    void addParticles(std::string_view file, Point world);

    // Specials.cpp
    void delHorizontalCandy(Candy& line);
    void delVerticalCandy(Candy& line);
    void fireLine(Candy& line, rules::Step along, Point flashAt);
    void delBoomCandy(Candy& bomb);
    /// Answers when its last victim goes.
    float delColorCandy(Candy& bomb, const BeamTiming& timing);
    void addBeam(Point from, Point to, float start, const BeamTiming& timing);
    /// Hands over the special's power and takes it off the board, so that nothing sets it off again.
    void spendSpecial(Candy& special);
    /// A colour bomb that an effect sets off clears that effect's colour.
    void lendColour(Candy& victim, CandyType colour);

    // Fall.cpp
    /// What one frame's look over the board has found.
    struct Settling {
        bool atRest = true;
        bool colourChanging = false;
    };
    /// Notes that the board is in motion, so that its next rest is swept.
    void disturb();
    void spawnPieces(rules::Board& board, Settling& settling);
    /// The `depth`-th piece that an empty spawn cell lets in, bound for `target`.
    Candy* spawnPiece(int spawnCell, int target, int depth);
    CandyType nextColour() const;
    void maybeMakeLoot(Candy& piece);
    void dropPieces(rules::Board& board, Settling& settling);
    void drop(Candy& piece, int cell, float duration);
    void updateCandyAction(Candy& piece);
    void noteRest(bool atRest);
    void finishMoveCallBack();
    /// A rest that hands nothing to the fight: the board is the player's again.
    void settleWithoutFight();
    bool angerInFlight() const;

    // Hints.cpp
    void noteCandy();
    void noteCandyAction();
    void candyRefresh();
    void setbRefreshFalse();
    void candyCanNotRefreshTips();
    void candyCanNotRefreshCallBack();

    // Anger.cpp
    /// Sends a copy of the piece to the skill bar. Unless `kind` is given, it charges its colour on arrival.
    void sendAngerCopy(const Candy& piece, std::optional<AngerType> kind = {});
    Candy* initAngerTypeCandy(CandyType type, Point position, CandyFlag flag);
    void showAngerTypeCandyAni(Candy& copy, std::optional<AngerType> kind);
    void angerAccumulate(AngerType kind);
    bool chargesHero(AngerType kind) const;

    // Props.cpp
    void initProps();
    PropState propsChecked(int slot) const;
    void propsTipPrompt(int slot);
    void propSelector(Node* dialog);
    void payProp();
    void propsSelected(int slot);
    void useFreeze();
    void dropProp();
    void propsMoveToCandy(Candy& piece);
    void pickForSwap(Candy& piece, Point at);
    void propsNumManage(int slot);
    void propsCancled();
    void resetUsedProps();

    // PropEffects.cpp
    void propsAction(PropsEx& prop);
    void hammer(int cell);
    void rocket(int cell);
    void removeCandyForHuoJian(Candy& piece);
    void balloon(int cell);
    void swapByProp(int first, int second);
    void swapCandyTagByProps(Candy& first, Candy& second);

    /// One side's fighters in order, and how the screen shows them.
    struct Team {
        std::vector<Ref<Pet>> pets;
        int index = 0; ///< How many have fallen, and so the one whose turn it is.
        LifeBar* lifeBar = nullptr;
        std::vector<HeadIcon*> heads;

        bool isBeaten() const { return index >= std::ssize(pets); }
    };

    struct Entrance {
        bool replacing = false;
        std::function<void()> landed{};
        std::function<void()> ready{};
    };

    enum class Spotlight { Off, Dimmed, CloseUp };

    Team& teamOf(Side side) { return side == Side::Hero ? heroes_ : monsters_; }

    // FightView.cpp
    void initPet();
    /// Lowers the fighters where a short screen leaves too little room over their heads.
    void settleFighters();
    void addBackdrop();
    void initBackgroundAni(int background, float line);
    void exitBackgroundAni();
    void addPauseButton();
    void addAwardPanel();
    void addHeadIcons(Side side);
    void placeEnergyLabel();
    void showHeadIconAni();
    void switchCurrHeadIcon(Side side);

    // Fighters.cpp
    void initPetData();
    void initHeroData(int petId);
    void initMonsData(int monsterId);
    void addFighter(Side side, PetType kind, const std::string& name, PetStats stats);
    void initSkill();
    void initSkillData();
    void nextHeroData();
    void nextHeroAppear();
    void nextPetData();

    // Entrances.cpp
    void petAppear();
    void heroAppear();
    void monsterAppear();
    void enter(Pet& pet, const Entrance& entrance);
    void initPetPrologue();
    void showPetPrologue();
    void speak(std::vector<Side> speakers, std::size_t line);

    // Rounds.cpp
    void initBeginningSkill();
    /// Lets the side's poison bite; true when that has killed the fighter.
    bool buffManage(Side side);
    void closeRound();
    void handBackBoard();

    // Damage.cpp
    rules::Hit describeHit(Side target, int amount, bool isNormal, SkillId shapedBy) const;
    void injuredNum(Pet& pet, int damage);
    void fell(Pet& pet);

    // Energy.cpp
    void addPower(int cell);
    void addPowerCallBack();
    void cutPower();
    void initSkillBar();
    void rearmAnger();

    // Loot.cpp. The item None stands for coins.
    void initDrop();
    void showBeatAwardAni(Point at);
    /// Collects the piece's gift, if it has one.
    bool isGiftCandy(Candy* piece);
    /// `at` is in world space.
    void showAwardDropAni(Point at, ItemId item, int cell, float wait = 0, float xOffset = 0,
                          bool last = false);
    void awardDropAniCallback(Node& icon, ItemId item);
    Node& awardSlotFor(ItemId item);
    void showFlashAni();
    void awardsCleanUp(int row, int col);

    // Outcome.cpp
    void win();
    void openFailLayer();
    void openResult(bool won);
    void openReliveLayer();
    void offerRevive(std::function<void()> confirm);
    void reliveEvent();
    void payReliveSuccess();
    void reliveHero();
    void restoreMap(int levelId);
    /// Takes the board down and reads the map that the next is built from.
    void loadBoard(int mapId);
    void restoreMapCallback();
    void reliveHeroCallback1();
    void reliveHeroCallback2();

    // GuidedFight.cpp
    void doFightGuidanceAction();
    void resumeGuidedFight();
    void reviceNvWu();
    void reviveEventNvWu(int loopsBefore);

    // The level
    ReadCandyMap mapData_;
    int levelId_;
    int background_;
    std::vector<int> heroIds_;
    bool guidedFight_;
    bool reviving_ = false;
    bool blastSoundPlayed_ = false;
    Point scenePos_;

    // The board's shape
    rules::Grid grid_;
    float cellWidth_ = 0; ///< Cells are square.
    std::vector<int> boardCells_;
    std::vector<int> spawnCells_;
    std::vector<int> exitCells_;
    Node* boardLayer_ = nullptr;
    Node* gridLayer_ = nullptr;
    Node* candyBatch_ = nullptr;
    Node* obstacleLayer_ = nullptr;
    Node* angerCandyLayer_ = nullptr;
    int enterStyle_;
    Candies lateComers_; ///< Obstacles and dressed pieces, which fade in after the entrance.

    // The player's move
    bool touchEnabled_ = false;
    bool swipeEnabled_ = false;
    bool exchanging_ = false;
    bool moveMade_ = false;
    int selectedCell_ = rules::noCell;
    Weak<Candy> tipPiece_;
    Weak<Node> selectionTip_;
    Candies hintCandies_;
    bool reshuffling_ = false;
    int reshufflesInARow_ = 0;

    // Its consequences
    bool boardWasMoving_ = true;
    int effectsRunning_ = 0;
    bool recheckPending_ = false;
    bool fightPending_ = false;
    Candies matchedCandies_; ///< Those that have earned a special.
    int comboCount_ = 0;
    int comboPower_ = 0;
    ComboLabel* comboLabel_ = nullptr;
    int energy_ = 0;
    bool virusCleared_ = false;
    bool noViruses_ = false;
    bool noColorChange_ = false;

    // Anger
    int angerNeeded_ = 0;
    int angerLeft_ = 0;
    float angerFill_ = 0;
    bool angerFull_ = false;
    Point angerIconPos_;
    Point angerIconScale_;

    // Awards
    std::vector<PveRewardItem> rewards_;
    std::vector<int> giftTaken_; ///< For each award of the map, in building order: 1 once it is taken.
    int giftIndex_ = 0;
    int giftCount_ = 0;
    int lootItemCount_ = 0;

    // Props
    PropsBar* propsBar_ = nullptr;
    Node* propsEffectLayer_ = nullptr;
    Weak<PropsEx> propsEx_; ///< The prop that is out of its slot.
    PropsEx* freezeProp_ = nullptr;
    int buyPropSlot_ = 0;
    bool propTouchBegan_ = false;
    bool propSelected_ = false;
    bool propBusy_ = false;
    bool propAwaitsOutcome_ = false; ///< A prop has acted, and the board has not rested since.
    bool swapPropMode_ = false;      ///< The pieces that change places are the swap prop's.

    // The fight
    Node* petBgLayer_ = nullptr;
    Node* hudLayer_ = nullptr;
    Node* fightLayer_ = nullptr;
    Node* backgroundAni_ = nullptr;
    EnergyLabel* energyLabel_ = nullptr;
    SkillBar* skillBar_ = nullptr;
    Spotlight spotlight_ = Spotlight::Off;

    Team heroes_;
    Team monsters_;
    Pet* currentHero_ = nullptr;
    Pet* currentMonster_ = nullptr;
    const PrologueConfig* prologue_ = nullptr;
    int round_ = 0;
    bool roundRunning_ = false;
    int heroHit_ = 0;

    std::vector<ItemId> drops_;
    std::vector<Node*> awardSlots_;
    std::size_t awardShown_ = 0;
    Node* coinSlot_ = nullptr;
};

} // namespace tilewander
