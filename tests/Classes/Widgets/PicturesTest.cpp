#include "Widgets/Pictures.h"

#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Rules/PetGrowth.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/SkillConfig.h"
#include "engine/storage/Files.h"
#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <set>

using namespace tilewander;

namespace {

/// The packaged tables, and the names of the pictures that the screens show for their records.
class RecordPictures : public testing::Test {
protected:
    RecordPictures() { UserData::getInstance()->readData(); }

    /// Keeps the names that were not baked.
    void expect(const std::string& picture) {
        if (!engine::files::exists(picture))
            missing.insert(picture);
    }

    playtest::Driver game{{.launch = false}};
    std::set<std::string> missing;
};

// A name built from a record's number is found only when a screen shows that record, so every record is
// tried here: a pet or monster added to the tables without its pictures fails at once.
TEST_F(RecordPictures, AreBakedForEveryPetMonsterSkillAndItem) {
    for (const PetConfig* pet : PetConfig::all()) {
        expect(petPortrait(pet->id));
        expect(Lang::format("pet_head%d.png", pet->id));
        expect(Lang::format("pet_icon%d.png", pet->res));
        expect(Lang::format("img_pet%d.png", pet->res));
        expect(Lang::format("pets_card%d.png", pet->res));
        expect(attackTypePicture(pet->attackType));
        if (const PropConfig* piece = PropConfig::getByTag(pet->pieceId))
            expect(Lang::format("piecesIcon_%d.png", piece->res));
    }
    for (const MonsterConfig* monster : MonsterConfig::all()) {
        expect(Lang::format("pet_head%d.png", monster->res));
        expect(Lang::format("pet_icon%d.png", monster->res));
        expect(Lang::format("pets_card%d.png", monster->res));
    }
    for (const SkillConfig* skill : SkillConfig::all()) {
        // The scripted first fight's bolt is cast by the witch, who has no skill bar, and is never listed.
        if (skill->id != SkillId::GuidedLeiGuang)
            expect(skillPicture(skill->id));
        expect(skill->getPropIcon());
    }
    for (const PropConfig* item : PropConfig::all())
        expect(itemPicture(item->id));
    for (const ItemId currency : {ItemId::Coin, ItemId::Power, ItemId::Diamond, ItemId::PetExp})
        expect(itemPicture(currency));
    for (int stage = 1; stage <= rules::maxPetStage; ++stage)
        expect(stageStarPicture(stage));
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
