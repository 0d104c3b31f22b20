// Measures how fast the game draws and thinks in its heaviest scenes, against a floor of bare GL drawn in
// the same run, so that the figures are ratios that hold on any machine.
#include "Classes/Scenes/Battles.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Rules/Moves.h"
#include "Rules/PetGrowth.h"
#include "Scenes/GameScene/BattleNodeTag.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Widgets/Layering.h"
#include "Widgets/PopupBaseLayer.h"
#include "config/PetConfig.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Png.h"
#include "engine/scene/Director.h"
#include "playtest/OffscreenView.h"
#include "playtest/commands/Command.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace playtest {
namespace {

using namespace engine;
using namespace tilewander;
using Clock = std::chrono::steady_clock;

// These limits and targets only put a mark behind a figure that is over them; the run succeeds all
// the same.
constexpr int fightLimit = 40; ///< Draw calls a frame in a fight.
constexpr int otherLimit = 80; ///< Elsewhere.
// The median frame of a scene, counted in frames of the floor.
constexpr double frameTarget = 2.5;
// A scene's 99th percentile over its own median, so a stutter shows even where the usual frame is
// fast.
constexpr double spreadTarget = 2;
constexpr double logicTarget = 0.05;
// The game's launch up to its first finished frame, over the same for a bare window.
constexpr double firstFrameTarget = 2;
// Megabytes, held against the peak of the whole process; unlike its neighbours it is no ratio.
constexpr double residentTarget = 300;
constexpr double lateFightTarget = 1.05;

constexpr int floorLayers = 3;
constexpr int warmFrames = 30; ///< Let pictures reach the atlas before a scene is measured.
// The newest level of the prepared profile; those below it, 1 to 44, count as won with three
// stars.
constexpr int openedLevels = 45;
constexpr int lastGuideline = 30;
constexpr int fightLevel = 13; ///< A level of a 7 by 7 board with no tutorial.
constexpr std::chrono::seconds loadTimeout{120};
constexpr float fightTimeout = 600;
// Passes of the loop in playWholeFight, after which a fight without an end is an error.
constexpr int mostMovesInAFight = 200;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, as nth_element reorders what it is given. With an even count it is the upper of
// the two middle values: 1, 2, 3, 4 gives 3. Without values it is 0.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // The nearest rank, without blending neighbours: for 240 values and a share of 0.99 it is 0.99
    // * 239 = 236.61, rounded to index 237, which leaves two slower frames above it.
    const auto rank = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[rank];
}

constexpr double bytesPerMegabyte = 1024 * 1024;

/// Now, as the kernel counts it.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    // The first field is the whole address space and the second the resident part, both in pages;
    // the second read overwrites the first. With pages of 4096 bytes, 25600 of them are 100 MB.
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / bytesPerMegabyte;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr double kilobytesPerMegabyte = 1024;
    // Linux gives this in kilobytes. It is the highest value since the process began and does not
    // fall when memory is freed.
    return static_cast<double>(usage.ru_maxrss) / kilobytesPerMegabyte;
}

