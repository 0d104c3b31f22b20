#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "playtest/Nodes.h"
#include "playtest/TestHost.h"
#include "support/TemporaryFolder.h"

#include <optional>
#include <source_location>

namespace playtest {

struct OffscreenView;

/// The folder that this build bakes into.
std::filesystem::path packagedData();

struct Options {
    /// False starts only the engine and `Global`, on an empty scene, for a test with a scene of its own.
    bool launch = true;
    engine::Size size{640, 960}; ///< Of the window, in pixels.
    std::uint64_t seed = 1;
    std::filesystem::path profile; ///< Empty for a new, temporary one.
    std::filesystem::path data = packagedData();
    bool musicOn = true; ///< The host's answer at the launch.
    /// Otherwise the game runs on the silent renderer, and GL draws only the frames that are captured.
    bool drawEveryFrame = false;
};

/// Plays the real game on a stepped clock. There can be one in a process. What cannot be found or never
/// happens throws `std::runtime_error`, which fails a test.
class Driver {
public:
    static constexpr float frameTime = 1.f / 60;

    explicit Driver(Options options = {});
    ~Driver();

    TestHost& host() { return host_; }
    const std::filesystem::path& profile() const { return options_.profile; }

    // Time
    void step(float dt = frameTime);
    void run(float seconds);
    /// Steps until the condition holds; false when it has not after `timeout` seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float timeout = 30);
    void waitUntil(const std::function<bool()>& condition, float timeout = 30,
                   std::source_location where = std::source_location::current());
    /// Waits until a node of that type is on show and no scene change is under way.
    template <class T>
    T* waitFor(float timeout = 30, std::source_location where = std::source_location::current()) {
        waitUntil([this] { return !isChangingScene() && tryFind<T>(); }, timeout, where);
        return tryFind<T>();
    }
    double elapsed() const { return elapsed_; }

    // The scene. Searches see only what is on show, and prefer what is on top.
    engine::Scene* scene() const;
    bool isChangingScene() const;
    /// Runs the scene, or a new scene that holds the node, and returns what it was given.
    template <class T>
    T* show(T* node) {
        runInScene(node);
        return node;
    }
    /// Null when there is none. Without a name, any node of the type will do.
    template <class T = engine::Node>
    T* tryFind(std::string_view name = {}) const {
        return first<T>([&](const engine::Node& node) { return name.empty() || node.getName() == name; });
    }
    template <class T = engine::Node>
    T* tryFindByTag(int tag) const {
        return first<T>([&](const engine::Node& node) { return node.getTag() == tag; });
    }
    template <class T = engine::Node>
    T* find(std::string_view name = {}, std::source_location where = std::source_location::current()) const {
        return required(tryFind<T>(name), name, where);
    }
    template <class T = engine::Node>
    T* findByTag(int tag, std::source_location where = std::source_location::current()) const {
        return required(tryFindByTag<T>(tag), std::to_string(tag), where);
    }
    template <class T>
    std::vector<T*> findAll() const {
        return shownOfType<T>(scene());
    }
    /// Whether a label on show contains the text.
    bool showsText(std::string_view text) const;

    // Input, in design units, through the real dispatcher. Each call lets at least a frame pass.
    void press(engine::Point point);
    void moveTo(engine::Point point);
    void release();
    void tap(engine::Point point);
    /// Taps the middle of the node, which must be within the window.
    void tap(const engine::Node* node, std::source_location where = std::source_location::current());
    void tap(std::string_view name, std::source_location where = std::source_location::current());
    void swipe(engine::Point from, engine::Point to, float seconds = 0.15f);
    void backKey();

    // What else a host does to a launched game.
    void enterBackground();
    void enterForeground();
    void loseContext();

    // Pictures
    engine::Image capture();
    void screenshot(const std::filesystem::path& file);
    /// Opens GL at its first use.
    OffscreenView& view();

private:
    template <class T>
    T* first(const std::function<bool(const engine::Node&)>& matches) const {
        for (T* node : findAll<T>())
            if (matches(*node))
                return node;
        return nullptr;
    }
    template <class T>
    static T* required(T* node, std::string_view key, const std::source_location& where) {
        if (!node)
            fail("no such node is on show: " + std::string(key), where);
        return node;
    }
    [[noreturn]] static void fail(const std::string& what, const std::source_location& where);
    void runInScene(engine::Node* node);
    void startRenderer();

    Options options_;
    std::optional<TemporaryFolder> temporaryProfile_;
    TestHost host_;
    std::unique_ptr<OffscreenView> view_;
    engine::Point finger_;
    double elapsed_ = 0;
};

} // namespace playtest
