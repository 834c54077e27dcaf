#include "session/WidgetMenu.h"
#include "stage/StageRig.h"

namespace Noruk::Game {
namespace {

using Core::PetEffect;
using Core::WeaponGrade;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Testing::MatchesReference;

struct Overlays : Testing::StageRig {
    void ReachBoss() {
        while (!adventure->State().BossActive) {
            Press();
        }
        WalkUp();
        Run(1);
    }

    void StartRaid() {
        raid.Start();
        view->SetRaid(raid, &roster->Boss(1), 1000, "기사");
    }

    Core::Raid raid{{"knight", "mage", "stranger", "fourth"}, 20};
    const std::vector<Core::JobInfo> jobs{{.Id = "mage", .Name = "마법사"}, {.Id = "knight", .Name = "기사"}};
    const Core::PetInfo cat{.Id = "Cat", .Grade = WeaponGrade::Common, .Effect = PetEffect::Attack};
    const Core::PetInfo rareCat{.Id = "Cat", .Grade = WeaponGrade::Legendary, .Effect = PetEffect::Attack};
};

TEST_F(Overlays, AClearHoldsTheSceneAndNamesTheStageJustWon) {
    Start();
    ReachBoss();
    view->ShowNotice("notice", now);
    while (!Press().StageCleared) {
    }
    Press();
    Run(0.5);
    EXPECT_THAT(Texts("Overlays"), ElementsAre("스테이지 1 클리어!", "다음 스테이지로"));
    EXPECT_FALSE(Shows("Monster") || Shows("Ghost") || Shows("Upcoming0") || Shows("HpFrame") || Shows("SkillName"));
    EXPECT_TRUE(MatchesReference(canvas.Snapshot(), "stage/boss-cleared"));

    Run(0.46);
    EXPECT_FALSE(Shows("Boss"));
    EXPECT_GT(Where("Monster").X, 104 + 70) << "the road has only just begun to move";
    Run(1.35);
    EXPECT_TRUE(view->IsResolvingBoss());
    Run(0.05);
    EXPECT_FALSE(view->IsResolvingBoss() || view->IsBusy(now));
}

TEST_F(Overlays, ABossThatEscapesTurnsAndRunsOff) {
    Start();
    ReachBoss();
    view->ShowBossEscaped(*adventure->Tick(31), *adventure, now);
    Tick();
    EXPECT_EQ(Where("Boss"), (Engine::Rect{96, 12, 64, 64}));
    Run(0.53);
    EXPECT_THAT(Texts("Overlays"), ElementsAre("클리어 실패", "필드로 복귀"));
    EXPECT_LT(Get("Boss").Scale().X, 0);
    EXPECT_NEAR(Where("Boss").X, 96 + 292 / 4, 2);

    view->Reset(*adventure);
    Tick();
    EXPECT_FALSE(view->IsResolvingBoss());
    EXPECT_TRUE(Shows("Monster"));
}

TEST_F(Overlays, ARaidRunsFromItsBannerToItsResult) {
    boxes = 2;
    Start();
    StartRaid();
    Run(0.25);
    EXPECT_THAT(Texts("Overlays"), ElementsAre("레이드 시작", "흑요석 기사  기사 1/4"));
    EXPECT_GT(Where("Monster").X, 90) << "still sliding in";
    EXPECT_FALSE(Shows("Upcoming0") || Shows("Boxes"));

    raid.Record(999);
    Run(1.2);
    EXPECT_EQ(Where("Monster"), (Engine::Rect{80, 12, 96, 96}));
    EXPECT_EQ(Where("HpFill").Width, 1);
    EXPECT_FALSE(view->IsBusy(now));

    raid.Record(1051);
    view->ShowChatLine("chat", now);
    view->ShowNotice("notice", now);
    Tick();
    EXPECT_EQ(view->RaidHpLeft(), 950);
    EXPECT_TRUE(Shows("RechargeWave"));
    EXPECT_THAT(Texts("Hud"), ElementsAre("레이드  기사 20초  피해 2,050", "notice"));
    EXPECT_EQ(Where("SkillName").Y, 0);
    Run(0.5);
    EXPECT_FALSE(Shows("RechargeWave"));

    raid.Tick(20);
    raid.Record(1'232'517);
    view->ShowRaidJob("마법사", 1, 4, now);
    Tick();
    EXPECT_THAT(Texts("Overlays"), ElementsAre("마법사 차례!", "2/4"));
    EXPECT_LT(Where("Hero").X, 28);

    while (raid.Tick(20) != Core::RaidTick::Finished) {
    }
    view->FinishRaidPresentation(raid, jobs, 3000, true, now);
    Run(0.25);
    EXPECT_TRUE(Shows("RetreatingBoss"));
    EXPECT_FALSE(Shows("Monster"));
    Run(1);
    EXPECT_THAT(Texts("Overlays"), ElementsAre("레이드 완료  최고 기록!", "피해 1,234,567", "+3,000 골드", "기사",
                                               "2,050", "마법사", "123.25만", "stranger", "0"));
    EXPECT_TRUE(MatchesReference(canvas.Snapshot(), "stage/raid-result"));
    Run(3);
    EXPECT_THAT(Texts("Overlays"), IsEmpty());
    EXPECT_GE(FrameOf("Monster", "Monsters/slime"), 0);
    EXPECT_FALSE(sheets.IsCached("Sheets/Monsters/raid_obsidian_sovereign"));
}

TEST_F(Overlays, ARaidDropsWhatWasUnderWayAndAnAbortLeavesNothing) {
    Start();
    Core::PressResult blow = Blow(300, &storm);
    blow.StacksLost = 5;
    blow.BossEscaped = true;
    Apply(blow);
    StartRaid();
    Run(0.6);
    EXPECT_THAT(Texts("Popups"), IsEmpty());
    EXPECT_FALSE(view->IsResolvingBoss());

    raid.Abort();
    Tick();
    EXPECT_THAT(Texts("Overlays"), IsEmpty());
    EXPECT_GE(FrameOf("Monster", "Monsters/slime"), 0);
}

TEST_F(Overlays, APetCardSaysWhatTheDrawDid) {
    Start();
    const std::string before = WidgetMenu::PetEffectText(PetEffect::Attack, 0.1);
    const std::string after = WidgetMenu::PetEffectText(PetEffect::Attack, 0.2);
    const struct {
        PetRollResult draw;
        double seconds;
        std::vector<std::string> texts;
    } cases[] = {
        {{&cat, 1, 1, 5, 0, 0.2, true, "일반"},
         3.33,
         {"일반  새 펫", "고양이", "새 펫 획득", "동행 중", "Lv 1 /5", after}},
        {{&cat, 3, 0, 0, 0, 0, true, "일반"}, 3.33, {"일반  중복", "고양이", "보관 ×3", "동행 시작"}},
        {{&cat, 2, 2, 0, 0.1, 0.2, false, "일반"},
         3.98,
         {"일반  레벨 업!", "고양이", before, "도감 등록", "Lv 1 → 2", after}},
        {{&rareCat, 5, 5, 5, 0.1, 0.2, false, "전설"},
         4.67,
         {"전설  최대 레벨", "고양이", before, "도감 등록", "Lv 4 → 5 /5", after}},
        {{&cat, 6, 5, 5, 0.2, 0.2, false, "일반"},
         3.33,
         {"일반  최대 레벨", "고양이", "효과 유지", "도감 등록", "Lv 5 /5", after}},
    };
    for (const auto& [draw, seconds, texts] : cases) {
        view->PlayPetReveal(draw, now);
        Tick(0.75);
        EXPECT_THAT(Texts("Overlays"), ElementsAre("펫 뽑기"));
        Tick(seconds - 0.76);
        EXPECT_THAT(Texts("Overlays"), ElementsAreArray(texts));
        Tick(0.02);
        EXPECT_FALSE(view->IsRevealingReward());
    }
}

TEST_F(Overlays, TheLastLevelCountsUpAndBurstsAgain) {
    Start();
    view->PlayPetReveal({&rareCat, 5, 5, 5, 0.1, 0.2, true, "전설"}, now);
    Tick(2);
    EXPECT_THAT(Texts("Overlays"), testing::IsSupersetOf({"전설  레벨 업!", "Lv 4 /5"}));
    EXPECT_FALSE(Shows("Release"));
    Tick(0.6);
    EXPECT_TRUE(Shows("Release"));
    EXPECT_TRUE(MatchesReference(canvas.Snapshot(), "stage/pet-reveal"));
}

TEST_F(Overlays, HatchesWaitTheirTurnAndPlayInOrder) {
    Start();
    const Core::BattlePetInfo unpictured{.Id = "nobody"};
    view->QueueHatchReveal({&battleSlime, 1}, true, 1, 3);
    view->QueueHatchReveal({&unpictured, 1}, false, 2, 3);
    view->QueueHatchReveal({&battleSlime, 2}, false, 2, 3);
    const auto expectWaiting = [&](double seconds) {
        Run(seconds);
        EXPECT_FALSE(Shows("BattlePetHatch"));
        EXPECT_TRUE(view->IsRevealingReward());
    };

    view->SetRewardOverlayBlocked(true);
    expectWaiting(1);
    view->SetRewardOverlayBlocked(false);
    view->PlayPetReveal({&cat, 1, 1, 5, 0, 0.2, true, "일반"}, now);
    expectWaiting(3.3);
    view->ShowBossEscaped(roster->Boss(1), *adventure, now);
    expectWaiting(1.8);
    view->FinishRaidPresentation(raid, jobs, 0, false, now);
    expectWaiting(4.1);

    Run(0.5);
    EXPECT_THAT(Texts("Overlays"), ElementsAre("부화 중"));
    Run(0.6);
    EXPECT_TRUE(Shows("Shell0") && Shows("BattlePetHatch/Burst") && !Shows("BattlePetHatch/Egg"));
    Run(1);
    EXPECT_THAT(Texts("Overlays"), ElementsAre("새 전투펫!", "슬라임", "Lv.1  새 종", "도감 1/3", "출전 중"));
    EXPECT_TRUE(MatchesReference(canvas.Snapshot(), "stage/hatch"));
    Run(3.1);
    EXPECT_THAT(Texts("Overlays"),
                ElementsAre("전투펫 성장!", "슬라임", "Lv.1 → Lv.2", "성장 완료", "도감에서 출전 가능"));

    view->SetWidth(236);
    Tick();
    EXPECT_EQ(Where("BattlePetHatch/Card"), (Engine::Rect{4, 5, 228, 104}));
    Run(1.2);
    EXPECT_FALSE(view->IsRevealingReward());
}

} // namespace
} // namespace Noruk::Game
