#pragma once

/// What lies over what on a page.
namespace tilewander::zOrder {

constexpr int popup = 100;
constexpr int topBar = 100;
constexpr int tip = 200; ///< Dialogs, toasts and rewards.
constexpr int newPet = 300;
constexpr int overlay = 600; ///< Banners, the purchase overlay, and whatever is put on the running scene.
constexpr int guidance = 700;

} // namespace tilewander::zOrder

/// Who is offered a touch first: the lowest number.
namespace tilewander::touchPriority {

constexpr int purchase = -800;
constexpr int guidance = -700;
constexpr int popup = -411;
constexpr int behindPopup = -410;
constexpr int page = -128;
constexpr int island = -127;
constexpr int mapSections = -126; ///< The level map's sections and its marker, after the top bar's buttons.

} // namespace tilewander::touchPriority

/// The child tags under which the tutorial finds what is open.
namespace tilewander::PopupTag {

constexpr int petHome = 4008001;
constexpr int petLevelUp = 4008002;
constexpr int petSkillUp = 4008003;
constexpr int petStageUp = 4008004;
constexpr int levelBegin = 4008005;
constexpr int shop = 4008006;
constexpr int battleResult = 4008007;
constexpr int newPet = 4008008;
constexpr int topBar = 4008009;
constexpr int mainTask = 4008010;

} // namespace tilewander::PopupTag
