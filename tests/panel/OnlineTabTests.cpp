#include "support/PanelRig.h"

#include "core/LotterySnapshot.h"
#include "services/AccountSnapshot.h"
#include "services/ChatLog.h"
#include "services/MailSnapshot.h"
#include "services/RankingSnapshot.h"
#include "support/LocalZone.h"
#include "ui/PanelUi.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Testing::VisibleTexts;

/// The top of an hour.
constexpr std::int64_t Now = 1'800'000'000;

template <PanelTab Tab>
struct OpenOn : testing::Test, Testing::PanelRig {
    OpenOn() { StartOn(Tab); }
};

template <class Snapshot>
std::shared_ptr<const Snapshot> Share(Snapshot snapshot) {
    return std::make_shared<const Snapshot>(std::move(snapshot));
}

using LotteryTab = OpenOn<PanelTab::Lottery>;

TEST_F(LotteryTab, SellsOnlyWhileEveryConditionHolds) {
    const std::string offer = "7번 1장  1,000골드\n당첨 시 8,000골드";
    const struct {
        std::int64_t price, now;
        std::size_t tickets;
        bool busy, sells;
        std::string tooltip, countdown;
    } cases[] = {
        {1000, Now + 60, 98, false, true, offer, "추첨까지 59분"},
        {1000, Now + 59, 0, false, false, "추첨 중", "추첨 중"},
        {1000, 0, 0, false, true, offer, ""},
        {1000, Now - 59, 0, true, false, "구매 중", "추첨까지 1분"},
        {1000, Now - 61, 99, false, false, offer, "추첨까지 2분"},
        {0, Now - 61, 0, false, false, "7번 1장  0골드\n당첨 시 0골드", "추첨까지 2분"},
    };
    for (const auto& [price, now, tickets, busy, sells, tooltip, countdown] : cases) {
        Panel.BindLottery({price, 8});
        Panel.SetLottery(Share(Core::LotterySnapshot{.Numbers = std::vector<int>(tickets, 1)}), now);
        Panel.SetLotteryBusy(busy);
        Click("Number7");
        EXPECT_EQ(TakeRequests(), sells ? std::vector<std::string>{"buy 7"} : std::vector<std::string>{}) << tooltip;
        EXPECT_EQ(TooltipOf("Number7"), tooltip);
        EXPECT_EQ(Text("Countdown"), countdown);
    }
    EXPECT_EQ(Text("Info"), "판매 중지");
}

TEST_F(LotteryTab, ShowsTicketsAndTheLastDrawOrOnlyAStatus) {
    EXPECT_EQ(Text("Status"), "서버 연결 중");
    Panel.BindLottery({100, 8});
    const auto lottery = Share(Core::LotterySnapshot{.Numbers = {3, 10, 3}, .Last = {{1, 4, 2, 1600}}});
    Panel.SetLottery(lottery, Now + 30);
    Panel.SetLottery(lottery, Now + 60);
    Panel.SetLottery(nullptr, Now);
    EXPECT_EQ(Text("Countdown"), "추첨까지 59분");
    EXPECT_EQ(Text("Number3"), "3 ×2");
    EXPECT_EQ(Text("Number4"), "4");
    EXPECT_THAT(TooltipOf("Number10"), EndsWith("\n구매 1장"));
    EXPECT_EQ(Label("Last").GetColor(), PanelUi::Accent);

    Panel.SetLottery(Share(Core::LotterySnapshot::Status("<size=99>down")), Now + 60);
    EXPECT_THAT(VisibleTexts(Node("PageLottery")),
                testing::UnorderedElementsAre("시간 복권", "추첨까지 59분", "<size=99>down"));
}

using RankingTab = OpenOn<PanelTab::Rank>;

