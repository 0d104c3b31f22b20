#include "Scenes/Clouds.h"

#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace tilewander {
namespace {

constexpr int scatter = 150;
/// Each band drifts behind the islands it crosses, so that their name ribbons stay in sight: the high one
/// behind the far island, the low one behind the side islands and before the far one.
constexpr int highCloudsZ = -7;
constexpr int lowCloudsZ = -5;

struct CloudStart {
    float behind; ///< How far past the right edge it starts.
    float below;
    bool scattered = true; ///< Whether it starts further out by a random distance.
};
using Patterns = std::array<std::vector<CloudStart>, 3>;

void createCloud(Node& page, CloudStart start, float y, int z) {
    const Rect visible = Director::instance().getVisibleRect();
    auto* cloud = Sprite::create("white_cloud.png");
    const float halfWidth = cloud->getContentSize().width / 2;
    const float extra = start.scattered ? static_cast<float>(chance::roll(scatter)) : 0;
    cloud->setPosition({std::trunc(visible.right() + halfWidth) + start.behind + extra, y - start.below});
    cloud->setOpacity(190);
    page.addChild(cloud, z);

    const int sign = chance::roll(2) == 0 ? 1 : -1;
    const auto seconds = static_cast<float>(20 + sign * chance::roll(6));
    cloud->runAction(sequence(moveTo(seconds, {visible.left() - halfWidth, y - start.below}), removeSelf()));
}

void release(Node& page, const Patterns& patterns, float y, int z) {
    for (const CloudStart start : patterns[chance::roll(static_cast<int>(patterns.size()))])
        createCloud(page, start, y, z);
}

} // namespace

void releaseHighClouds(Node& page, float y) {
    static const Patterns patterns{{
        {{0, 50}},
        {{50, 100}, {300, 200}},
        {{0, 150}, {400, 50, false}, {300, 100, false}},
    }};
    release(page, patterns, y, highCloudsZ);
}

void releaseLowClouds(Node& page, float y) {
    static const Patterns patterns{{
        {{0, 130}},
        {{0, 300}, {300, 200}},
        {{0, 200}, {400, 100}, {350, 300}},
    }};
    release(page, patterns, y, lowCloudsZ);
}

} // namespace tilewander
