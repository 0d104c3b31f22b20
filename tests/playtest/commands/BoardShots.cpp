// Sets up boards for each special, combination, obstacle and prop, sets each off, and saves pictures of it
// on its way, so that the board's effects can be judged by eye one by one.
#include "Classes/Scenes/Battles.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Objects/PropsBar.h"
#include "Objects/PropsEx.h"
#include "Rules/Moves.h"
#include "config/PropConfig.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

#include <sstream>

namespace playtest {
namespace {

using namespace engine;
using namespace tilewander;

constexpr int side = 7;
constexpr int propStock = 3;
/// Lets the board drop in and the fighters walk on.
constexpr float readyTimeout = 60;

// The codes of a level map's layers.
constexpr int spawnCode = 2;
constexpr int exitCode = 1;

/// A board with no line of three and one move in its top row, which each case overwrites where it needs to.
/// Cells free of a case's words are recoloured where the words would make a line with them.
constexpr std::array<std::string_view, side> groundRows{
    "1 1 3 1 5 6 2", "3 4 5 6 1 2 4", "5 6 1 2 3 4 2", "2 3 6 1 4 5 3",
    "4 5 2 3 6 1 5", "6 1 4 5 2 3 6", "2 3 6 1 4 5 1",
};

/// One cell's word: a piece, then a mark.
///   piece: `1` to `6` a colour, `B` a colour bomb, `V` a virus, `S` a stone, `J` a jewel, `K` a skill
///   book, `E` experience, `.` nothing;
///   mark: `r` row clear, `c` column clear, `b` bomb, `g` gift, `i` ice, `w` web, `x` changes colour,
///   `_` `^` `[` `]` a wooden board on the lower, upper, left or right edge.
struct Word {
    int piece = 0;
    int cover = 0;
};

Word readWord(std::string_view word) {
    static const std::map<char, int> pieces{{'B', 7},  {'V', 8},  {'S', 9}, {'J', 10},
                                            {'K', 14}, {'E', 16}, {'.', 0}};
    static const std::map<char, int> covers{{'i', 1}, {'g', 2}, {'_', 3}, {'[', 4},  {'w', 5}, {'^', 6},
                                            {'x', 7}, {']', 8}, {'r', 9}, {'c', 10}, {'b', 11}};
    Word cell;
    const char what = word.at(0);
    cell.piece = what >= '1' && what <= '6' ? what - '0' : pieces.at(what);
    if (word.size() > 1)
        cell.cover = covers.at(word[1]);
    return cell;
}

struct Place {
    int row, col;
    std::string_view word;
};

int cellOf(int row, int col) {
    return row * side + col;
}

class Shots;
using Act = std::function<void(Shots&)>;

struct Case {
    const char* name;
    std::vector<Place> words;
    Act act;
    std::vector<float> moments; ///< Seconds after the act; 0 shows the board as it was handed over.
    /// When the act starts: once the board is handed to the player, unless the case waits for another moment.
    std::function<bool(const GameScene&)> ready = &GameScene::awaitsMove;
    int level = 0; ///< A level whose own board is played instead of the case's words.
};

bool makesLine(const std::vector<int>& colours, int cell) {
    const int colour = colours[static_cast<std::size_t>(cell)];
    if (colour < 1 || colour > 6)
        return false;
    const int row = cell / side;
    const int col = cell % side;
    const auto run = [&](int dRow, int dCol) {
        int length = 1;
        for (const int sign : {-1, 1}) {
            for (int r = row + sign * dRow, c = col + sign * dCol;
                 r >= 0 && r < side && c >= 0 && c < side &&
                 colours[static_cast<std::size_t>(cellOf(r, c))] == colour;
                 r += sign * dRow, c += sign * dCol)
                ++length;
        }
        return length;
    };
    return run(0, 1) >= 3 || run(1, 0) >= 3;
}

GAME_DATAS levelOf(const Case& shot) {
    std::vector<int> pieces;
    for (const std::string_view row : groundRows) {
        std::istringstream words{std::string(row)};
        for (int colour = 0; words >> colour;)
            pieces.push_back(colour);
    }
    std::vector<int> covers(pieces.size(), 0);
    std::vector<bool> fixed(pieces.size(), false);
    for (const auto& [row, col, text] : shot.words) {
        const auto cell = static_cast<std::size_t>(cellOf(row, col));
        const Word word = readWord(text);
        pieces[cell] = word.piece;
        covers[cell] = word.cover;
        fixed[cell] = true;
    }
    for (int cell = 0; cell < side * side; ++cell) {
        auto& colour = pieces[static_cast<std::size_t>(cell)];
        // Any line through the cell, with the case's words or the cells before it, passes through it.
        for (int tries = 0; !fixed[static_cast<std::size_t>(cell)] && tries < 6 && makesLine(pieces, cell);
             ++tries)
            colour = colour % 6 + 1;
    }

    GAME_DATAS level = battleOfLevel(*PveConfig::getByTag(1));
    auto& map = level.mapData;
    map.mapRow = map.mapCol = map.gridWidth = map.gridHeight = side;
    map.layer1.assign(pieces.size(), 1);
    map.layer2.assign(pieces.size(), 0);
    for (int col = 0; col < side; ++col) {
        map.layer2[static_cast<std::size_t>(cellOf(0, col))] = spawnCode;
        map.layer2[static_cast<std::size_t>(cellOf(side - 1, col))] = exitCode;
    }
    map.layer3 = std::move(pieces);
    map.layer4 = std::move(covers);
    return level;
}

class Shots {
public:
    Shots(Driver& game, std::filesystem::path out) : game_(game), out_(std::move(out)) {}