/// Three full-screen pictures blended over each other with nothing but GL: what any game of this size pays.
class Floor {
public:
    // Needs a current GL context, and the same one when it is destroyed, for the program and the
    // texture live in it.
    explicit Floor(Size pixels)
        : width_(static_cast<int>(pixels.width)), height_(static_cast<int>(pixels.height)) {
        program_ = glCreateProgram();
        // The corners run from -1 to 1, and half of that plus 0.5 gives the 0 to 1 by which the
        // picture is read.
        attach(GL_VERTEX_SHADER, "attribute vec2 p; varying vec2 t;"
                                 "void main() { t = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }");
        attach(GL_FRAGMENT_SHADER, "precision highp float; uniform sampler2D s; varying vec2 t;"
                                   "void main() { gl_FragColor = texture2D(s, t); }");
        // Has to come before linking to take effect; draw() relies on the attribute being number 0
        // and does not look it up.
        glBindAttribLocation(program_, 0, "p");
        glLinkProgram(program_);

        // Half transparent noise, so that neither blending nor the texture cache can be skipped.
        std::vector<std::uint32_t> pixelsOfPicture(static_cast<std::size_t>(width_ * height_));
        // A fixed start gives the same noise in each run. The unsigned arithmetic wraps around,
        // which the generator counts on.
        std::uint32_t state = 1;
        for (auto& pixel : pixelsOfPicture) {
            state = state * 1664525u + 1013904223u;
            // Keeps 24 bits of noise for the colour and sets the top byte, which is the alpha on a
            // little-endian machine, to 128 of 255.
            pixel = (state & 0x00ffffffu) | 0x80000000u;
        }
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixelsOfPicture.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    ~Floor() {
        glDeleteTextures(1, &texture_);
        glDeleteProgram(program_);
        // A program in use is merely marked by glDeleteProgram; once it is no longer current GL
        // can let it go.
        glUseProgram(0);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    /// One frame, finished.
    double draw() const {
        // Two triangles that cover the screen, as pairs of x and y. Static, because GL reads the
        // array straight from this memory while drawing.
        static constexpr std::array<float, 12> screen{-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
        const auto start = Clock::now();
        // The game's renderer has drawn in this context before, so the state this frame depends on
        // is set here instead of being taken as found.
        glViewport(0, 0, width_, height_);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // With a buffer bound, the pointer given below would be read as an offset into that buffer
        // instead of an address.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, screen.data());
        for (int layer = 0; layer < floorLayers; ++layer)
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(screen.size() / 2));
        // Waits until the drawing is done; without it the clock would measure little more than the
        // queueing of the calls.
        glFinish();
        return millisecondsSince(start);
    }

private:
    void attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        // The shader is attached, so this only marks it; it goes when the program is deleted.
        glDeleteShader(shader);
    }

    int width_;
    int height_;
    GLuint program_ = 0;
    GLuint texture_ = 0;
};

struct Settings {
    int frames = 240; ///< Measured in each scene.
    // The fewest that lateFightRatio compares; with less it gives 0.
    int fights = 105;
    std::filesystem::path shots; ///< Where the last frame of each scene is saved, if anywhere.
};

/// What one scene cost, frame by frame.
struct Scene {
    // Also names the picture, with dashes for the spaces.
    std::string name;
    // Either fightLimit or otherLimit, so report() weighs the calls of a scene against its own
    // limit.
    int drawCallLimit;
    std::vector<double> logic;  ///< Milliseconds.
    std::vector<double> frames; ///< Logic and drawing, finished.
    int drawCalls = 0;          ///< The most in a frame.
    double resident = 0;        ///< Megabytes at the scene's end.
};

struct Figures {
    double floor = 0;
    double floorSpread = 0; ///< The floor's own 99th percentile over its median: how steady the machine is.
    // Milliseconds, like `firstFrame`, from making a window to a cleared and finished frame.
    double bareWindow = 0;
    double firstFrame = 0;
    double lateFight = 0; ///< The hundredth fight's time over the tenth's.
};

// Has to run before the scenes: it marks the tutorial's points as done, opens the levels and hands
// out the pets. The team is refreshed last, when the pets are there to choose from.
void prepareProfile() {
    auto& guidance = *GuidanceHelper::sharedGuidanceHelper();
    for (int guideline = 1; guideline <= lastGuideline; ++guideline)
        guidance.markKeyPoint(guideline);
    UserData& profile = *UserData::getInstance();
    // Levels without a config are passed over, and so are missing pets below.
    for (int level = 1; level < openedLevels; ++level)
        if (PveConfig* pve = PveConfig::getByTag(level)) {
            pve->setStar(3);
            pve->setFirstWin(true);
        }
    profile.setCustomTag(openedLevels);
    for (int petId = firstPetId; petId <= lastPetId; ++petId)
        if (PetConfig* pet = PetConfig::getByTag(petId))
            profile.addPet(*pet);
    profile.setLimitePackageFinish(true);
    profile.setPower(999);
    profile.refreshTeam();
}

// Leads one game through the measured scenes and then through many whole fights. scenes() comes
// first, since it starts from the main page with the real renderer, whereas fights() switches
// drawing off and raises a pet's level, and neither is undone.
class Bench {
public:
    Bench(Driver& game, const Settings& settings) : game_(game), settings_(settings) {}

