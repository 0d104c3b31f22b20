/*
 * Builds the board from the map's layers and translates between cells, positions and nodes. A
 * node's tag is the link: a piece carries its cell's index, other objects the index plus an
 * offset, and candyAt and snapshot read the board back from these tags. initCandy sets the grid
 * and cell width first, then adds layers, cells, roles, pieces and obstacles, each step relying on
 * the ones before. tearDownBoard takes this down so that initCandy can run again.
 */
#include "Core/Global.h"
#include "Objects/Candy.h"
#include "Rules/BoardShape.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteBatch.h"

#include <fmt/format.h>

namespace tilewander {
namespace {

// The board's layers, bottom to top.
constexpr int gridZ = 1;
constexpr int batchZ = 4;
constexpr int obstacleZ = 5;
// Counts among the scene's children, where boardLayer_ has 0, so flying copies pass above the
// whole board.
constexpr int angerCandyZ = 98;
constexpr int lineZ = 1;

// The codes of the map's layers of cell backgrounds and of spawn and exit cells.
/// What the board's frame and a little air take on either side of it.
constexpr float boardMargin = 24;

/// On a screen narrower than the design, the board shrinks until it and its frame fit the width shown.
float boardFit() {
    // If boardSide were 640 and 600 units were shown, the scale would be (600 - 48) / 640 =
    // 0.8625. The limit of 1 keeps wide screens from enlarging the board.
    const float shown = Global::designVisibleSize().width;
    return std::min(1.f, (shown - 2 * boardMargin) / GameScene::boardSide);
}

constexpr int exitCode = 1;
constexpr int spawnCode = 2;

// A layer shorter than the grid reads as 0 for the cells it lacks, which means a hole in layer1
// and no role in layer2.
int codeAt(const std::vector<int>& layer, int cell) {
    return cell >= 0 && cell < std::ssize(layer) ? layer[static_cast<std::size_t>(cell)] : 0;
}

std::string_view edgePicture(rules::Edge edge) {
    switch (edge) {
    case rules::Edge::Top: return "sideshang.png";
    case rules::Edge::Bottom: return "sidexia.png";
    case rules::Edge::Left: return "sidezuo.png";
    case rules::Edge::Right: return "sideyou.png";
    }
    return {};
}

Node* addLayer(Node& parent, int z) {
    auto* layer = Node::create();
    parent.addChild(layer, z);
    return layer;
}

} // namespace

// The range check does more than guard the index: webs and walls sit in the same batch under
// higher tags, and a look-up with one of those would reach a node that isn't a piece.
Candy* GameScene::candyAt(int cell) const {
    if (!candyBatch_ || cell < 0 || cell >= grid_.size())
        return nullptr;
    return candyBatch_->getChildByTag<Candy>(cell);
}

Point GameScene::cellWorldPosition(int cell) const {
    return candyBatch_ ? candyBatch_->convertToWorldSpace(getCandyOrigPos(cell)) : Point{};
}

// Gives the centre of a cell in the board's own space. Row 0 is at the top while y grows upwards:
// with 9 rows and a cell of 70, row 0 and column 2 lie at x = 140 + 35 = 175 and y = 630 - 35 =
// 595.
Point GameScene::getCandyOrigPos(int cell) const {
    const float side = cellWidth_;
    return {static_cast<float>(grid_.colOf(cell)) * side + side / 2,
            static_cast<float>(grid_.rows - grid_.rowOf(cell)) * side - side / 2};
}

// Copies the board into plain data for the rules, from the map's codes and the tags of the nodes
// now present. The result doesn't follow later changes, so take a new one after the board has
// changed.
rules::Board GameScene::snapshot() const {
    rules::Board board{grid_, std::vector<rules::Cell>(static_cast<std::size_t>(grid_.size()))};
    // Tag 3507 less boardLeft is cell 7; less boardBottom it is 507, outside a grid of up to 500
    // cells. The wall offsets lie 500 apart, so a larger grid would make tags ambiguous.
    const auto cellOf = [&](int tag, int offset) -> rules::Cell* {
        const int cell = tag - offset;
        return cell >= 0 && cell < grid_.size() ? &board.cells[static_cast<std::size_t>(cell)] : nullptr;
    };
    for (int index = 0; index < grid_.size(); ++index) {
        auto& cell = board.cells[static_cast<std::size_t>(index)];
        cell.hole = codeAt(mapData_.layer1, index) <= 0;
        cell.spawns = codeAt(mapData_.layer2, index) == spawnCode;
    }
    // Ice is kept in a layer of its own, so the pass over the batch below doesn't meet it.
    if (obstacleLayer_) {
        for (const auto& child : obstacleLayer_->getChildren()) {
            if (rules::Cell* cell = cellOf(child->getTag(), CellTagOffset::ice))
                cell->ice = true;
        }
    }
    if (!candyBatch_)
        return board;
    using namespace CellTagOffset;
    // In the order of `rules::sides`: up, down, left, right.
    constexpr std::array wallTags{boardTop, boardBottom, boardLeft, boardRight};
    // One pass over the batch: the board is looked at many times a frame. As with a look-up by tag, the
    // first of two children with one tag counts.
    for (const auto& child : candyBatch_->getChildren()) {
        const int tag = child->getTag();
        if (rules::Cell* cell = cellOf(tag, 0); cell && !cell->piece) {
            if (const auto* piece = dynamic_cast<const Candy*>(child.get()))
                cell->piece = piece->getState();
        } else if (rules::Cell* webbed = cellOf(tag, web)) {
            webbed->web = true;
        }
        // The index into wallTags is also the index into the cell's walls, so both must keep the
        // same order of sides.
        for (std::size_t side = 0; side < wallTags.size(); ++side) {
            if (rules::Cell* walled = cellOf(tag, wallTags[side]))
                walled->walls[side] = true;
        }
    }
    return board;
}

GameScene::Candies GameScene::allCandies() const {
    Candies pieces;
    for (const int cell : boardCells_) {
        if (Candy* piece = candyAt(cell))
            pieces.emplace_back(piece);
    }
    return pieces;
}

void GameScene::boardEffect(float wait, std::function<void()> callback) {
    // Counted from the request, not from the moment the effect runs, so the wait counts as busy
    // too.
    ++effectsRunning_;
    runAfter(wait, [this, callback = std::move(callback)] {
        // The count drops after the callback: an effect that starts another one keeps
        // effectsRunning_ above zero throughout.
        callback();
        --effectsRunning_;
    });
}

// Building

void GameScene::initCandy() {
    auto& global = *Global::toIns();
    // What lies above the board is placed by its size on screen.
    global.setCandyBgWidth(boardSide * boardFit());
    global.setCandyBgHei(boardSide * boardFit());
    if (mapData_.mapRow <= 0 || mapData_.mapCol <= 0)
        log::fault("The map of level {} has no board", levelId_);
    // Negative sizes become 0. A grid without cells gets a cell width of 0 instead of a division
    // by zero, and the loops below add nothing.
    grid_ = {std::max(mapData_.mapRow, 0), std::max(mapData_.mapCol, 0)};
    // The smaller quotient keeps cells square and the whole grid inside: for a side of 630, 9 rows
    // and 7 columns give min(70, 90) = 70.
    cellWidth_ = grid_.size() > 0 ? std::min(boardSide / static_cast<float>(grid_.rows),
                                             boardSide / static_cast<float>(grid_.cols))
                                  : 0;
    // Must come before addCell, whose pictures go into gridLayer_.
    addBoardLayers();

    // Fills boardCells_ in rising order of index; the loops that follow walk that list and not the
    // grid.
    for (int cell = 0; cell < grid_.size(); ++cell) {
        if (codeAt(mapData_.layer1, cell) > 0)
            addCell(cell);
    }
    // Holes take no role, piece or obstacle, whatever the map says.
    for (const int cell : boardCells_) {
        const int role = codeAt(mapData_.layer2, cell);
        if (role == spawnCode)
            spawnCells_.push_back(cell);
        else if (role == exitCode)
            exitCells_.push_back(cell);
    }
    for (const int cell : boardCells_)
        addPiece(cell, codeAt(mapData_.layer3, cell));
    initCandyEnterAni();
    for (const int cell : boardCells_)
        initObstacle(codeAt(mapData_.layer4, cell), cell);
}

// The grid, the batch and the obstacles are children of boardLayer_, so removing two layers
// removes them all. The pointers are cleared because candyAt and snapshot test them to see whether
// there is a board. The cell lists must be emptied, since initCandy appends to them and a second
// board would otherwise keep the first one's cells.
void GameScene::tearDownBoard() {
    for (Node* layer : {boardLayer_, angerCandyLayer_}) {
        if (layer)
            layer->removeFromParent();
    }
    boardLayer_ = gridLayer_ = candyBatch_ = obstacleLayer_ = angerCandyLayer_ = nullptr;
    boardCells_.clear();
    spawnCells_.clear();
    exitCells_.clear();
    lateComers_.clear();
    hintCandies_.clear();
    matchedCandies_.clear();
    selectedCell_ = rules::noCell;
}

void GameScene::addBoardLayers() {
    const auto& global = *Global::toIns();
    const Point at{global.getCenterPos().x,
                   global.getPropBgHei() * global.getWinScaleX() * global.getWinScaleY() +
                       Global::designOriginPos().y};
    // The anchor is the middle of the lower edge, so a board shrunk by boardFit stays centred and
    // keeps its foot in place.
    const auto addBoardSized = [&](int z) {
        auto* layer = Node::create();
        layer->setContentSize({boardSide, boardSide});
        layer->setAnchorPoint({0.5f, 0});
        layer->setPosition(at);
        layer->setScale(boardFit());
        addChild(layer, z);
        return layer;
    };
    boardLayer_ = addBoardSized(0);
    angerCandyLayer_ = addBoardSized(angerCandyZ);
    gridLayer_ = addLayer(*boardLayer_, gridZ);
    auto* batch = SpriteBatch::create(global.rimageName("NewCandy"));
    boardLayer_->addChild(batch, batchZ);
    candyBatch_ = batch;
    obstacleLayer_ = addLayer(*boardLayer_, obstacleZ);
}

void GameScene::addCell(int cell) {
    // The map's code picks the background: code 2 shows bgIcon2.png.
    drawLine(getCandyOrigPos(cell), fmt::format("bgIcon{}.png", codeAt(mapData_.layer1, cell)));
    boardCells_.push_back(cell);
    drawOutsideLine(cell);
    drawInsideLine(cell);
}

// Draws both cell backgrounds and border lines, stretched to exactly one cell.
void GameScene::drawLine(Point at, std::string_view picture) {
    auto* sprite = Sprite::createWithSpriteFrameName(picture);
    const Size size = sprite->getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    sprite->setScale(cellWidth_ / size.width, cellWidth_ / size.height);
    sprite->setPosition(at);
    // Added invisible; it shows once other code raises its opacity.
    sprite->setOpacity(0);
    gridLayer_->addChild(sprite, lineZ);
}

void GameScene::drawOutsideLine(int cell) {
    // The picture covers the square that lies `line.at` away from the cell, which needn't be the
    // cell itself.
    for (const auto& line : rules::outsideLines(grid_, cell))
        drawLine(getCandyOrigPos(grid_.beside(cell, line.at)), edgePicture(line.edge));
}

void GameScene::drawInsideLine(int cell) {
    // While initCandy adds cells the batch is still empty, so this snapshot holds the map's holes
    // and spawn cells but no pieces, webs or walls.
    const rules::Board board = snapshot();
    for (const auto& line : rules::insideLines(board, cell))
        drawLine(getCandyOrigPos(grid_.beside(cell, line.at)), edgePicture(line.edge));
}

// Returns a piece placed and tagged for its cell but not yet added to a parent; candyAt finds it
// once the caller puts it into candyBatch_. With a cell of 70, a picture 100 wide and a share of
// 0.9, the scale is 0.63.
Candy* GameScene::makeCandy(CandyType type, int cell, float share) const {
    // A type without a picture yields null, so callers must check the result.
    if (!Global::getFrameFromName(fmt::format("ncandy{}.png", toInt(type)))) {
        log::fault("No piece of type {} can be made for cell {}", toInt(type), cell);
        return nullptr;
    }
    auto* piece = Candy::creatwith(type);
    const Size size = piece->getContentSize();
    piece->setTag(cell);
    piece->setPosition(getCandyOrigPos(cell));
    piece->setScale(cellWidth_ / size.width * share, cellWidth_ / size.height * share);
    piece->setOrigScale(cellWidth_ / size.width * share);
    return piece;
}

} // namespace tilewander