    void take(const Case& shot) {
        auto& profile = *UserData::getInstance();
        profile.setCustomTag(lastLevelId);
        for (const auto& slot : PropsBar::slots())
            PropConfig::getByTag(slot.prop)->setItemNum(propStock);
        board_ =
            showBattle(game_, shot.level ? battleOfLevel(*PveConfig::getByTag(shot.level)) : levelOf(shot));
        game_.waitUntil([&] { return shot.ready(*board_); }, readyTimeout);
        if (shot.act)
            shot.act(*this);
        float now = 0;
        for (const float moment : shot.moments) {
            game_.run(moment - now);
            now = moment;
            const auto file = out_ / fmt::format("{}-{:04}.png", shot.name, static_cast<int>(moment * 1000));
            game_.screenshot(file);
            fmt::print("{}\n", file.string());
        }
    }

    Point at(int row, int col) const { return board_->cellWorldPosition(cellOf(row, col)); }
    void swipe(int row, int col, int toRow, int toCol) { game_.swipe(at(row, col), at(toRow, toCol)); }
    void tap(int row, int col) { game_.tap(at(row, col)); }
    /// The first exchange that the board offers.
    void move() {
        const auto moves = rules::allMoves(board_->snapshot());
        if (!moves.empty())
            game_.swipe(board_->cellWorldPosition(moves.front().from),
                        board_->cellWorldPosition(moves.front().to));
    }
    void prop(PropType type) {
        game_.tap(board_->getPropsBar()->slot(*PropsBar::slotOf(type)));
        game_.run(0.1f);
    }

private:
    Driver& game_;
    std::filesystem::path out_;
    GameScene* board_ = nullptr;
};

Act swipe(int row, int col, int toRow, int toCol) {
    return [=](Shots& shots) { shots.swipe(row, col, toRow, toCol); };
}

Act prop(PropType type, const std::vector<std::pair<int, int>>& cells = {}) {
    return [=](Shots& shots) {
        shots.prop(type);
        for (const auto& [row, col] : cells)
            shots.tap(row, col);
    };
}

/// A special of colour 1 at (2, 3) dropped into the middle of the row 1 1 _ below it.
std::vector<Place> lineWith(std::string_view special) {
    return {{3, 1, "1"}, {3, 2, "1"}, {3, 3, "2"}, {3, 4, "3"}, {2, 3, special}};
}

const std::vector<float> effect{0.05f, 0.2f, 0.4f, 0.7f};
const std::vector<float> beams{0.1f, 0.4f, 0.8f, 1.2f, 1.8f, 2.4f};
const std::vector<float> propMoments{0.1f, 0.3f, 0.6f, 1.0f, 1.5f, 2.0f, 2.4f, 3.0f};
/// The fight's round, and the board's rules between rounds after it.
const std::vector<float> round{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

/// Each colour under each cover and as each special, a colour further along on each row.
std::vector<Place> everyColourCovered() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> all;
        const std::string marks = "iwrcbg";
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 6; ++col)
                all.push_back(fmt::format("{}{}", (col + row) % 6 + 1, marks[static_cast<std::size_t>(row)]));
        }
        return all;
    }();
    std::vector<Place> places;
    for (std::size_t k = 0; k < words.size(); ++k)
        places.push_back({static_cast<int>(k) / 6 + 1, static_cast<int>(k) % 6, words[k]});
    return places;
}

