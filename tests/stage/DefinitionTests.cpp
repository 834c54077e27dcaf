#include "base/Errors.h"
#include "stage/StageRig.h"
#include "support/ShippedTable.h"

namespace Noruk::Game {
namespace {

using Engine::Color;
using Engine::Vec2;
using Testing::CueTable;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Definitions : testing::Test {
    StageDefinitions Load() { return StageDefinitions::Load(tables, sheets); }

    FxCue Cue(const Core::IdMap<std::string>& changes) {
        tables.Set("SkillFx", CueTable({changes}));
        return Load().Skills.at("storm").Cues.at(0);
    }

    Testing::FixtureTables tables = Testing::StageTables();
    Engine::MemoryResources resources;
    SheetLibrary sheets{resources};
};

TEST_F(Definitions, BadTablesEndTheStartAndSayWhere) {
    const std::string heroes = "id,name,walkFps,attackFps,idleFootMargin,walkFootMargin,attackFootMargin,hitFx,"
                               "hitFxSeconds\n";
    const std::string skills = "id,motionId,motionFootMargin,playback,frameSeconds,impactFrames\n";
    const std::string attacks = "id,samples,duration,impact\n";
    const struct {
        const char* table;
        std::string text;
        const char* message;
    } cases[] = {
        // An explicit playback is what lets a mistyped sheet get past the parser.
        {"SkillFx", CueTable({{{"spriteId", "fx_typo"}, {"playback", "0|1|2|3"}}}), "FX 시트가 표에 없다: fx_typo"},
        {"SkillFx", CueTable({{{"maskSpriteId", "fx_typo_mask"}}}), "FX 시트가 표에 없다: fx_typo_mask"},
        {"Heroes", heroes + "a,a,1,1,0,0,0,fx_cut,1\nb,b,1,1,0,0,0,fx_typo,1", "FX 시트가 표에 없다: fx_typo"},
        {"Effects", "id,frames\nfx_cut,4", "FX 시트가 표에 없다: fx_hitSpark"},
        {"Heroes", heroes, "Heroes"},
        {"SkillFx", CueTable({{{"skillId", "nobody"}}}), "FX의 기술이 없다: cue"},
        {"SkillFx", CueTable({{{"playback", "2|1|0"}}}), "FX 프레임 시간 수가 맞지 않는다: cue"},
        {"SkillFx", CueTable({{{"anchor", "enemy"}}}), "anchor"},
        {"Skills", skills + "jab,m,0,0|1,0.1,0", "슬롯 수가 맞지 않는다: jab"},
        {"Skills", skills + "jab,m,0,0,0.1,", "jab"},
        {"MonsterAttacks", attacks + "bat,0:0:0:0;5:1:2,1,1", "샘플이 ms:칸:x:y 꼴이 아니다: bat '5:1:2'"},
        {"MonsterAttacks", attacks + "bat,0:0:x:0,1,1", "bat '0:0:x:0'"},
        {"WeaponSkins", "id,name,heroId,accent,glow\na,a,knight,FFF,Shiny", "glow"},
    };
    for (const auto& bad : cases) {
        tables = Testing::StageTables().Set(bad.table, bad.text);
        EXPECT_THAT([&] { Load(); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.message))) << bad.text;
    }
}

TEST_F(Definitions, TheShippedTablesLoad) {
    EXPECT_FALSE(StageDefinitions::Load(Testing::ShippedTable, sheets).Skills.empty());
}

TEST_F(Definitions, CuesAreTimedAgainstTheMotionsSlots) {
    const SkillVisual storm = Load().Skills.at("storm");
    EXPECT_EQ(storm.SlotAt(0.24F), 0);
    EXPECT_EQ(storm.SlotAt(0.25F), 1);
    EXPECT_EQ(storm.SlotAt(5), 2);

    const auto oneCycle = storm.CueWindow(Cue({{"startSlot", "1"}, {"delaySeconds", "0.05"}}));
    EXPECT_FLOAT_EQ(oneCycle.Start, 0.3F);
    EXPECT_FLOAT_EQ(oneCycle.End, 0.7F);
    EXPECT_EQ(storm.CueWindow(Cue({{"stopSlot", "99"}, {"delaySeconds", "0.05"}})).End, 1);
}

TEST_F(Definitions, CueFramesFollowPlaybackAndLoop) {
    FxCue cue = Cue({{"playback", "2|1|0"}, {"frameSeconds", "0.1|0.1|0.1"}});
    const struct {
        float age;
        int once, looped;
    } cases[] = {{-0.01F, -1, -1}, {0, 2, 2}, {0.1F, 1, 1}, {0.29F, 0, 0}, {0.31F, -1, 2}, {0.75F, -1, 1}, {1, -1, -1}};
    for (const auto& [age, once, looped] : cases) {
        cue.Loop = false;
        EXPECT_EQ(cue.FrameAt(age, 1), once) << age;
        cue.Loop = true;
        EXPECT_EQ(cue.FrameAt(age, 1), looped) << age;
    }
}

TEST_F(Definitions, EachFallHasItsOwnCurve) {
    const struct {
        const char* style;
        float fallen;
    } cases[] = {{"", 0.5F}, {"meteor", 0.25F}, {"MeteorLinear", 0.5F}, {"DOOM", 0.25F}, {"doom", 0}};
    for (const auto& [style, fallen] : cases) {
        EXPECT_EQ(Cue({{"fallStyle", style}, {"playback", "0"}, {"frameSeconds", "1"}}).FallAt(0.5F), fallen) << style;
    }
    EXPECT_EQ(Cue({}).FallAt(0.1F), 1) << "a blade falls within its first frame";
}

TEST_F(Definitions, SkinsReadTheirAccentsAndPoses) {
    const auto skins = WeaponSkin::ParseAll(
        "id,name,heroId,accent,glow\na,a,knight,08F,1\nb,b,knight,11223300,None\na,a,knight,nonsense,Pulse",
        "skinId,kind,gripX,gripY,tipX,tipY\na,idle,1,2,3,4\nnobody,idle,0,0,0,0\na,idle,5,6,7,8");
    ASSERT_EQ(skins.size(), 3U);
    EXPECT_EQ(skins[0].Accent, Color::Hex(0x0088FF));
    EXPECT_EQ(skins[1].Accent, Color::Hex(0x112233).WithAlpha(0));
    EXPECT_EQ(skins[2].Accent, Engine::Colors::White);

    EXPECT_FALSE(skins[0].HasKind("idle")) << "poses go to the later of two rows";
    EXPECT_EQ(skins[2].TryGetPose("idle", 1)->Tip, (Vec2{7, 8}));
    EXPECT_FALSE(skins[2].TryGetPose("idle", 2));
    EXPECT_FALSE(skins[2].TryGetPose("idle", -1));

    EXPECT_EQ(skins[0].MotionKind("knight"), "attack");
    EXPECT_EQ(skins[0].MotionKind("knight_spin"), "spin");
    EXPECT_EQ(skins[0].MotionKind("knightly"), std::nullopt);
}

} // namespace
} // namespace Noruk::Game
