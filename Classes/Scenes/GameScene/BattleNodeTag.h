#pragma once

/// The fixed child tags of the battle scene.
namespace tilewander::BattleNodeTag {

constexpr int selectionTip = 5000; ///< Plus the cell.
constexpr int firstAward = 5500;
constexpr int pauseButton = 9999;
constexpr int energyLabel = 10000;
constexpr int page = 10001;
constexpr int hud = 10010;
constexpr int petMask = 12344;
constexpr int boardMask = 12345;
constexpr int reviveDialog = 20000;
constexpr int firstHeroHead = 30010;
constexpr int firstMonsterHead = 30020;
constexpr int heroLifeBar = 30030;
constexpr int monsterLifeBar = 30040;

} // namespace tilewander::BattleNodeTag

/// What is added to a cell's index to give the tag of an object on it. A piece's tag is the index itself.
namespace tilewander::CellTagOffset {

constexpr int ice = 1000;
constexpr int web = 2000;
constexpr int boardBottom = 3000;
constexpr int boardLeft = 3500;
constexpr int boardTop = 4000;
constexpr int boardRight = 4500;

} // namespace tilewander::CellTagOffset
