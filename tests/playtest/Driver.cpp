/*
 * Runs the game in-process without a window system loop: each step advances the host and the
 * director by a chosen time, and draws only if asked. The constructor prepares store, data, random
 * seed and renderer before any game code runs, and the destructor detaches the same globals. Input
 * calls go to the touch dispatcher and then step, so the game has reacted by the time they return.
 */
#include "playtest/Driver.h"

#include "Core/DataEncryptHelper.h"
#include "Core/GameApp.h"
#include "Core/Global.h"
#include "Core/IosAndroid.h"
#include "engine/base/Chance.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Png.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "playtest/OffscreenView.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {

using namespace engine;
using namespace tilewander;

namespace {

// Rounds to the nearest frame, so that float error loses none: 0.15 s gives 9 frames, 30 s gives
// 1800.
long framesIn(float seconds) {
    return std::lround(seconds / Driver::frameTime);
}

// Throws for a Driver built with launch false, which has no application to send to the background.
GameApp& application() {
    if (!GameApp::sharedApplication())
        throw std::runtime_error("the game was not launched");
    return *GameApp::sharedApplication();
}

} // namespace

std::filesystem::path packagedData() {
    return TILEWANDER_DATA_DIR;
}

Driver::Driver(Options options) : options_(std::move(options)) {
    // The path is written back into the options, so profile() also answers for a temporary folder.
    if (options_.profile.empty())
        options_.profile = temporaryProfile_.emplace().path();
    if (const auto refusal = Store::instance().open(options_.profile))
        throw std::runtime_error(*refusal);
    files::setDataRoot(options_.data);
    chance::seed(options_.seed);
    host_.musicOn = options_.musicOn;
    if (options_.drawEveryFrame)
        Renderer::setCurrent(&view().renderer);

    if (options_.launch) {
        startRenderer();
        step(0);
    } else {
        // Does by hand what a test scene needs of a launch. The host goes in first, and the scene
        // comes last, when `Global` is ready for it.
        IosAndroid::toIns()->setHost(&host_);
        Director::instance().setFrameSize(options_.size);
        DataEncryptHelper::install();
        Global::toIns()->initGame();
        show(Scene::create());
    }
}

// Runs before the members are destroyed, so the renderer, the host and the profile folder are
// still there while the globals let go of them.
Driver::~Driver() {
    Renderer::setCurrent(nullptr);
    IosAndroid::toIns()->setHost(nullptr);
    Store::instance().close();
}

void Driver::startRenderer() {
    tilewander::startRenderer(host_, static_cast<int>(options_.size.width),
                              static_cast<int>(options_.size.height));
}

void Driver::fail(const std::string& what, const std::source_location& where) {
    throw std::runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), what));
}

void Driver::step(float dt) {
    host_.update(dt);
    Director::instance().step(dt);
    elapsed_ += dt;
    if (options_.drawEveryFrame) {
        view().renderer.renderFrame();
        view().window.present();
    }
}

void Driver::run(float seconds) {
    for (long i = framesIn(seconds); i > 0; --i)
        step();
}

bool Driver::runUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first step and again after the last one. A condition that
    // already holds costs no time, and a timeout of 0 tests once without stepping.
    for (long left = framesIn(timeout); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Driver::waitUntil(const std::function<bool()>& condition, float timeout, std::source_location where) {
    if (!runUntil(condition, timeout))
        fail(fmt::format("still waiting after {} s", timeout), where);
}

Scene* Driver::scene() const {
    return Director::instance().getRunningScene();
}

bool Driver::isChangingScene() const {
    return Director::instance().isChangingScene();
}

void Driver::runInScene(Node* node) {
    auto* scene = dynamic_cast<Scene*>(node);
    if (!scene) {
        scene = Scene::create();
        scene->addChild(node);
    }
    Director::instance().replaceScene(scene);
    // A step of no time lets the director act on the replacement without moving the clock.
    step(0);
}

bool Driver::showsText(std::string_view text) const {
    return std::ranges::any_of(
        shownTexts(scene()), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void Driver::press(Point point) {
    // Remembers the point, because release() takes none and ends the touch where the finger last
    // was.
    TouchDispatcher::instance().began(finger_ = point);
    step();
}

void Driver::moveTo(Point point) {
    TouchDispatcher::instance().moved(finger_ = point);
    step();
}

void Driver::release() {
    TouchDispatcher::instance().ended(finger_);
    step();
}

void Driver::tap(Point point) {
    press(point);
    release();
}

void Driver::tap(const Node* node, std::source_location where) {
    const Point middle = required(node, "(null)", where)->getWorldBoundingBox().centre();
    // Checked up front, since a touch outside the window would otherwise show up only as a game
    // that does not respond.
    if (!Director::instance().getVisibleRect().contains(middle))
        fail(fmt::format("the node {} is outside the window, at {}, {}", node->getName(), middle.x, middle.y),
             where);
    tap(middle);
}

void Driver::tap(std::string_view name, std::source_location where) {
    tap(find(name, where), where);
}

void Driver::swipe(Point from, Point to, float seconds) {
    press(from);
    // At least one move, so even a swipe of 0 s reaches its end point. With 9 moves the finger
    // covers a ninth of the way in each frame.
    const long moves = std::max(framesIn(seconds), 1L);
    for (long i = 1; i <= moves; ++i)
        moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    release();
}

void Driver::backKey() {
    TouchDispatcher::instance().backKey();
    step();
}

void Driver::enterBackground() {
    application().applicationDidEnterBackground();
}

void Driver::enterForeground() {
    application().applicationWillEnterForeground();
}

void Driver::loseContext() {
    // Called only for its check that the game was launched.
    application();
    view().window.recreateContext();
    // The restart has to build its resources on the GL renderer, whose context is new. Afterwards
    // the renderer that was current returns, which is the silent one unless every frame is drawn.
    Renderer& usual = Renderer::current();
    Renderer::setCurrent(&view().renderer);
    startRenderer();
    Renderer::setCurrent(&usual);
}

OffscreenView& Driver::view() {
    if (!view_)
        view_ = std::make_unique<OffscreenView>(options_.size);
    return *view_;
}

Image Driver::capture() {
    return view().capture();
}

void Driver::screenshot(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, and there is no folder to create for it.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!png::save(capture(), file))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace playtest