    std::vector<Scene> scenes() {
        Renderer::setCurrent(&game_.view().renderer);
        drawUntil([this] { return !game_.isChangingScene() && game_.tryFind<MainScene>(); }, "the main page");
        closeAll();
        // The page's buttons fly in before they take a touch.
        constexpr float pageTime = 3;
        drawFor(pageTime);
        std::vector<Scene> all;
        // The order is a route: the pet home is opened on the main page and closed again, the map
        // is reached from that page, and the three fights then show battles of their own.
        all.push_back(petHome());
        all.push_back(mapGlide());
        all.push_back(restingBoard());
        all.push_back(colourBombs());
        all.push_back(hellBolts());
        return all;
    }

    /// Seconds of each whole fight, played by moves on the silent renderer.
    std::vector<double> fights() {
        // From here on drawFrame steps the game without drawing, so the times are of the rules and
        // the scene alone.
        Renderer::setCurrent(nullptr);
        // Done before the first fight is timed, so that the early and the late fights compared
        // later are both played with it.
        PetConfig::getByTag(firstPetId)->setPetLevel(rules::maxPetLevel);
        std::vector<double> seconds;
        for (int fight = 0; fight < settings_.fights; ++fight) {
            const auto start = Clock::now();
            // Opening the fight lies inside the measured time, not just its moves.
            playWholeFight();
            seconds.push_back(millisecondsSince(start) / 1000);
        }
        return seconds;
    }

private:
    void closeAll() {
        // Takes popups out directly, without their closing motion, and asks again after each until
        // none is found. The step afterwards lets the game notice.
        while (auto* popup = game_.tryFind<PopupBaseLayer>())
            popup->removeFromParent();
        game_.step();
    }

    /// A frame drawn and presented as a host draws it, which also keeps the stepped clock from outrunning the
    /// decoding of the pictures that a scene waits for. The silent renderer draws nothing.
    void drawFrame() {
        game_.step();
        // Draws just when the current renderer is the view's own, which does not hold after
        // fights() has set none.
        if (Renderer& renderer = Renderer::current(); &renderer == &game_.view().renderer) {
            renderer.renderFrame();
            game_.view().window.present();
        }
    }
    void drawFor(float seconds) {
        for (float left = seconds; left > 0; left -= Driver::frameTime)
            drawFrame();
    }
    /// Waits by the wall clock: a scene that is loading draws little, and so passes game time much faster.
    void drawUntil(const std::function<bool()>& condition, std::string_view what) {
        // The condition is tested before the first frame, so what already holds costs no time.
        for (const auto start = Clock::now(); !condition();) {
            if (Clock::now() - start > loadTimeout)
                throw std::runtime_error(
                    fmt::format("still waiting for {} after {} s", what, loadTimeout.count()));
            drawFrame();
        }
    }

