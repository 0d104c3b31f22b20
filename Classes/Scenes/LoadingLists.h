#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the loading scene loads and frees.
namespace tilewander {

struct GAME_DATAS;

constexpr std::array<std::string_view, 5> battleSheets{"pet", "props", "baozhadi", "NewCandy", "SelCandy"};

/// The pictures of the main page, the map and their popups.
std::vector<std::string> interfaceTextures();
/// The effect files of both sides' skills, then those that every battle uses.
std::vector<std::string> battleArmatures(const GAME_DATAS& level);
std::vector<std::string> armaturesFreedAfterBattle();

} // namespace tilewander
