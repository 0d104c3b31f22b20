/*
 * Sets up what the screens share: the asset folders, the fit of the fixed design to the actual
 * screen, and small helpers for particles, file names, sounds and leaving the game. The launch
 * calls initGame() once, and the metrics that it stores stay as they are from then on. The getters
 * for centre, size and scale hold useful values only after that call.
 */
#include "Core/Global.h"

#include "Core/IosAndroid.h"
#include "Core/MusicEngine.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace tilewander {
namespace {

// Every asset is named by its bare file name and found through these folders, earlier ones first.
// clang-format off
constexpr std::string_view searchPaths[] = {
    "Fonts", "Game", "Game/GameBg", "Game/SpriteBatch",
    "Armature", "Armature/anchongdz", "Armature/next", "Armature/shibaimogu", "Armature/huochongdz",
    "Armature/jinglingshenji", "Armature/shayudz", "Armature/guangchongdz", "Armature/mogudz",
    "Armature/weisuoshoudz", "Armature/shuguaidz", "Armature/bianfudz", "Armature/nvwudz",
    "Armature/explore_armature", "Armature/pethome_armature", "Armature/pvp_armature",
    "Armature/shop_armature", "Armature/jntexiao", "Armature/jinchang", "Armature/daojudonghua",
    "Armature/beijingdonghua", "Armature/shengjie", "Armature/chuchangpz", "Armature/jiaren",
    "Armature/zhanqianduibai", "Armature/kaizhan", "Armature/jnshengjitx", "Armature/caidan",
    "Armature/huodetixing", "Armature/jiaoxueshouzhi", "Armature/guankadonghua", "Armature/vipfaguang",
    "Particle",
    "Skill", "Skill/anchongtx", "Skill/huochongtx", "Skill/guangchongtx", "Skill/weisuoshoutx",
    "Skill/mogutx", "Skill/shayutx", "Skill/shuguaitx", "Skill/xixue", "Skill/xuanyun", "Skill/dugong",
    "Skill/baoji", "Skill/lianji", "Skill/huixue", "Skill/momian", "Skill/wumian", "Skill/fusheng",
    "Skill/pojia", "Skill/zhuore", "Skill/lieyan", "Skill/cuimian", "Skill/shendun", "Skill/hongliu",
    "Skill/canfei", "Skill/jianren", "Skill/qiangzhuang", "Skill/tiebi", "Skill/xushi", "Skill/fanji",
    "Skill/duoshan", "Skill/bingdong", "Skill/bianfutx", "Skill/nvwutx",
    "Music", "Scenes", "Scenes/MapScene", "Scenes/LoadScene", "Scenes/MainScene", "Scenes/GameScene",
    "prop", "config", "config/Map", "common", "icon", "Pet", "lang", "lang/zh_cn",
};
// clang-format on

float designScaleFor(rules::ScreenFit::Crop crop, Size visible) {
    // The scale is the visible share of the cropped axis. If nine tenths of the design's height
    // can be seen, content shrinks to 0.9; with nothing cropped it stays at 1.
    switch (crop) {
    case rules::ScreenFit::Crop::TopAndBottom: return visible.height / rules::designHeight;
    case rules::ScreenFit::Crop::Sides: return visible.width / rules::designWidth;
    case rules::ScreenFit::Crop::None: break;
    }
    return 1;
}

} // namespace

// Made on the first call and never deleted, so the pointer stays valid until the process ends.
Global* Global::toIns() {
    static auto* instance = new Global;
    return instance;
}

void Global::initGame() {
    auto& director = Director::instance();
    // startRenderer() gives the director its frame size before it launches the application; the
    // whole fit is worked out from that size.
    const Size screen = director.getFrameSize();
    log::info("{:f} {:f}", screen.width, screen.height);

    // The order of registration matters: a file name that occurs in two folders is taken from the
    // earlier one, so a new folder placed near the front can hide files of later ones.
    for (const auto path : searchPaths)
        files::addSearchPath(path);

    winSize_ = {rules::designWidth, rules::designHeight};
    fit_ = rules::fitScreen(screen.width, screen.height);
    // The sizes and centres read back below are in design units, so the director must know the
    // design resolution first.
    director.setDesignResolution(winSize_);
    designScale_ = designScaleFor(fit_.crop, director.getVisibleSize());
    // The first centre is that of the window size, the second that of the visible rectangle. They
    // differ when the visible part does not lie in the middle of the design.
    centerPos_ = director.getWinSize().centre();
    designCenter_ = director.getVisibleRect().centre();
}

// Asks the director anew at each call, unlike designCenter(), which returns the value stored at
// launch.
Point Global::designOriginPos() {
    return Director::instance().getVisibleOrigin();
}

Size Global::designVisibleSize() {
    return Director::instance().getVisibleSize();
}

void Global::doSomethingForPraticle(ParticleSystem* particles) const {
    if (imageScale_ != 1)
        particles->scaleParticles(imageScale_);
}

SpriteFrame* Global::getFrameFromName(std::string_view name) {
    return SpriteFrameCache::instance().getSpriteFrame(name);
}

// The suffix goes between name and extension, so the name must come without one: with a suffix of
// "_a", "pets" becomes "pets_a.plist". rimageName() builds the matching picture's name in the same
// way.
std::string Global::rplistName(std::string_view name) const {
    return std::string(name) + image_type_ + ".plist";
}

std::string Global::rimageName(std::string_view name) const {
    return std::string(name) + image_type_ + ".png";
}

void Global::playEffect(const std::string& file) {
    MusicEngine::sharedEngine()->playEffect(file);
}

// Only passes the request to the host and then returns, so code after the call still runs. With no
// host set, nothing happens.
void Global::ExitGame() {
    IosAndroid::toIns()->ExitGameForAndroid();
}

} // namespace tilewander
