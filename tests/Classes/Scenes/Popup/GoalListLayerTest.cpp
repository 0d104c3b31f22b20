#include "Scenes/Popup/HonorLayer.h"
#include "Scenes/Popup/TaskLayer.h"

#include "Classes/OnAPage.h"
#include "engine/ui/ScrollView.h"

namespace tilewander {
namespace {

class AGoalList : public OnAPage {
protected:
    template <typename List>
    ui::Layout& open() {
        auto* list = openPopup<List>(*page, Node::noTag, "mission.json");
        game.run(popupMotion);
        return *list->getLayout();
    }

    static int rows(ui::Layout& layout) {
        return static_cast<int>(layout.find("ScrollView_50")->getChildren().size());
    }
};

// The art would show between the rows of a longer list.
TEST_F(AGoalList, FillsTheFloorOfAShortListWithArtOnly) {
    ui::Layout& tasks = open<TaskLayer>();
    ASSERT_EQ(rows(tasks), 1) << "a new profile has one side task open";
    EXPECT_TRUE(tasks.find("listArt")->isVisible());

    ui::Layout& honours = open<HonorLayer>();
    ASSERT_GT(rows(honours), 3);
    EXPECT_FALSE(honours.find("listArt")->isVisible());
}

} // namespace
} // namespace tilewander
