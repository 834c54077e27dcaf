#include "support/PanelRig.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::PanelRig;

class PetRig : public PanelRig {
public:
    explicit PetRig(const Testing::PanelSetup& setup) : PanelRig(setup) { StartOn(PanelTab::Pet); }

    [[nodiscard]] Engine::Sprite Portrait(const std::string& card) const {
        return dynamic_cast<Engine::Image&>(Node(card + "/Portrait")).GetSprite();
    }

    bool Moves(const std::string& card) {
        Frame();
        const Engine::Sprite before = Portrait(card);
        Frame(1.0 / 6);
        return Portrait(card) != before;
    }
};

TEST(PetTab, ShowsLevelsAndEffectsAndOffersOnlyAnotherOwnedPet) {
    PetRig rig({.Save = {.petId = "Dog", .petCopies = {{"Dog", 2}, {"Bird", 5}}}});
    EXPECT_EQ(rig.Text("Title"), "강아지 동행  3/4");
    EXPECT_EQ(rig.TooltipOf("Pet0"), "고양이\nLv 1  기본 펫");
    EXPECT_EQ(rig.TooltipOf("Pet1"),
              "강아지  동행 중\nLv 2/5\n다음 Lv 3  공격력 +20%\n동행 효과  공격력 +15%\n패시브  공격력 +7.5%");
    EXPECT_THAT(rig.TooltipOf("Pet2"), HasSubstr("Lv 5/5  최대"));
    EXPECT_THAT(rig.TooltipOf("Pet3"), HasSubstr("펫 뽑기로 획득\n동행 효과"));
    EXPECT_EQ(rig.Text("Pet3"), "???");
    EXPECT_FALSE(rig.Shows("Pet0/LevelTrack") || rig.Shows("Pet3/Level") || rig.Shows("Pet4"));

    for (const auto* card : {"Pet1", "Pet2", "Pet3"}) {
        rig.Click(card);
    }
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 10002"));
    rig.Session.ChangePet(2);
    rig.Frame();
    EXPECT_EQ(rig.Text("Footer"), "새 동행");
}

TEST(PetTab, OpensOnTheCompanionsPageAndCountsClicksFromThere) {
    const std::vector<PetDef> pets = PetDef::ParseAll(Testing::ShippedTable("Pets"));
    ASSERT_GT(pets.size(), 7U);
    PetRig rig({.Length = 240,
                .Save = {.petId = pets[7].Id, .petCopies = {{pets[6].Id, 1}, {pets[7].Id, 1}}},
                .Tables = Testing::ShippedTable});
    EXPECT_THAT(rig.Text("Page"), testing::StartsWith("2/"));
    EXPECT_TRUE(rig.Moves("Pet1"));
    EXPECT_FALSE(rig.Moves("Pet0"));
    rig.Click("Pet0");
    EXPECT_TRUE(rig.Moves("Pet0"));
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 10006"));
}

