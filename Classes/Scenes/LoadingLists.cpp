/*
 * Builds the lists of file names that the loading scene reads and frees. The interface list joins
 * fixed names with numbered item and skill pictures. The battle list is gathered from the level's
 * data: fighters lead to their skills, skills to their effects, and the fixed effects of every
 * battle follow. Armature names stay bare until the last step, where armatureFile adds the
 * extension.
 */
#include "Scenes/LoadingLists.h"

#include "Core/GameDatas.h"
#include "Core/Lang.h"
#include "Guidance/GuidanceHelper.h"
#include "Widgets/Pictures.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/SkillConfig.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace tilewander {
namespace {

// Each number from 1 to the count is requested, so a higher count needs a picture for every new
// number.
constexpr int itemPictureCount = 26;
constexpr int skillPictureCount = 31;

// clang-format off
constexpr std::string_view namedTextures[] = {
    "top_menu_layer.png", "top_menu_res.png", "font.png", "dikuang1.png", "shibaidikuang.png",
    "jinglingbeijingtu.png", "tongyongdadikuang.png", "xianliangdikuang.png", "pet_image8.png",
    "pet_image11.png", "pet_image4.png", "pet_image5.png", "pet_image7.png", "pet_image2.png",
    "pet_image1.png", "pet_image6.png", "pet_image3.png", "xiaoluoli.png", "shop_npc.png",
    "luolitouxiang.png", "renwutouxiang.png", "zantingdikuang.png", "light2.png", "xinchongwudikuang.png",
    "chakandikuang.png", "weikaiqidikuang.png", "light1.png", "renwudikuang1.png", "renwudikuang2.png",
    "jinglingzhijia.png", "zhuzhuangtiaodi.png", "zhuzhuangtiao.png", "shop_icon_bg.png",
    "shengjianniu1.png", "shengjieanniu .png", "chengsexingxing.png", "baisexingxing.png",
    "lvsexingxing.png", "lansexingxing.png", "zisexingxing.png", "bag_icon_bg.png", "jinengdikuang.png",
    "fangjinengdikuang.png", "fanhuianniu.png", "jingyantubiao.png", "shouchongjiangli4.png",
    "goumaizuanshi dikuang.png", "diyici.png", "dangqianvip.png", "lingqujiangli2.png", "viptubiao.png",
    "viptequan.png", "zuanshitubiao1.png", "zuanshitubiao2.png", "zuanshitubiao3.png", "zuanshitubiao4.png",
    "zuanshitubiao5.png", "renxingyihui.png", "shop_npc_bg.png", "chaozhibiaoqian.png",
    "chongzhilingquanniu.png", "jixuchongzhi.png", "lingqutubiao.png", "chakantequan.png",
    "chognzhibiaoti.png", "coin.png", "icon_diamond.png", "price_frame.png", "shouchongjiangli1.png",
    "shouchongjiangli2.png", "shouchongjiangli3.png", "shouchongjiangli4.png", "vipjindudikuang.png",
    "vipjindutiao.png", "viptubiao.png", "vipshuzi.png", "lingqulibaoanniu.png", "num2.png",
    "shangxiafanye.png", "shuliangkuang.png",
};

constexpr std::string_view armaturesOfEveryBattle[] = {
    "bingdong", "jntexiao", "jinchang", "daojudonghua", "beijingdonghua", "chuchangpz", "caidan", "fusheng",
};

// A fixed list, not derived from the fight just over, so a new skill's effect is freed only if its
// name is added here.
constexpr std::string_view armaturesToFree[] = {
    "dugong", "xixue", "lianji", "baoji", "xuanyun", "huixue", "momian", "wumian", "pojia", "fusheng",
    "zhuore", "lieyan", "shendun", "cuimian", "hongliu", "canfei", "qiangzhuang", "jianren", "tiebi",
    "xushi", "fanji", "duoshan", "bingdong", "bianfutx", "jntexiao", "beijingdonghua", "daojudonghua",
    "chuchangpz", "caidan",
};
// clang-format on

std::string armatureFile(std::string_view name) {
    return std::string(name) + ".ExportJson";
}

/// The witch's lightning has no armature file of its own.
bool isWitchLightning(std::string_view effect) {
    // Only `effect` is lowered, so the name it is compared with must stay in lower case:
    // "DiyuLeiguang" matches. The letter is taken as unsigned char because std::tolower is
    // undefined for negative values other than EOF.
    return std::ranges::equal(effect, std::string_view("diyuleiguang"), {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

// Fighter is a config type with getByTag and a list of skills, which lets monsters and pets share
// one walk. An effect appears twice when two fighters share its skill.
template <class Fighter>
std::vector<std::string> skillEffectsOf(std::span<const int> fighterIds) {
    std::vector<std::string> effects;
    for (const int id : fighterIds) {
        const Fighter* fighter = Fighter::getByTag(id);
        if (!fighter)
            continue;
        for (const SkillId skillId : fighter->skills) {
            // Unknown fighters, unknown skills and skills without an effect are passed over, so
            // the result may be empty.
            if (const auto* skill = SkillConfig::getByTag(skillId); skill && !skill->resId.empty())
                effects.push_back(skill->resId);
        }
    }
    return effects;
}

} // namespace

std::vector<std::string> interfaceTextures() {
    std::vector<std::string> names(std::begin(namedTextures), std::end(namedTextures));
    for (int item = 1; item <= itemPictureCount; ++item)
        names.push_back(Lang::format("img_%d.png", item));
    for (int skill = 1; skill <= skillPictureCount; ++skill)
        names.push_back(skillPicture(SkillId{skill}));
    return names;
}

std::vector<std::string> battleArmatures(const GAME_DATAS& level) {
    // The guided level is fought by the tutorial's team, whatever the level data says. The spans
    // give both branches one type without copying a list.
    const auto team = level.levelId == guidedLevelId ? std::span<const int>(GuidanceHelper::firstFightTeam)
                                                     : std::span<const int>(level.vHeroIndex);
    auto names = skillEffectsOf<MonsterConfig>(level.vMonsterIndex);
    // This runs before the pets' effects are added, so it filters the monsters' alone, and before
    // the extension is added, which would spoil the comparison.
    std::erase_if(names, isWitchLightning);
    std::ranges::move(skillEffectsOf<PetConfig>(team), std::back_inserter(names));
    names.insert(names.end(), std::begin(armaturesOfEveryBattle), std::end(armaturesOfEveryBattle));
    std::ranges::transform(names, names.begin(), armatureFile);
    return names;
}

std::vector<std::string> armaturesFreedAfterBattle() {
    std::vector<std::string> files;
    std::ranges::transform(armaturesToFree, std::back_inserter(files), armatureFile);
    return files;
}

} // namespace tilewander
