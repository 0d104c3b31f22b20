#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/ui/ImageView.h"

// Small pieces of a layout that many screens fill alike.
namespace tilewander {

/// Shows as many of five stars as the stage, in the stage's colour. `pattern` names them: "star5_%d".
void showStageStars(ui::Widget& layout, std::string_view pattern, int stage);
/// The same, the stars springing up one after another.
void popStageStars(ui::Widget& layout, std::string_view pattern, int stage);

/// Shows one of "shitou", "jiandao" and "bu", each followed by `suffix`, and hides the other two.
void showAttackType(ui::Widget& layout, AttackType type, std::string_view suffix = {});

/// A picture of any item, coins, stamina and diamonds included.
ui::ImageView* itemView(ItemId item, float scale = 1);
/// Puts the item's picture in a slot, in place of the one that an earlier call put there.
ui::ImageView* showItem(ui::Widget& slot, ItemId item, float scale = 1);

/// Gives the picture widget of that name another picture, scaled to `width`.
void showIcon(ui::Widget& layout, std::string_view name, std::string_view picture, float width);

/// The colour of an owned count: green when it covers what is needed, else red.
Color getMaterialColor(int owned, int needed);
/// Shows the count in the label of that name, in that colour.
void showOwned(ui::Widget& layout, std::string_view name, int owned, int needed);

/// Shows a count on its badge, the number's parent, which grows to the left for a long count and goes back
/// for a short one.
void showCount(ui::Widget& layout, std::string_view name, int count);

/// Shrinks a text that is wider than `width` to that width, about its anchor; one that fits keeps its size.
void fitWidth(Node& text, float width);

} // namespace tilewander
