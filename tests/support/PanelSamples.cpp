#include "support/PanelSamples.h"

#include "core/L.h"
#include "ui/RaidBossAppearance.h"

#include <array>

namespace Noruk::Testing {

namespace {

constexpr std::int64_t Now = 1'800'001'000;
constexpr std::int64_t Hour = Now / 3600;
constexpr std::array Names{"느긋한사슴", "Keyboard_Hero", "たぬき", "야근요정", "mossy"};
constexpr std::size_t Me = 3;

Game::RankingSnapshot Board() {
    Game::RankingSnapshot board;
    for (int rank = 1; rank <= 10; ++rank) {
        board.Top.push_back({rank, Names[(rank - 1) % Names.size()], 24'000 / rank, rank == Me + 1});
    }
    board.Mine = board.Top[Me];
    return board;
}

Game::MailSnapshot Mailbox() {
    using Kind = Core::MailRewardKind;
    Game::MailSnapshot mailbox;
    for (int i = 0; i < 8; ++i) {
        const std::vector<Core::MailReward> rewards{{Kind::Gold, "", 15'000}, {Kind::PetTicket, "", i + 1}};
        mailbox.Mails.emplace_back(std::to_string(i), i % 2 == 0 ? "레이드 순위 보상" : "Thank you for playing",
                                   "어제 레이드 4위 보상입니다.", i == 1 ? 0 : Now + 1500 + i * i * 9000, rewards);
    }
    return mailbox;
}

} // namespace

PanelSamples::PanelSamples()
    : _raid{.DailyEntries = 3,
            .EntriesLeft = 2,
            .Best = 1'234'567,
            .Last = 987'654,
            .Runs = 41,
            .Boss = &Game::RaidBossAppearance::Boss(),
            .BossHp = 456'789,
            .GoldPerBossHp = 2000,
            .GoldMaxBossHp = 20,
            .SecondsPerJob = 20,
            .JobCount = 3},
      _account{.Nickname = Names[Me], .SaveStatus = L::T("서버 연결 중"), .CanRename = true, .CanSignUp = true},
      _board(std::make_shared<Game::RankingSnapshot>(Board())),
      _mailbox(std::make_shared<Game::MailSnapshot>(Mailbox())),
      _lottery(std::make_shared<Core::LotterySnapshot>(
          Core::LotterySnapshot{.Hour = Hour,
                                .Numbers = {3, 7, 7, 10},
                                .Last = Core::LotteryResult(Hour - 1, 7, 2, 16'000),
                                .Recent = {{Hour - 1, 7}, {Hour - 2, 1}, {Hour - 3, 10}}})) {
    constexpr std::array Texts{"안녕하세요", "Anyone past stage 120 yet? That boss will not go down", "レイド行こう"};
    for (std::size_t i = 0; i < 12; ++i) {
        const std::size_t player = i % Names.size();
        _chat.Append({.PlayerId = Names[player],
                      .Name = Names[player],
                      .Text = Texts[i % Texts.size()],
                      .MessageId = std::to_string(i),
                      .FromSelf = player == Me,
                      .Time = Now,
                      .IsSystem = i == 9});
    }
}

void PanelSamples::Push(Game::WidgetPanel& panel) const {
    panel.SetAutoBoss(true);
    panel.SetWindow(1.25F, 360, false);
    panel.SetTransparency(30);
    panel.SetStage(27, 31, 28, "A detail that is too long for a small string");
    panel.SetRaid(_raid);
    panel.SetAccount(_account);
    panel.SetRanking(_board);
    panel.SetRaidRanking(_board);
    panel.SetMail(_mailbox, Now);
    panel.SetMailBusy(false);
    panel.SetLottery(_lottery, Now);
    panel.SetLotteryBusy(false);
    panel.SetChat(_chat, Now);
    panel.SetChatDraft({}, {}, false);
}

} // namespace Noruk::Testing