    /// Measures frames; `before` may touch the game before each frame's logic.
    Scene measure(std::string name, int limit, const std::function<void(int)>& before = {}) {
        Scene scene{std::move(name), limit, {}, {}};
        auto& view = game_.view();
        // Negative numbers are the warm-up. They run through the same steps but leave no figures,
        // and `before` is called for them too, which lets a scene time its touches to end just
        // before frame 0.
        for (int frame = -warmFrames; frame < settings_.frames; ++frame) {
            if (before)
                before(frame);
            // Started after `before`, so neither the touches nor a round started there count as
            // logic.
            const auto start = Clock::now();
            game_.step();
            const double logic = millisecondsSince(start);
            view.renderer.renderFrame();
            // Makes the frame's time include the drawing itself. The frame is not presented, so
            // showing it is not part of the figure.
            glFinish();
            if (frame < 0)
                continue;
            scene.logic.push_back(logic);
            // Measured from the same start as the logic, which is therefore contained in it.
            scene.frames.push_back(millisecondsSince(start));
            scene.drawCalls = std::max(scene.drawCalls, view.renderer.drawCalls());
        }
        scene.resident = residentMegabytes();
        if (!settings_.shots.empty())
            saveShot(scene.name, view.renderer.readPixels());
        return scene;
    }

    void saveShot(std::string name, const Image& frame) const {
        // Turns "two colour bombs" into two-colour-bombs.png.
        std::ranges::replace(name, ' ', '-');
        std::filesystem::create_directories(settings_.shots);
        const auto file = settings_.shots / (name + ".png");
        if (!png::save(frame, file))
            throw std::runtime_error("cannot write " + file.string());
    }

    Scene petHome() {
        auto& page = *game_.find<MainScene>();
        auto* popup = openPopup<PetHomeLayer>(page, PopupTag::petHome, "home.json",
                                              UserData::getInstance()->getCurPetTag());
        // Lets the popup come in, so that its opening is not measured as its resting state.
        drawFor(2);
        Scene scene = measure("pet home", otherLimit);
        // Closed as the player closes it, which gives the page its touches back.
        game_.tap(popup->getCloseButton());
        drawFor(1);
        return scene;
    }

    /// Flings the map up and down, measuring the glide that follows each fling.
    Scene mapGlide() {
        // Counts on the main page being on show with its buttons in place, as petHome leaves it.
        game_.tap(game_.find<MainScene>()->getExploreBtn());
        drawUntil([this] { return !game_.isChangingScene() && game_.tryFind<MapScene>(); }, "the map");
        constexpr float entryTime = 8;
        drawFor(entryTime);
        closeAll();
        constexpr int flingEvery = 60;
        constexpr int flingFrames = 4;
        constexpr float flingLength = 300;
        const Point land = Director::instance().getVisibleRect().centre() + Point{-200, 0};
        Scene scene = measure("map in a glide", otherLimit, [&](int frame) {
            // A fling takes 60 frames: a touch at phase 0, moves at 1 to 4, the release at 5, and
            // then 54 frames of glide. Counting from the start of the warm-up makes the first
            // touch fall on its first frame.
            const int phase = (frame + warmFrames) % flingEvery;
            // The direction changes with each fling, frames 0 to 59 one way and 60 to 119 the
            // other, so the map is moved to and fro about the same point.
            const float way = (frame + warmFrames) / flingEvery % 2 == 0 ? 1.f : -1.f;
            const Point from = land - Point{0, way * flingLength / 2};
            auto& touches = TouchDispatcher::instance();
            if (phase == 0)
                touches.began(from);
            else if (phase <= flingFrames)
                touches.moved(from + Point{0, way * flingLength * static_cast<float>(phase) / flingFrames});
            else if (phase == flingFrames + 1)
                touches.ended(from + Point{0, way * flingLength});
        });
        closeAll();
        return scene;
    }

    // Shows the bench's level as a new battle and returns when the first move can be made.
    // `change` edits this copy of the level's data before the battle is built from it.
    GameScene& openFight(const std::function<void(GAME_DATAS&)>& change = {}) {
        GAME_DATAS level = battleOfLevel(*PveConfig::getByTag(fightLevel));
        if (change)
            change(level);
        // Set before the wait, because its condition reads the new fight through this member.
        fight_ = showBattle(game_, level);
        drawUntil([this] { return fight_->awaitsMove(); }, "the first move of a fight");
        return *fight_;
    }

