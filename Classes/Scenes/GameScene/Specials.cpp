/*
 * Sets off the special pieces: a line sweeps its row or column, a bomb clears its reach, and a
 * colour bomb takes the pieces of its colour. Each gathers its victims into a list first, shows
 * their summed power, and then passes them to removeCandy. A removal can set off another special
 * and change the board, so each victim is checked again just before it goes. Lines and bombs clear
 * at once, while the colour bomb schedules each removal behind a chain of beams.
 */
#include "Core/MusicEngine.h"
#include "Objects/Candy.h"
#include "Rules/Match.h"
#include "Scenes/GameScene/BoardParticles.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// What the four specials do when they go off.
namespace tilewander {
namespace {

constexpr int beamZ = 2;
constexpr int beamTag = 10;
constexpr float lineFlashTime = 0.5f;
/// The blade of light is drawn down a column.
constexpr float rowTurn = 90;
constexpr float bombBlastScale = 1.5f;
constexpr float beamHeight = 0.5f;
constexpr float beamFrameTime = 0.1f;
// At 0.1 seconds a frame the five pictures repeat every half second for as long as the beam stays.
constexpr int beamFrameCount = 5;
/// A line shows its summed power over its fourth cell, or over its last when it is shorter.
constexpr int lineSumIndex = 3;

/// Made afresh for each beam, whose action holds them.
std::vector<SpriteFrame*> beamFrames() {
    std::vector<SpriteFrame*> frames;
    for (int frame = 1; frame <= beamFrameCount; ++frame)
        frames.push_back(SpriteFrame::fromFile(fmt::format("sexiao{}.png", frame)));
    return frames;
}

int powerOf(const std::vector<Ref<Candy>>& pieces) {
    int sum = 0;
    for (const Ref<Candy>& piece : pieces)
        sum += piece->power();
    return sum;
}

// Walks from the first cell and stops early at the board's edge. With index 3, a row of eight
// gives its fourth cell and a row of three gives its third.
int cellOfLine(const rules::Grid& grid, int first, rules::Step along, int index) {
    int cell = first;
    for (int step = 0; step < index; ++step) {
        const int next = grid.beside(cell, along);
        if (next == rules::noCell)
            break;
        cell = next;
    }
    return cell;
}

// The sign of atan2 is turned round: an offset of (10, 0) gives 0, (0, 10) gives -90 and (10, -10)
// gives 45.
float degreesFrom(Point offset) {
    return -std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float>;
}

} // namespace

// The flash sits halfway along the row but at the height of the line itself: with end cells at x
// 40 and 360 it stands at x 200.
void GameScene::delHorizontalCandy(Candy& line) {
    const int row = grid_.rowOf(line.getTag());
    const Point middle =
        (cellWorldPosition(grid_.cellAt(row, 0)) + cellWorldPosition(grid_.cellAt(row, grid_.cols - 1))) / 2;
    fireLine(line, rules::right, {middle.x, cellWorldPosition(line.getTag()).y});
}

void GameScene::delVerticalCandy(Candy& line) {
    const int col = grid_.colOf(line.getTag());
    const Point middle =
        (cellWorldPosition(grid_.cellAt(0, col)) + cellWorldPosition(grid_.cellAt(grid_.rows - 1, col))) / 2;
    fireLine(line, rules::down, {cellWorldPosition(line.getTag()).x, middle.y});
}

void GameScene::fireLine(Candy& line, rules::Step along, Point flashAt) {
    playBlastMusicEffect("LINE_CLEAR");
    ParticleSystem& blade = addBoardParticles(*this, "liexiao.plist", flashAt);
    blade.setDuration(lineFlashTime);
    blade.setBlendAdditive(true);
    if (along == rules::right)
        blade.setRotation(rowTurn);
    if (chargesHero(AngerType::Line))
        sendAngerCopy(line, AngerType::Line);

    // Cell and colour are read before spendSpecial, which overwrites the type with Spent and
    // clears the piece.
    const int cell = line.getTag();
    const CandyType colour = line.getType();
    const int first =
        along == rules::right ? grid_.cellAt(grid_.rowOf(cell), 0) : grid_.cellAt(0, grid_.colOf(cell));
    spendSpecial(line);

    // The list holds references, so a victim stays alive even if a chain takes it off the board
    // before its turn. Pieces already claimed by another special are passed over.
    Candies victims;
    for (int other = first; other != rules::noCell; other = grid_.beside(other, along)) {
        Candy* piece = candyAt(other);
        if (piece && isOnBoard(*piece) && !piece->getSpecialRemove() && !piece->getIsLoot())
            victims.emplace_back(piece);
    }
    // Colour bombs get the line's colour before any victim goes, because delColorCandy clears the
    // colour that it finds in the bomb's type.
    for (const Ref<Candy>& victim : victims)
        lendColour(*victim, colour);
    if (!victims.empty())
        victims.back()->showPowerSum(powerOf(victims),
                                     getCandyOrigPos(cellOfLine(grid_, first, along, lineSumIndex)));
    for (const Ref<Candy>& victim : victims) {
        // An effect set off by an earlier victim may have taken it already.
        if (!isOnBoard(*victim))
            continue;
        // Set before removeCandy, so that another line set off by this removal leaves the victim
        // out of its own list.
        victim->setSpecialRemove(true);
        removeCandy(victim);
        angerAccumulate(AngerType::Line);
    }
}

// Unlike a line, it does not pass over pieces that another special has marked; being on the board
// and not loot is enough.
void GameScene::delBoomCandy(Candy& bomb) {
    const int cell = bomb.getTag();
    const Point at = cellWorldPosition(cell);
    playBlastMusicEffect("DESTROY_BOMB");
    for (const std::string_view file : {"zhadanboom1.plist", "zhadanboom2.plist"}) {
        ParticleSystem& blast = addBoardParticles(*this, file, at);
        blast.setBlendAdditive(true);
        blast.setScale(bombBlastScale);
    }
    if (chargesHero(AngerType::Bomb))
        sendAngerCopy(bomb, AngerType::Bomb);

    const CandyType colour = bomb.getType();
    bomb.setFlag(CandyFlag::Plain);
    Candies victims;
    for (const int other : rules::bombReach(grid_, cell)) {
        Candy* piece = candyAt(other);
        if (piece && isOnBoard(*piece) && !piece->getIsLoot())
            victims.emplace_back(piece);
    }
    // Summed before the first removal, so the number covers every gathered victim, including those
    // that a chain takes early.
    bomb.showPowerSum(powerOf(victims), getCandyOrigPos(cell));
    // Gone before its neighbours go off, so that a bomb beside it cannot set it off a second time.
    spendSpecial(bomb);
    for (const Ref<Candy>& victim : victims) {
        if (!isOnBoard(*victim))
            continue;
        // delBoomCandy reads its colour from the bomb's type, so a bomb caught in the blast
        // carries the first one's colour on to the colour bombs that it reaches itself.
        if (victim->getFlag() == CandyFlag::Bomb)
            victim->setType(colour);
        lendColour(*victim, colour);
        victim->setSpecialRemove(true);
        removeCandy(victim);
        angerAccumulate(AngerType::Bomb);
    }
}

// The bomb must have its colour before this is called, since its type decides what is cleared.
// Returns the time at which the last victim goes, or timing.start when there are none, so a caller
// can wait for the whole effect.
float GameScene::delColorCandy(Candy& bomb, const BeamTiming& timing) {
    const CandyType colour = bomb.getType();
    Point from = cellWorldPosition(bomb.getTag());
    // Made plain first, so that removeCandy takes it as an ordinary piece and not as a colour
    // bomb.
    bomb.setFlag(CandyFlag::Plain);
    removeCandy(&bomb);

    Candies victims;
    for (const int cell : boardCells_) {
        Candy* piece = candyAt(cell);
        if (piece && isOnBoard(*piece) && piece->getType() == colour &&
            piece->getFlag() != CandyFlag::ColourBomb && !piece->getIsLoot())
            victims.emplace_back(piece);
    }
    if (!victims.empty())
        victims.back()->showPowerSum(powerOf(victims), getCandyOrigPos(victims.back()->getTag()));
    float start = timing.start;
    float lastGoes = timing.start;
    for (const Ref<Candy>& victim : victims) {
        // Held still, and out of the sweep, until its beam has reached it.
        victim->setMove(true);
        victim->setRemove(false);
        const Point to = cellWorldPosition(victim->getTag());
        addBeam(from, to, start, timing);
        // Beams follow one another, but hold and lag overlap the next beam. With start 0, beam
        // 0.2, hold 0.3 and lag 0.1, three victims go at 0.6, 0.8 and 1.0.
        lastGoes = start + timing.beam + timing.hold + timing.lag;
        // The removal runs later, so the captured reference keeps the piece alive until then, and
        // it is skipped if something else has cleared it meanwhile.
        boardEffect(lastGoes, [this, victim] {
            if (!isOnBoard(*victim))
                return;
            victim->setSpecialRemove(true);
            removeCandy(victim);
            angerAccumulate(AngerType::Bomb);
        });
        // The next beam leaves from this victim, which makes a chain across the board instead of a
        // star around the bomb.
        from = to;
        start += timing.beam;
    }
    return lastGoes;
}

// Takes world positions and converts them only when the beam starts, so they fit wherever the
// scene stands at that moment.
void GameScene::addBeam(Point from, Point to, float start, const BeamTiming& timing) {
    runAfter(start, [this, from, to, timing] {
        const Point origin = convertToNodeSpace(from);
        const Point target = convertToNodeSpace(to);
        auto* beam = Sprite::create("sexiao1.png");
        // Anchored at its left end, so that scaling the width up from 0 makes the beam grow from
        // the origin towards the target.
        beam->setAnchorPoint({0, 0.5f});
        beam->setScale(0, beamHeight);
        beam->setPosition(origin);
        beam->setRotation(degreesFrom(target - origin));
        addChild(beam, beamZ, beamTag);
        const float width = beam->getContentSize().width;
        const float length = distance(origin, target);
        // The scale is the gap over the picture's width: 200 across with a picture 50 wide gives
        // 4. A picture of no width keeps scale 0 instead of dividing by zero.
        beam->runAction(sequence(scaleTo(timing.beam, width > 0 ? length / width : 0, beamHeight),
                                 delay(timing.hold), removeSelf()));
        // This loop has no end of its own; it stops when the sequence above removes the beam.
        beam->runAction(repeatForever(animate(beamFrames(), beamFrameTime)));
        playSound("COLOR_DESTROY");

        const float lasts = timing.beam + timing.hold;
        for (const std::string_view file :
             {"sexiaochufa1.plist", "sexiaochufa2.plist", "sexiaogensui.plist"}) {
            ParticleSystem& sparks = addBoardParticles(*this, file, from);
            sparks.setBlendAdditive(true);
            sparks.runAction(sequence(delay(lasts), removeSelf()));
            // This one travels with the beam's tip and arrives as the beam reaches full length;
            // the other two stay at the origin.
            if (file == "sexiaogensui.plist")
                sparks.runAction(moveTo(timing.beam, target));
        }
    });
}

// addPower is given the cell, so it runs while the piece still stands there with its own type.
// Callers that need the colour must read it beforehand.
void GameScene::spendSpecial(Candy& special) {
    special.setSpecialRemove(false);
    addPower(special.getTag());
    special.setType(CandyType::Spent);
    clearCandy(&special);
}

// Touches colour bombs only. One marked for removal that already holds red stays red; one without
// a colour, or not yet marked, takes the new colour.
void GameScene::lendColour(Candy& victim, CandyType colour) {
    // One that a combination has already given a colour keeps it.
    if (victim.getFlag() == CandyFlag::ColourBomb &&
        (victim.getType() == CandyType::ColourBomb || !victim.getRemove()))
        victim.setType(colour);
}

} // namespace tilewander
