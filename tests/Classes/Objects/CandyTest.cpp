/*
 * Follows one board piece through its changes: into a special, into other colours as time passes,
 * and into a virus. Each case starts from a fresh red piece that the fixture shows in a running
 * game; the test calls the piece's methods, lets some game time go by, and reads back its state,
 * picture, scale and child nodes. The pictures are loaded before the first piece is made.
 */
#include "Objects/Candy.h"
#include "Core/Global.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tilewander {
namespace {

class APiece : public testing::Test {
protected:
    APiece() {
        SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName("NewCandy"));
    }

    /// A red piece fitted to a cell, shown shrunk as a hint or a selection would leave it.
    Candy& redPiece() {
        // The two scales differ so that a test can tell a piece brought back to its fitted 0.9
        // from one left at 0.5.
        auto* piece = Candy::creatwith(CandyType{4});
        piece->setOrigScale(0.9f);
        piece->setScale(0.5f);
        game.show(piece);
        return *piece;
    }

    playtest::Driver game{{.launch = false}};
};

TEST_F(APiece, BecomesASpecialOfItsOwnColourLoudlyAtItsSizeOrQuietlyAsItIs) {
    const struct {
        CandyFlag special;
        bool quiet;
        std::string_view picture;
        float scale;
    } cases[] = {
        {CandyFlag::RowClear, false, "spcandy4.png", 0.9f},
        {CandyFlag::ColumnClear, true, "spcandy4.png", 0.5f},
        {CandyFlag::Bomb, false, "spcandy4.png", 0.9f},
        {CandyFlag::Bomb, true, "spcandy4.png", 0.5f},
        {CandyFlag::ColourBomb, false, "candyColor.png", 0.5f},
    };
    for (const auto& [special, quiet, picture, scale] : cases) {
        Candy& piece = redPiece();
        // The piece starts out changing colour and with a special pending, so the checks below
        // prove that become() clears both.
        piece.beColorChange();
        piece.setProFlag(special);
        piece.become(special, quiet);
        game.run(0.5f);
        EXPECT_EQ(piece.getFlag(), special);
        EXPECT_EQ(piece.getProFlag(), CandyFlag::Plain);
        EXPECT_FALSE(piece.getColorChange());
        EXPECT_EQ(piece.getPictureName(), picture);
        EXPECT_FLOAT_EQ(piece.getScaleX(), scale) << "quiet " << quiet;
        EXPECT_FALSE(piece.getChildren().empty()) << "its mark";
    }
}

TEST_F(APiece, ChangesColourEveryThreeSecondsUntilPausedOrStopped) {
    Candy& piece = redPiece();
    piece.colorChangeContinue();
    // A little over one three-second period: long enough for one change, too short for two.
    game.run(3.2f);
    EXPECT_EQ(piece.getType(), CandyType{4}) << "a piece that does not change stays as it is";

    piece.beColorChange();
    game.run(3.2f);
    const CandyType first = piece.getType();
    EXPECT_NE(first, CandyType{4});
    EXPECT_EQ(piece.getPictureName(), fmt::format("ncandy{}.png", toInt(first)));

    piece.colorChangePause();
    // Spans two full periods, so a pause that merely put the change off would show here.
    game.run(6.5f);
    EXPECT_EQ(piece.getType(), first);
    piece.colorChangeContinue();
    game.run(3.2f);
    EXPECT_NE(piece.getType(), first);

    piece.beRowXiao(true);
    const CandyType kept = piece.getType();
    piece.colorChangeContinue();
    game.run(6.5f);
    EXPECT_EQ(piece.getType(), kept) << "a special keeps its colour";
}

TEST_F(APiece, CaughtByAVirusLosesItsMarksAndBecomesOneOnArrival) {
    Candy& piece = redPiece();
    piece.beZhaDan(true);
    // The glint is started before the virus strikes, so the empty child lists below cover a
    // running effect and one that might start again.
    piece.showFlashAni(0);
    game.run(0.1f);
    piece.catchVirus();
    EXPECT_EQ(piece.getType(), CandyType::Virus);
    EXPECT_EQ(piece.getFlag(), CandyFlag::Plain);
    EXPECT_TRUE(piece.getVirusChanging());
    EXPECT_TRUE(piece.getChildren().empty());
    game.run(1);
    EXPECT_TRUE(piece.getChildren().empty()) << "no glint comes back";

    piece.beVirus();
    EXPECT_FALSE(piece.getVirusChanging());
    EXPECT_EQ(piece.getPictureName(), "obs_du.png");
    game.run(1);
    EXPECT_NE(piece.getScaleX(), piece.getScaleY()) << "it breathes about the size that fits its cell";
    EXPECT_NEAR(piece.getScaleX(), piece.getOrigScale(), 0.07f);
}

} // namespace
} // namespace tilewander
