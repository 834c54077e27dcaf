#include "fuzz/targets/AnswerLines.h"
#include "services/AccountService.h"
#include "services/ChatService.h"
#include "services/CloudSaveSync.h"
#include "services/LotteryService.h"
#include "services/MailService.h"
#include "services/RankingService.h"

namespace Noruk::Fuzz {
namespace {

using namespace Game;

/// Every client on one machine.
struct Clients {
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Server.Step(0.5);
            Account.Tick(Now());
            Cloud.Tick(Now());
            Ranking.Tick(5, Now());
            Ranking.WantBoard(Now());
            Ranking.WantRaidBoard(Now(), UnixSeconds());
            Mail.Tick(Now());
            Lottery.Tick(Now());
            Chat.Tick(Now());
        }
    }

    [[nodiscard]] double Now() const { return Server.Clock.Now(); }
    [[nodiscard]] std::int64_t UnixSeconds() const { return static_cast<std::int64_t>(Server.Clock.UnixSeconds()); }

    /// What the pages make of the answers.
    void Describe() const {
        for (const Core::MailItem& mail : Mail.Snapshot()->Mails) {
            (void)(mail.RewardLine() + mail.RemainingText(UnixSeconds()));
        }
        for (const ChatLine& line : Chat.GetLog().Lines()) {
            (void)(line.Display() + line.TimeText(UnixSeconds()));
        }
        (void)Lottery.Snapshot()->Counts();
        (void)Lottery.Snapshot()->RecentLine();
    }

    Testing::TestBackend Server;
    Testing::TestDevice Device{Server};
    OnlineServices& Online = Device.Services();
    Engine::Preferences Preferences;
    AccountService Account{Online, Server.Scheduler, Preferences, [this] { return Now(); }};
    CloudSaveSync Cloud{Online, Account, Server.Scheduler, Preferences, "desk"};
    RankingService Ranking{Online, Account, {}};
    UnheardCalls Unheard{Preferences};
    MailService Mail{Online, Unheard};
    LotteryService Lottery{Online, Unheard, [this] { return UnixSeconds(); },
                           [](const LotteryRefund&) { return true; }};
    ChatService Chat{Online, Server.Scheduler, Core::ChatFilter::Parse("bad"), {}, [](const auto&) {}};
};

} // namespace

void Answers(std::string_view input) {
    constexpr int Frames = 12;
    constexpr int MostFrames = 200;
    const Testing::LogCapture log;
    Clients clients;
    AnswerWith(input, clients.Device.Network);
    clients.Play(Frames);
    clients.Describe();

    int waiting = 4;
    const auto done = [&waiting](const auto&...) { --waiting; };
    clients.Account.Link("somebody", "Secret-123", done);
    clients.Ranking.Rename("Name", done);
    clients.Mail.Claim("", [&waiting](const MailClaimOutcome&) { return --waiting, true; });
    clients.Lottery.Buy(7, 100, clients.Now(), done);
    clients.Ranking.SubmitRaid(100);
    (void)clients.Chat.Send("hello", clients.Now());
    const auto download = clients.Cloud.Download();
    for (int frame = 0; frame < MostFrames && (waiting > 0 || !download.IsDone()); ++frame) {
        clients.Play(1);
    }
    clients.Cloud.Queue("{}", clients.UnixSeconds());
    clients.Play(Frames);
    clients.Describe();

    Require(waiting == 0 && download.IsDone(), "whatever the player asks for ends, once");
    RequireNothingEscaped(log);
}

} // namespace Noruk::Fuzz