    Scene restingBoard() {
        openFight();
        // No touches are made, so this is the cost of a board that waits for its player.
        return measure("resting board", fightLimit);
    }

    /// Two colour bombs side by side in the middle of the board, exchanged.
    Scene colourBombs() {
        constexpr int colourBombCode = 7;
        int left = 0;
        openFight([&](GAME_DATAS& level) {
            auto& map = level.mapData;
            // The cell left of the middle one: on 7 by 7 it is 3 * 7 + 3 - 1 = 23, with its
            // partner at 24, the centre. Filled in while the fight is being opened, and used again
            // below for the swipe.
            left = map.mapRow / 2 * map.mapCol + map.mapCol / 2 - 1;
            map.layer3.at(static_cast<std::size_t>(left)) = colourBombCode;
            map.layer3.at(static_cast<std::size_t>(left) + 1) = colourBombCode;
        });
        const Point from = fight_->cellWorldPosition(left);
        const Point to = fight_->cellWorldPosition(left + 1);
        constexpr int swipeFrames = 6;
        return measure("two colour bombs", fightLimit, [&](int frame) {
            // The touch begins at frame -6, moves on from -5 to -2 by a sixth of the way each, and
            // ends at -1. What the exchange sets off thus falls into the measured frames.
            auto& touches = TouchDispatcher::instance();
            if (frame == -swipeFrames)
                touches.began(from);
            else if (frame < -1 && frame > -swipeFrames)
                touches.moved(from + (to - from) * (static_cast<float>(frame + swipeFrames) / swipeFrames));
            else if (frame == -1)
                touches.ended(to);
        });
    }

    /// The witch's hell lightning, cast by the hero again whenever the round before has ended.
    Scene hellBolts() {
        openFight();
        Pet& hero = fight_->fighter(Side::Hero);
        // Enough that the fight should outlast the measurement, however often the bolts strike.
        constexpr int endlessLife = 1'000'000;
        for (const Side side : {Side::Hero, Side::Monster}) {
            Pet& pet = fight_->fighter(side);
            // The fighter keeps its level, attack, defence and types; the life and the skills are
            // replaced. The hero is left with one skill and the monster with none.
            pet.enlist(side,
                       PetStats{.level = pet.getLevel(),
                                .life = endlessLife,
                                .attack = pet.getAttackNum(),
                                .defence = pet.getDefanceNum(),
                                .attackType = pet.getAttackType(),
                                .angerType = pet.getAngerType(),
                                .skillIds = side == Side::Hero ? std::vector<SkillId>{SkillId::DiYuLeiGuang}
                                                               : std::vector<SkillId>{}});
            pet.equipSkills(fight_->fighter(opposite(side)).getLevel());
        }
        return measure("25 bolts", fightLimit, [&](int) {
            // A round that is still running is left alone; a new one starts in the first frame
            // that finds none.
            if (fight_->isRoundRunning())
                return;
            hero.setPlayActive(true);
            fight_->startFight(fight_->damageBase(Side::Hero));
        });
    }

    bool hasEnded() const {
        // Looks at the fight's direct children for the result or for the offer to revive. The
        // offer counts as an end too, so a fallen hero is not brought back.
        return std::ranges::any_of(fight_->getChildren(), [](const Ref<Node>& child) {
            return child->getTag() == PopupTag::battleResult ||
                   child->getTag() == BattleNodeTag::reviveDialog;
        });
    }

    // Plays from the opening to an end or throws, so a fight cut short does not get a time among
    // the others.
    void playWholeFight() {
        openFight();
        for (int move = 0; move < mostMovesInAFight && !hasEnded(); ++move) {
            if (!game_.runUntil([this] { return hasEnded() || fight_->awaitsMove(); }, fightTimeout))
                throw std::runtime_error("a fight stopped halfway");
            // The wait stops for either reason, and a fight that has ended takes no more moves.
            if (hasEnded())
                break;
            const auto moves = rules::allMoves(fight_->snapshot());
            // Nothing to swipe at the moment: the game gets a frame and is asked again, which uses
            // up one of the passes.
            if (moves.empty()) {
                game_.step();
                continue;
            }
            // Takes the first move found, without weighing it, so that choosing moves adds little
            // to the time.
            game_.swipe(fight_->cellWorldPosition(moves.front().from),
                        fight_->cellWorldPosition(moves.front().to));
        }
        if (!hasEnded())
            throw std::runtime_error("a fight did not end");
    }