TEST(PetTab, TheDrawFollowsTheGoldAndEndsWhenAllAreMaxed) {
    PetRig rig({.Save = {.totalStacks = 1999, .petCopies = {{"Dog", 1}}}});
    EXPECT_EQ(rig.Text("Roll"), "뽑기 2,000");
    EXPECT_THAT(rig.TooltipOf("Roll"),
                HasSubstr("일반 75.00%, 희귀 25.00%\n중복 시 Lv +1 (최대 5), 레벨마다 효과 +50%"));
    EXPECT_FALSE(rig.Shows("Ticket"));
    rig.Click("Roll");
    rig.Session.AddPressGold(1);
    rig.Frame();
    rig.Click("Roll");
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 6"));

    PetRig done(
        {.Save = {.totalStacks = 99'999, .petCopies = {{"Dog", 5}, {"Bird", 5}, {"Ghost", 5}}, .petTickets = 1}});
    EXPECT_EQ(done.Text("Roll"), "모두 최대");
    EXPECT_THAT(done.TooltipOf("Ticket"), testing::EndsWith("항상 알"));
    done.Click("Roll");
    done.Click("Ticket");
    EXPECT_THAT(done.TakeRequests(), ElementsAre("command 21"));
}

TEST(PetTab, ANewTicketLeavesTheLevelsOnTheCards) {
    PetRig rig({.Save = {.petCopies = {{"Dog", 2}}}});
    rig.Session.Save().petTickets = 3;
    rig.Frame();
    EXPECT_EQ(rig.Text("Ticket"), "뽑기권 ×3");
    EXPECT_EQ(rig.Text("Pet1/Level"), "Lv.2");
    EXPECT_NEAR(rig.Node("Pet1/LevelTrack/Fill").Width(), 0.4 * rig.Node("Pet1/LevelTrack").Width(), 0.01);
}

TEST(PetTab, TheDrawButtonsStayClearOfTheChipsAtEveryLength) {
    PetRig rig({.Save = {.petTickets = 3}});
    const auto left = [&](std::string_view path) { return rig.Node(path).ToScreen({0, 0}).X; };
    const auto right = [&](std::string_view path) { return left(path) + rig.Node(path).Width(); };
    for (int length = 200; length <= 600; length += 20) {
        rig.SetLength(length);
        EXPECT_LT(right("ModeBattle"), left("Ticket")) << length;
        EXPECT_LT(right("Ticket"), left("Roll")) << length;
    }
}

TEST(PetTab, ASpeciesGoesFromUndiscoveredThroughItsEggToDeployed) {
    PetRig rig({.Save = {.battlePetId = "slime", .battlePets = {{"slime", 2}}}});
    EXPECT_EQ(rig.Text("Footer"), "");
    rig.Click("ModeBattle");
    EXPECT_EQ(rig.Text("Pet0/State"), "출전");
    EXPECT_EQ(rig.Text("Pet1/State"), "ST.5");
    EXPECT_THAT(rig.TooltipOf("Pet1"), HasSubstr("스테이지 5~6 몬스터 드롭"));
    EXPECT_THAT(rig.TooltipOf("Incubator"), HasSubstr("패시브 없음"));

    rig.Session.GrantEgg(rig.Session.BattlePets().All()[1]);
    rig.Frame();
    EXPECT_EQ(rig.Text("Pet1"), "알 ×1");
    EXPECT_EQ(rig.Text("Pet1/State"), "부화");
    EXPECT_TRUE(rig.Moves("Pet1"));
    rig.Click("Pet0");
    rig.Click("Pet1");

    while (!rig.Session.Press(false).Hatched) {
    }
    rig.Frame();
    EXPECT_EQ(rig.Text("Pet1"), "박쥐");
    EXPECT_EQ(rig.Text("Footer"), "박쥐 출전!"); // The stronger hatchling takes over.
    EXPECT_EQ(rig.Text("Deployed"), "박쥐 출전");
    EXPECT_FALSE(rig.Shows("Pet0/State"));
    EXPECT_EQ(rig.Text("BattleSummary"), "알 0개  패시브 1종");
    EXPECT_THAT(rig.TooltipOf("Incubator"), HasSubstr("패시브 합계  경험치 +50%\n도감 보상 공격력 +10%"));
    rig.Click("Pet0");
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 20000"));
}

TEST(PetTab, TheIncubatorFollowsThePresses) {
    PetRig rig({.Save = {.eggs = {{"bat", 1}}}});
    rig.Click("ModeBattle");
    for (int press = 0; press < 25; ++press) {
        rig.Session.Press(false);
    }
    rig.Frame();
    EXPECT_EQ(rig.Text("Incubator"), "부화 25/100");
    EXPECT_FLOAT_EQ(rig.Node("ProgressTrack/Fill").Width(), 25);
    EXPECT_THAT(rig.TooltipOf("Pet1"), HasSubstr("부화 중 25/100 누름"));
}

} // namespace
} // namespace Noruk::Game