/// Stones everywhere but one row, which has no three of a colour to deal a move with.
std::vector<Place> stuckBoard() {
    static const std::array<std::string_view, side> row{"1", "2", "3", "4", "5", "6", "1"};
    std::vector<Place> places;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c)
            places.push_back({r, c, r == 3 ? row[static_cast<std::size_t>(c)] : "S"});
    }
    return places;
}

std::vector<Case> cases() {
    return {
        {"rest", {}, {}, {0}},
        {"specials-at-rest",
         {{1, 1, "1r"},
          {1, 3, "3c"},
          {1, 5, "4b"},
          {3, 1, "B"},
          {3, 3, "5g"},
          {3, 5, "6r"},
          {5, 1, "2c"},
          {5, 3, "6b"},
          {5, 5, "2g"}},
         {},
         {0}},
        {"loot-and-obstacles-at-rest",
         {{1, 1, "J"},
          {1, 3, "K"},
          {1, 5, "E"},
          {3, 0, "1i"},
          {3, 1, "3i"},
          {3, 2, "5w"},
          {3, 3, "2w"},
          {3, 4, "S"},
          {3, 5, "V"},
          {3, 6, "4x"},
          {5, 1, "2_"},
          {5, 3, "3]"},
          {5, 5, "6^"},
          {4, 5, "4["}},
         {},
         {0}},
        {"every-colour-covered", everyColourCovered(), {}, {0}},
        {"select-special", {{3, 3, "4b"}}, [](Shots& shots) { shots.tap(3, 3); }, {0.1f}},
        {"undone-swap", {}, swipe(3, 3, 3, 4), {0.1f, 0.25f, 0.4f, 0.6f}},
        {"refused-by-web", {{3, 4, "2w"}}, swipe(3, 3, 3, 4), {0.05f, 0.15f, 0.3f, 0.5f}},
        {"select", {}, [](Shots& shots) { shots.tap(3, 3); }, {0.1f}},
        {"row-clear", lineWith("1r"), swipe(2, 3, 3, 3), effect},
        {"column-clear", lineWith("1c"), swipe(2, 3, 3, 3), effect},
        {"bomb", lineWith("1b"), swipe(2, 3, 3, 3), effect},
        {"gift", lineWith("1g"), swipe(2, 3, 3, 3), {0.05f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f}},
        {"make-line",
         {{3, 1, "1"}, {3, 2, "1"}, {3, 3, "2"}, {3, 4, "1"}, {2, 3, "1"}},
         swipe(2, 3, 3, 3),
         {0.05f, 0.2f, 0.4f, 0.7f, 1.2f, 2.0f}},
        {"make-bomb",
         {{3, 1, "1"}, {3, 2, "1"}, {3, 3, "2"}, {4, 3, "1"}, {5, 3, "1"}, {2, 3, "1"}},
         swipe(2, 3, 3, 3),
         effect},
        {"make-colour-bomb",
         {{3, 1, "1"}, {3, 2, "1"}, {3, 3, "2"}, {3, 4, "1"}, {3, 5, "1"}, {2, 3, "1"}},
         swipe(2, 3, 3, 3),
         effect},
        {"line-line", {{3, 3, "1r"}, {3, 4, "2c"}}, swipe(3, 3, 3, 4), effect},
        {"line-bomb", {{3, 3, "1r"}, {3, 4, "2b"}}, swipe(3, 3, 3, 4), effect},
        {"bomb-bomb", {{3, 3, "1b"}, {3, 4, "2b"}}, swipe(3, 3, 3, 4), effect},
        {"colour-bomb-plain", {{3, 3, "B"}, {3, 4, "2"}}, swipe(3, 3, 3, 4), beams},
        {"colour-bomb-line", {{3, 3, "B"}, {3, 4, "2r"}}, swipe(3, 3, 3, 4), beams},
        {"colour-bomb-bomb", {{3, 3, "B"}, {3, 4, "2b"}}, swipe(3, 3, 3, 4), beams},
        {"colour-bomb-colour-bomb", {{3, 3, "B"}, {3, 4, "B"}}, swipe(3, 3, 3, 4), beams},
        {"ice-breaks",
         {{3, 1, "1i"}, {3, 2, "1i"}, {3, 3, "2"}, {3, 4, "3"}, {2, 3, "1"}},
         swipe(2, 3, 3, 3),
         effect},
        {"web-matched",
         {{3, 1, "1w"}, {3, 2, "1w"}, {3, 3, "2"}, {3, 4, "3"}, {2, 3, "1"}},
         swipe(2, 3, 3, 3),
         effect},
        {"stone-virus-boards-cleared",
         {{3, 1, "1"},
          {3, 2, "1"},
          {3, 3, "2"},
          {3, 4, "3"},
          {2, 3, "1"},
          {4, 1, "S"},
          {4, 2, "V"},
          {4, 3, "4^"},
          {3, 0, "S"}},
         swipe(2, 3, 3, 3),
         effect},
        {"line-through-obstacles",
         {{3, 0, "S"},
          {3, 1, "1"},
          {3, 2, "1"},
          {3, 3, "2"},
          {3, 4, "V"},
          {3, 5, "5i"},
          {3, 6, "6w"},
          {2, 3, "1r"},
          {4, 4, "J"}},
         swipe(2, 3, 3, 3),
         effect},
        {"hint", {}, {}, {3.05f, 3.2f, 3.4f}},
        {"level-40",
         {},
         [](Shots& shots) { shots.move(); },
         {0, 0.3f, 0.8f, 1.5f},
         &GameScene::awaitsMove,
         40},
        {"stuck", stuckBoard(), {}, {0.5f, 2.5f, 3.5f}, &GameScene::isReshuffling},
        {"changing-colour", {{2, 2, "4x"}, {4, 4, "2x"}}, {}, {0, 3.1f, 6.1f}},
        {"virus-spreads",
         {{3, 1, "1"}, {3, 2, "1"}, {3, 3, "2"}, {3, 4, "3"}, {2, 3, "1"}, {5, 6, "V"}},
         swipe(2, 3, 3, 3),
         round},
        {"loot-collected",
         {{6, 1, "1"}, {6, 2, "1"}, {6, 3, "2"}, {5, 3, "1"}, {5, 2, "J"}},
         swipe(5, 3, 6, 3),
         {0.05f, 0.3f, 0.6f, 1.0f, 1.5f}},
        {"combo",
         {{6, 1, "1"}, {6, 2, "1"}, {6, 3, "2"}, {5, 3, "1"}, {4, 3, "3"}, {5, 4, "3"}, {5, 5, "3"}},
         swipe(5, 3, 6, 3),
         {0.3f, 0.6f, 0.9f, 1.3f}},
        {"hammer", {}, prop(PropType::Hammer, {{3, 3}}), propMoments},
        {"hammer-on-web", {{3, 3, "2w"}}, prop(PropType::Hammer, {{3, 3}}), propMoments},
        {"rocket-through-web", {{2, 3, "2w"}, {4, 3, "5w"}}, prop(PropType::Rocket, {{3, 3}}), propMoments},
        {"rocket", {}, prop(PropType::Rocket, {{3, 3}}), propMoments},
        {"balloon", {}, prop(PropType::Balloon, {{3, 3}}), propMoments},
        {"swap", {}, prop(PropType::Swap, {{3, 3}, {3, 4}}), {0.05f, 0.2f, 0.4f, 0.8f}},
        {"freeze", {}, prop(PropType::Freeze), {0.1f, 0.4f, 0.8f, 1.2f}},
    };
}

struct Settings {
    std::filesystem::path out = "boardshots";
    std::string only;
};

int boardShots(const Settings& settings, Options options) {
    options.launch = false;
    Driver game(std::move(options));
    UserData::getInstance()->readData();
    std::filesystem::create_directories(settings.out);
    Shots shots(game, settings.out);
    for (const Case& shot : cases()) {
        if (settings.only.empty() ||
            std::string_view(shot.name).find(settings.only) != std::string_view::npos)
            shots.take(shot);
    }
    return EXIT_SUCCESS;
}

Command::Run define(CLI::App& parser) {
    auto settings = std::make_shared<Settings>();
    parser.add_option("-o,--out", settings->out, "The folder of the pictures (boardshots)");
    parser.add_option("--only", settings->only, "Takes only the cases whose names hold this");
    return [settings](Options options) { return boardShots(*settings, std::move(options)); };
}

const Command command("boardshots",
                      "Saves pictures of each special, combination, obstacle and prop on the board", define);

} // namespace
} // namespace playtest