    Driver& game_;
    const Settings& settings_;
    // Null until openFight has run, and replaced by each call of it.
    GameScene* fight_ = nullptr;
};

/// The time from a new window to its first cleared frame, finished.
double bareWindow(Size pixels) {
    const auto start = Clock::now();
    GlWindow window(GlWindow::Kind::Offscreen, "bench", pixels);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The time is read after the drawing is done and before the window is taken down, which
    // happens on return.
    glFinish();
    return millisecondsSince(start);
}

/// Of the fights around the tenth and around the hundredth, so that one slow fight does not decide it.
double lateFightRatio(const std::vector<double>& seconds) {
    constexpr int early = 10;
    constexpr int late = 100;
    constexpr int around = 5;
    // A result of 0 means not compared: report() leaves the sentence out, though its last line
    // still holds the 0.
    if (static_cast<int>(seconds.size()) < late + around)
        return 0;
    const auto window = [&](int middle) {
        // Ten fights each: the 5th to the 14th and the 95th to the 104th. The middle is an index,
        // hence the 9 and 99 passed below.
        return median({seconds.begin() + middle - around, seconds.begin() + middle + around});
    };
    return window(late - 1) / window(early - 1);
}

std::string mark(bool met) {
    return met ? "" : "  over";
}

// Prints a row for each scene, a summary for people, and at the end one line of JSON. Needs at
// least one scene and a floor above 0, for it starts from the first and divides by the second.
int report(const std::vector<Scene>& scenes, const Figures& figures) {
    fmt::print("{:<18} {:>9} {:>9} {:>9} {:>9} {:>11} {:>6} {:>6}\n", "scene", "frame ms", "p99 ms",
               "logic ms", "frame/fl", "logic/fl", "calls", "MB");
    const Scene* worst = &scenes.front();
    double worstSpread = 0, worstLogic = 0;
    int worstCalls = 0, worstCallLimit = fightLimit;
    for (const Scene& scene : scenes) {
        const double frame = median(scene.frames);
        const double p99 = percentile(scene.frames, 0.99);
        const double logic = median(scene.logic);
        fmt::print("{:<18} {:>9.2f} {:>9.2f} {:>9.3f} {:>9.2f}{} {:>11.4f}{} {:>6}{} {:>6.0f}\n", scene.name,
                   frame, p99, logic, frame / figures.floor, mark(frame / figures.floor <= frameTarget),
                   logic / figures.floor, mark(logic / figures.floor <= logicTarget), scene.drawCalls,
                   mark(scene.drawCalls <= scene.drawCallLimit), scene.resident);
        // The worst scene is the one with the longest median frame; the worst spread, logic and
        // calls are sought separately and may come from others.
        if (frame > median(worst->frames))
            worst = &scene;
        worstSpread = std::max(worstSpread, p99 / frame);
        worstLogic = std::max(worstLogic, logic / figures.floor);
        // Compares shares of the limits without dividing: 30 calls of 40 are worse than 50 of 80,
        // since 30 * 80 = 2400 is more than 50 * 40 = 2000.
        if (scene.drawCalls * worstCallLimit > worstCalls * scene.drawCallLimit) {
            worstCalls = scene.drawCalls;
            worstCallLimit = scene.drawCallLimit;
        }
    }
    const double frameOverFloor = median(worst->frames) / figures.floor;
    const double firstOverBare = figures.firstFrame / figures.bareWindow;
    // The peak of the process up to here, the whole fights included, whereas the column above
    // shows what was resident at the end of a scene.
    const double resident = peakResidentMegabytes();
    fmt::print(
        "floor {:.2f} ms, its p99 over its median {:.2f}; first frame {:.1f} ms, a bare window's {:.1f} ms "
        "({:.2f}x){}\n",
        figures.floor, figures.floorSpread, figures.firstFrame, figures.bareWindow, firstOverBare,
        mark(firstOverBare <= firstFrameTarget));
    fmt::print("p99 over median at most {:.2f}{}; peak resident {:.0f} MB{}", worstSpread,
               mark(worstSpread <= spreadTarget), resident, mark(resident <= residentTarget));
    if (figures.lateFight > 0)
        fmt::print("; the 100th fight over the 10th {:.3f}{}", figures.lateFight,
                   mark(figures.lateFight <= lateFightTarget));
    fmt::print("\n");
    // Doubled braces come out as single ones.
    fmt::print(
        "{{\"worst_scene\": \"{}\", \"frame_over_floor\": {:.3f}, \"p99_over_median\": {:.3f}, "
        "\"draw_calls\": {}, \"draw_call_limit\": {}, \"logic_over_floor\": {:.4f}, \"peak_rss_mb\": "
        "{:.1f}, \"first_frame_over_bare\": {:.3f}, \"fight_100_over_10\": {:.3f}, \"floor_ms\": {:.3f}, "
        "\"floor_p99_over_median\": {:.3f}}}\n",
        worst->name, frameOverFloor, worstSpread, worstCalls, worstCallLimit, worstLogic, resident,
        firstOverBare, figures.lateFight, figures.floor, figures.floorSpread);
    return EXIT_SUCCESS;
}

int bench(const Settings& settings, Options options) {
    Figures figures;
    (void)bareWindow(options.size); // Loads the GL driver, which the game's window finds loaded.
    // Has to stand before the launch below, where `options` is moved into the game.
    figures.bareWindow = bareWindow(options.size);

    const auto launch = Clock::now();
    Driver game(std::move(options));
    // The launch is counted up to a finished frame, just as bareWindow counts its own, so that the
    // two can be divided.
    game.view().renderer.renderFrame();
    glFinish();
    figures.firstFrame = millisecondsSince(launch);
    // Past the tutorial, which would otherwise start with a fight.
    prepareProfile();

    {
        // Made in the game's own window and at its size, so floor and scenes fill the same number
        // of pixels. The block frees its texture before the scenes are measured.
        const Floor floor(game.view().window.pixelSize());
        std::vector<double> times;
        for (int frame = -warmFrames; frame < settings.frames; ++frame)
            if (const double time = floor.draw(); frame >= 0)
                times.push_back(time);
        figures.floor = median(times);
        figures.floorSpread = percentile(times, 0.99) / figures.floor;
    }

    Bench bench(game, settings);
    const std::vector<Scene> scenes = bench.scenes();
    // Runs after the scenes, as fights() turns the drawing off for good.
    figures.lateFight = lateFightRatio(bench.fights());
    return report(scenes, figures);
}

Command::Run define(CLI::App& parser) {
    // Shared, because the parser writes into it after this function has returned and the command
    // reads it later still.
    auto settings = std::make_shared<Settings>();
    parser.add_option("--frames", settings->frames, "Frames measured in each scene (240)")
        ->check(CLI::Range(1, 100000));
    parser
        .add_option("--fights", settings->fights,
                    "Whole fights played to compare the 100th with the 10th; under 105 compares none (105)")
        ->check(CLI::Range(0, 10000));
    parser.add_option("--shots", settings->shots, "Saves the last frame of each scene in this folder");
    return [settings](Options options) { return bench(*settings, std::move(options)); };
}

const Command command("bench", "Measures frames of the heaviest scenes against a floor of bare GL", define);

} // namespace
} // namespace playtest