TEST_F(RankingTab, ShowsEachBoardInItsOwnNumbersAndTellsWhichIsWanted) {
    const RankingEntry me{.Rank = 2, .Name = "나", .Stage = 123'456, .IsMe = true};
    const auto board = Share(RankingSnapshot{.Top = {{1, "너", 200'000}, me}, .Mine = me});
    Panel.SetRanking(board);
    Panel.SetRaidRanking(board);
    EXPECT_THAT(VisibleTexts(Node("StageBoard")),
                ElementsAre("내 순위 2위  스테이지 123,456", "1.", "너", "200,000", "2.", "나", "123,456"));
    EXPECT_EQ(Label("Row1/Name").GetColor(), PanelUi::Accent);
    EXPECT_TRUE(Panel.IsShowingRanking() && !Panel.IsShowingRaidRanking());

    Click("ModeRaid");
    EXPECT_EQ(Text("Row1/Score"), "12.3만");
    EXPECT_TRUE(Panel.IsShowingRanking() && Panel.IsShowingRaidRanking());
    Panel.SetRaidRanking(RankingSnapshot::Status("점검"));
    EXPECT_THAT(VisibleTexts(Node("RaidBoard")), ElementsAre("점검"));

    Click("ModeAccount");
    EXPECT_FALSE(Panel.IsShowingRanking());
}

TEST_F(RankingTab, TheTitleNeverRepeatsTheChipBesideIt) {
    EXPECT_EQ(Text("Title"), "스테이지 랭킹");
    Click("ModeAccount");
    EXPECT_THAT(VisibleTexts(Root), testing::Contains("계정").Times(1));
    Click("ModeRaid");
    EXPECT_EQ(Text("Title"), "오늘 레이드 랭킹");
}

TEST_F(RankingTab, TheOwnLineOfTheRaidBoardTellsWhatTheRankPays) {
    Click("ModeRaid");
    Panel.BindRaidRewards({});
    Panel.SetRaidRanking(Share(RankingSnapshot{.MyName = "나"}));
    EXPECT_THAT(VisibleTexts(Node("RaidBoard")), ElementsAre("오늘 레이드 기록 없음", "순위 없음  나"));
    Panel.BindRaidRewards(Core::RaidRankRewards::Parse("1-3:5;4-30:1"));
    EXPECT_EQ(Text("Mine"), "순위 보상  1~3위 5장, 4~30위 1장");
    EXPECT_THAT(TooltipOf("ModeRaid"), EndsWith("\n1~3위 5장, 4~30위 1장"));
    Panel.SetRaidRanking(Share(RankingSnapshot{.Mine = RankingEntry{.Rank = 3, .Stage = 9}}));
    EXPECT_EQ(Text("Mine"), "내 순위 3위  피해 9  뽑기권 5장 예정");
    Panel.SetRaidRanking(Share(RankingSnapshot{.Mine = RankingEntry{.Rank = 40, .Stage = 9}}));
    EXPECT_EQ(Text("Mine"), "내 순위 40위  피해 9");
}

TEST_F(RankingTab, NamesAreNeverMarkupAndStayOnTheirLine) {
    const std::string name = "<size=200>x\ny";
    const std::string shown = "<size=200>x y";
    Panel.SetRanking(Share(RankingSnapshot{.Top = {{1, name, 5}}, .MyName = name}));
    EXPECT_EQ(Text("Row0/Name"), shown);
    EXPECT_THAT(Text("Mine"), EndsWith(shown));

    Panel.SetAccount({.Nickname = name, .Username = name, .SaveStatus = name});
    Click("ModeAccount");
    EXPECT_THAT(VisibleTexts(Node("Account")), testing::Contains(shown).Times(3));
}

TEST_F(RankingTab, TheAccountOffersOnlyWhatItsSnapshotAllows) {
    Click("ModeAccount");
    const auto clickAll = [this] {
        for (const char* button : {"Rename", "SignUp", "SignIn"}) {
            Click(button);
        }
        return TakeRequests();
    };
    EXPECT_THAT(clickAll(), IsEmpty());
    Panel.SetAccount({.Nickname = "나", .CanRename = true, .CanSignUp = true, .CanSignIn = true});
    EXPECT_THAT(clickAll(), ElementsAre("command 8", "command 23", "command 24"));
    EXPECT_EQ(Text("Username"), "미가입");

    Panel.SetAccount({.Nickname = "나", .Username = "me", .CanSignIn = true});
    EXPECT_FALSE(Shows("SignUp"));
    EXPECT_THAT(TooltipOf("SignIn"), testing::StartsWith("다른 아이디"));
}

using MailTab = OpenOn<PanelTab::Mail>;

MailSnapshot Mailbox(int count) {
    MailSnapshot mailbox;
    for (int i = 0; i < count; ++i) {
        const std::string id = "m" + std::to_string(i);
        mailbox.Mails.emplace_back(id, id, "", Now + 7200, std::vector<Core::MailReward>{});
    }
    return mailbox;
}

TEST_F(MailTab, ScrollsClaimsAndStartsOverWithANewSnapshot) {
    const auto mailbox = Share(Mailbox(8));
    Panel.SetMail(mailbox, Now);
    Wheel(-5);
    Panel.SetMail(mailbox, Now + 60);
    EXPECT_EQ(Text("Mail0/Title"), "m2");
    EXPECT_EQ(Text("Mail0/Time"), "1시간 남음");
    EXPECT_EQ(Node("Thumb").Bounds(), (Engine::Rect{0, 0, 3, Node("Bar").Height() * 0.75F}));
    Click("Mail5/Claim");
    Click("ClaimAll");
    Panel.SetMailBusy(true);
    Click("Mail5/Claim");
    Click("ClaimAll");
    EXPECT_THAT(Requests, ElementsAre("claim m7", "claim "));

    Panel.SetMail(Share(Mailbox(7)), 0);
    EXPECT_EQ(Text("Mail0/Title"), "m0");
    EXPECT_EQ(Text("Mail0/Time"), "기한 있음");
}

TEST_F(MailTab, OnlyALoadedListLightsTheDot) {
    MailSnapshot stale = Mailbox(7);
    stale.StatusText = "로그인 중";
    for (const MailSnapshot& mailbox : {stale, Mailbox(0)}) {
        Panel.SetMail(Share(Mailbox(7)), Now);
        Frame();
        EXPECT_TRUE(Shows("TabMail/Ready"));
        Panel.SetMail(Share(mailbox), Now);
        Click("ClaimAll");
        EXPECT_FALSE(Shows("TabMail/Ready") || Shows("Bar"));
        EXPECT_THAT(VisibleTexts(Node("PageMail")),
                    ElementsAre("우편함", mailbox.StatusText.value_or("받을 우편 없음"), "모두 받기"));
    }
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(MailTab, TimesFollowTheSecondAndAnExpiredMailCannotBeClaimed) {
    MailSnapshot mailbox = Mailbox(1);
    mailbox.Mails.emplace(mailbox.Mails.begin(), "soon", "soon", "", Now + 130, std::vector<Core::MailReward>{});
    const auto shared = Share(std::move(mailbox));
    const struct {
        std::int64_t now;
        std::string_view time, title;
    } cases[] = {
        {Now, "2분 남음", "우편함  2통"},        {Now + 10, "2분 남음", "우편함  2통"},
        {Now + 11, "1분 남음", "우편함  2통"},   {Now + 129, "1분 남음", "우편함  2통"},
        {Now + 130, "기한 지남", "우편함  1통"},
    };
    for (const auto& [now, time, title] : cases) {
        Panel.SetMail(shared, now);
        Frame();
        EXPECT_EQ(Text("Mail0/Time"), time) << now - Now;
        EXPECT_EQ(Text("Title"), title) << now - Now;
    }
    Click("Mail0/Claim");
    Click("Mail1/Claim");
    EXPECT_THAT(TakeRequests(), ElementsAre("claim m0"));

    Panel.SetMail(Share(MailSnapshot{.Mails = {shared->Mails.front()}}), Now + 130);
    Frame();
    Click("ClaimAll");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_FALSE(Shows("TabMail/Ready"));
    EXPECT_EQ(Text("Mail0/Time"), "기한 지남");
}

TEST_F(MailTab, MailTextsAreNeverMarkup) {
    const std::vector<Core::MailReward> rewards{{Core::MailRewardKind::Weapon, "<size=60>id", 1},
                                                {Core::MailRewardKind::Weapon, "known", 2}};
    Panel.SetMail(Share(MailSnapshot{.Mails = {{"a", "<size=90>a\nb", "<color=#FF0000>1\n2", 0, rewards}}}), Now);
    Panel.BindMail([](const Core::MailReward& reward) { return reward.Id == "known" ? "검" : ""; });
    EXPECT_EQ(Text("Mail0/Title"), "<size=90>a b");
    EXPECT_EQ(Text("Mail0/Rewards"), "<size=60>id, 검 ×2");
    EXPECT_EQ(TooltipOf("Mail0"), "<color=#FF0000>1\n2\n<size=60>id, 검 ×2\n기한 없음");
}

TEST_F(MailTab, AClaimKeepsItsIdWhenAHandlerRefillsTheList) {
    std::string seenLast;
    const Base::Subscription claiming = Panel.MailClaimRequested.Subscribe([&](const std::string& id) {
        Panel.SetMail(Share(MailSnapshot{.Mails = {{"other", "", "", 0, {}}}}), Now);
        seenLast = id;
    });
    Panel.SetMail(Share(Mailbox(1)), Now);
    Click("Mail0/Claim");
    EXPECT_EQ(seenLast, "m0");
}

struct ChatTab : OpenOn<PanelTab::Chat> {
    void Say(const std::string& player, const std::string& text) {
        Log.Append({.PlayerId = player, .Name = player, .Text = text, .FromSelf = player == "me", .Time = Now});
        Panel.SetChat(Log, Now);
    }

    ChatLog Log;
};

TEST_F(ChatTab, ShowsTheTenNewestLinesUnderAnyStatus) {
    Panel.SetChat(Log, Now);
    EXPECT_EQ(Text("Status"), "대화 없음");
    Panel.SetChat(ChatLog("채팅 연결 중"), Now);
    EXPECT_EQ(Text("Status"), "채팅 연결 중");
    for (int line = 1; line < 25; ++line) {
        Say("ann", "#" + std::to_string(line));
    }
    Say("<b>", "<size=99>a\nb");
    EXPECT_FALSE(Shows("Status"));
    EXPECT_THAT(Text("ChatRow0/ChatLine"), EndsWith(" ann #16"));
    EXPECT_THAT(Text("ChatRow9/ChatLine"), EndsWith(" ＜b＞ ＜size=99＞a b"));
}

TEST_F(ChatTab, DatesYesterdaysLinesOnceTheDayHasChanged) {
    const Testing::LocalZone seoul("KST-9");
    const std::int64_t midnight = Now + 7 * 3600; // 2027-01-16 00:00 in Seoul
    Log.Append({.PlayerId = "ann", .Name = "ann", .Text = "late", .Time = midnight - 60});
    Panel.SetChat(Log, midnight - 30);
    EXPECT_THAT(Text("ChatRow0/ChatLine"),
                testing::AllOf(testing::HasSubstr("23:59"), testing::Not(testing::HasSubstr("1/15"))));
    Panel.SetChat(Log, midnight + 30);
    EXPECT_THAT(Text("ChatRow0/ChatLine"), testing::HasSubstr("1/15 23:59"));
}

TEST_F(ChatTab, OffersActionsOnAnotherPlayersLineAndFollowsItUpward) {
    Say("me", "hello");
    Say("bob", "rude");
    Click("ChatRow0");
    EXPECT_FALSE(Shows("Report"));
    Click("ChatRow1");
    Click("ChatRow1");
    EXPECT_FALSE(Shows("Report"));

    Click("ChatRow1");
    for (int line = 0; line < 9; ++line) {
        Say("ann", std::to_string(line));
    }
    EXPECT_EQ(CenterOf("Report").Y, CenterOf("ChatRow0").Y);
    Click("Report");
    EXPECT_THAT(Requests, ElementsAre("report rude"));
    Say("ann", "one more");
    EXPECT_FALSE(Shows("Report"));
}

TEST_F(ChatTab, MutingSurvivesTheLineLeavingTheLogDuringTheClick) {
    std::string muted;
    const Base::Subscription muting = Panel.ChatMuteRequested.Subscribe([&](const ChatLine& line) {
        Log.RemovePlayer(line.PlayerId);
        Panel.SetChat(Log, Now);
        muted = line.Text;
    });
    Say("bob", "a line that is too long for a small string");
    Say("ann", "fine");
    Click("ChatRow0");
    Click("Mute");
    EXPECT_EQ(muted, "a line that is too long for a small string");
    EXPECT_FALSE(Shows("Mute") || Shows("ChatRow1"));
}

TEST_F(ChatTab, TheDraftBoxsHintHidesNoLine) {
    for (int line = 0; line < 10; ++line) {
        Say("ann", "#" + std::to_string(line));
    }
    Click("ChatInput");
    Frame(0.5);
    EXPECT_EQ(Text("Footer"), "Enter 보내기, Esc 취소");
    for (int row = 0; row < 10; ++row) {
        const Engine::Rect line = Node("ChatRow" + std::to_string(row)).ScreenBounds();
        EXPECT_FALSE(Shows("Tooltip") && Node("Tooltip").ScreenBounds().Y < line.Top() &&
                     line.Y < Node("Tooltip").ScreenBounds().Top())
            << row;
    }
}

TEST_F(ChatTab, TheDraftIsShownAsTypedWithABlinkingCaretThatStaysInView) {
    EXPECT_EQ(Text("ChatInputText"), "메시지 입력");
    Click("ChatInput");
    Click("ChatSend");
    EXPECT_THAT(Requests, ElementsAre("focus", "send"));

    Time = 200.4;
    Panel.SetChatDraft("<size=9>안", "녕", true);
    EXPECT_EQ(Text("ChatInputText"), "<size=9>안녕|");
    Time = 200.6;
    Panel.SetChatDraft("<size=9>안", "녕", true);
    EXPECT_EQ(Label("ChatInputText").Text(), "<size=9>안녕 ");
    Time = 201;
    Panel.SetChatDraft(std::string(70, 'w'), "끝", true);
    EXPECT_THAT(Text("ChatInputText"), EndsWith("w끝|"));

    const Engine::Vec2 box = CenterOf("ChatInput");
    EXPECT_TRUE(Panel.IsOnChatInput(box));
    Click("Settings");
    EXPECT_FALSE(Panel.IsOnChatInput(box));
}

} // namespace
} // namespace Noruk::Game
