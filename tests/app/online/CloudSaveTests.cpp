#include "app/online/TwoMachines.h"
#include "session/WidgetMenu.h"

#include <gmock/gmock.h>

#include <random>

namespace Noruk::Testing {
namespace {

using Fault = TestNetwork::Fault;
using testing::ElementsAre;

const Progress Alice{"alice", 100};
const Progress Bob{"bob", 100};

void Corrupt(Machine& machine) {
    machine.Files.Contents[machine.Data / "save.json"] = "{\"totalSta";
    machine.Files.Contents[machine.Data / "save.json.bak"] = "";
}

struct CloudSaveTest : LogCapture, TwoMachines, testing::Test {
    /// Long enough for anything that may be uploaded to be uploaded.
    void PlayOn(Machine& machine, int stacks = 1) {
        Play(5);
        machine.Earn(stacks);
        Play(130);
    }

    /// In short frames, for at most 100 s.
    bool PlayUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1000 && !condition(); ++frame) {
            Play(0.1);
        }
        return condition();
    }

    /// Each running machine is played on: a press every few seconds, so that it saves every half minute and uploads
    /// every minute.
    void BothPlay(double seconds) {
        constexpr double PressSeconds = 5;
        for (double played = 0; played < seconds; played += PressSeconds) {
            for (Machine* machine : {&Desk, &Laptop}) {
                if (machine->IsPlaying()) {
                    machine->Type(1);
                }
            }
            Play(PressSeconds);
        }
    }

    /// Alice plays on `first`, which uploads every minute. Half a minute after one of its uploads she comes to `second`
    /// by `join`, so that the first's next upload falls before the second's first autosave: that upload is refused.
    void TakeOver(Machine& first, Machine& second, const std::function<void()>& join) {
        const auto firstUploads = [&] { return first.Network().Count("cloud/save"); };
        const int earlier = firstUploads();
        first.Earn(1);
        for (int frame = 0; frame < 1000 && firstUploads() == earlier; ++frame) {
            Play(0.1);
        }
        ASSERT_GT(firstUploads(), earlier);

        BothPlay(35);
        join();
        for (int frame = 0; frame < 1000 && !(second.IsPlaying() && second.Playing().Owner == "alice"); ++frame) {
            Play(0.1);
        }
        ASSERT_EQ(second.Playing().Owner, "alice");
        const int joined = firstUploads();
        BothPlay(25);
        ASSERT_GT(firstUploads(), joined) << "the first machine's upload falls before the second's first autosave";

        BothPlay(30);
        EXPECT_FALSE(first.IsRunning());
        EXPECT_TRUE(Has(std::string("다른 PC(") + Machine::HostName + ")에서 이 계정으로 로그인"));
        PlayOn(second);
        ASSERT_TRUE(second.IsPlaying());
        EXPECT_EQ(InCloud("alice"), second.Playing());
    }

    /// The desk, if it runs, learns of it only at its next save.
    void MoveAliceToTheLaptop() {
        Play(100);
        Laptop.SignIn("alice");
        Play(5);
        PlayOn(Laptop, 50);
        ASSERT_EQ(InCloud("alice"), (Progress{"alice", 150}));
    }
};

TEST_F(CloudSaveTest, ProgressMadeOfflineGoesUpOnlyAfterTheNextStart) {
    Desk.Network().Break();
    Desk.Launch();
    EXPECT_TRUE(Desk.SoonShows("서버 연결 실패  이 PC의 세이브로 시작"));
    Desk.Network().Heal();
    PlayOn(Desk);
    EXPECT_EQ(Desk.Online().Guard.StatusText(), "클라우드 연결 실패  이번 실행은 이 PC에만 저장");
    EXPECT_EQ(InCloud("alice"), Alice);

    Desk.Launch();
    PlayOn(Desk);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 102}));
}

TEST_F(CloudSaveTest, ACloudSaveTooLongToReadIsSaidToBeSoAndAskedForOnceAStart) {
    const std::string tooLong(Engine::HttpRequest{}.MaxBytes + 1, ' ');
    Desk.Network().Add({.Operation = "cloud/load", .Answer = Game::TransportAnswer{200, tooLong}});
    const int asked = Desk.Network().Count("cloud/load");
    Desk.Launch();
    EXPECT_TRUE(Desk.SoonShows("클라우드 세이브가 너무 큼 "));
    PlayOn(Desk);
    EXPECT_EQ(Desk.Network().Count("cloud/load"), asked + 1);
    EXPECT_EQ(Desk.Online().Guard.StatusText(), "클라우드 세이브가 너무 큼  이번 실행은 이 PC에만 저장");
    EXPECT_EQ(InCloud("alice"), Alice) << "left as it is";
}

TEST_F(CloudSaveTest, AQuitThatWaitsForTheUploadWritesOnce) {
    Desk.Launch();
    PlayOn(Desk);
    const std::string before = Desk.Files.Contents.at(Desk.Data / "save.json");
    Desk.Type(1);
    Desk.Quit();
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 102}));
    EXPECT_EQ(Desk.Files.Contents.at(Desk.Data / "save.json.bak"), before);
}

TEST_F(CloudSaveTest, AStartTakesWhatAnotherMachineHasPlayedSince) {
    Desk.Crash();
    MoveAliceToTheLaptop();
    Desk.Launch();
    EXPECT_TRUE(Desk.SoonShows("다른 PC(debian)의 세이브로 이어서"));
    EXPECT_EQ(Desk.Playing(), (Progress{"alice", 150}));
    EXPECT_TRUE(Desk.HasSetAside(Alice));
}

TEST_F(CloudSaveTest, AnUnreadableSaveCountsAsNone) {
    Corrupt(Desk);
    Desk.Launch();
    EXPECT_EQ(Desk.Playing(), Alice);
}

TEST_F(CloudSaveTest, ABlankSaveBegunWithoutTheCloudNeverWins) {
    for (const char* broken : {"", "cloud/load"}) {
        SCOPED_TRACE(broken);
        Corrupt(Desk);
        Desk.Network().Break(broken, Fault::Hang);
        Desk.Launch();
        Desk.Network().Heal();
        PlayOn(Desk);

        Desk.Launch();
        EXPECT_EQ(Desk.Playing(), Alice);
        EXPECT_TRUE(Desk.HasSetAside({"", 1}));
    }
}

TEST_F(CloudSaveTest, ASwitchUploadsTheOldPlayersGameAndRestartsWithTheNewOnes) {
    Laptop.Crash();
    Desk.Type(20);
    Desk.SignIn("bob");
    EXPECT_FALSE(Desk.Online().Guard.MaySave());
    EXPECT_EQ(Desk.Online().Guard.StatusText(), "계정 전환 중");
    PlayOn(Desk);

    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 120}));
    EXPECT_EQ(InCloud("bob"), (Progress{"bob", 101}));
}

TEST_F(CloudSaveTest, WhatASwitchCouldNotFinishALaterStartDoes) {
    const struct {
        const char* Broken;
        std::optional<std::string> Locked;
    } cases[] = {{"cloud/load", {}}, {"cloud/load", "save.local-"}, {"nothing", "save.local-"}, {"player/info", {}}};
    Laptop.Crash();
    std::string next = "bob";
    for (const auto& [broken, locked] : cases) {
        SCOPED_TRACE(std::string(broken) + " " + locked.value_or(""));
        Desk.Network().Break(broken);
        Desk.Files.Locked = locked;
        Desk.SignIn(next);
        Play(30);
        PlayOn(Desk, 0);
        EXPECT_EQ(InCloud(next), (Progress{next, 100}));

        Desk.Network().Heal();
        Desk.Files.Locked.reset();
        Desk.Launch();
        EXPECT_EQ(Desk.Playing(), (Progress{next, 100}));
        next = next == "bob" ? "alice" : "bob";
    }
}

TEST_F(CloudSaveTest, AnAccountWithNoCloudSaveStartsAfreshNotWithTheOldPlayers) {
    AddEmptyAccount("carol");
    Desk.Files.Locked = "save.local-";
    Desk.SignIn("carol");
    PlayOn(Desk);
    EXPECT_EQ(InCloud("carol"), std::nullopt);

    Desk.Files.Locked.reset();
    Desk.Launch();
    PlayOn(Desk);
    EXPECT_EQ(InCloud("carol"), (Progress{"", 1}));
    EXPECT_TRUE(Desk.HasSetAside({"alice", 101}));
}

TEST(CloudSave, ASwitchMayBeKilledAtAnyStep) {
    const LogCapture quiet;
    std::set<std::string> outcomes;
    for (int changes = 0; changes < 30; ++changes) {
        SCOPED_TRACE(changes);
        TwoMachines world;
        Machine& desk = world.Desk;
        world.Laptop.Crash();
        desk.Earn(1);
        desk.Network().Break("cloud/save"); // The last stack is on this machine only.
        desk.Files.ChangesLeft = changes;
        desk.SignIn("bob");
        world.Play(10);

        desk.Files.ChangesLeft.reset();
        desk.Network().Heal();
        desk.Launch();
        const std::string player = desk.Online().Account.Username().value();
        EXPECT_EQ(desk.Playing(), player == "bob" ? Bob : (Progress{"alice", 101}));
        EXPECT_TRUE(desk.Online().Cloud.MayUpload());
        outcomes.insert(player);
    }
    EXPECT_THAT(outcomes, ElementsAre("alice", "bob"));
}

TEST_F(CloudSaveTest, AnAnonymousPlayersInterruptedSwitchIsCarriedThrough) {
    Machine stranger(Server);
    stranger.Launch();
    PlayOn(stranger);
    stranger.Network().Break("player/info", Fault::Hang);
    stranger.SignIn("alice");
    Play(2);

    stranger.Network().Heal();
    stranger.Launch();
    EXPECT_EQ(stranger.Playing(), Alice);
    EXPECT_TRUE(stranger.HasSetAside({"", 1}));
}

TEST_F(CloudSaveTest, AfterARefusedSwitchUploadsGoOn) {
    Desk.SignIn("bob", "Wrong-123");
    EXPECT_TRUE(Desk.SoonShows("아이디 또는 비밀번호가 맞지 않음"));
    PlayOn(Desk);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 101}));

    Desk.Network().Break();
    Desk.SignIn("bob");
    Play(20);
    Desk.Network().Heal();
    PlayOn(Desk);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 102}));
}

TEST_F(CloudSaveTest, NoSwitchBeginsUnlessItsMarkIsOnTheDisk) {
    Desk.Files.Locked = "preferences";
    Desk.SignIn("bob");
    EXPECT_TRUE(Desk.SoonShows("로그인 실패"));
    PlayOn(Desk);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 101}));
}

TEST_F(CloudSaveTest, TheLoserOfATakeoverStopsSavingQuitsAndComesBackWithTheWinnersSave) {
    MoveAliceToTheLaptop();
    Desk.Earn(1);
    EXPECT_TRUE(Desk.SoonShows("다른 PC(debian)에서 로그인  10초 뒤 닫힘"));
    Desk.RightClick();
    Desk.ClickThrough({"TabRank", "ModeAccount", "Rename", "SignIn"});
    EXPECT_TRUE(Desk.Shows("다른 PC에서 로그인  저장 중지"));
    EXPECT_EQ(Desk.Desktop().Window.Questions.size(), 3U) << "none since the sign-up's";
    Play(9);
    EXPECT_TRUE(Desk.IsRunning());
    Play(1.1);
    EXPECT_FALSE(Desk.IsRunning());

    Desk.Launch();
    EXPECT_EQ(Desk.Playing(), (Progress{"alice", 150}));
    EXPECT_TRUE(Desk.HasSetAside({"alice", 101}));
}

TEST_F(CloudSaveTest, TheLoserOfATakeoverSaysSoWholeAndCountsDownUntilItCloses) {
    MoveAliceToTheLaptop();
    Desk.Earn(1);
    ASSERT_TRUE(Desk.SoonShows("10초 뒤 닫힘"));
    const auto& stage = dynamic_cast<const Engine::Label&>(Desk.Node("SkillName"));
    for (int left = 10; left > 0; --left) {
        const std::string notice =
            std::string("다른 PC(") + Machine::HostName + ")에서 로그인  " + std::to_string(left) + "초 뒤 닫힘";
        EXPECT_EQ(stage.ShownText(), notice) << "while fighting";
        if (left == 8) {
            Desk.RightClick();
        } else if (left < 8) {
            EXPECT_EQ(dynamic_cast<const Engine::Label&>(Desk.Node("Footer")).ShownText(), notice);
        }
        Desk.Type(5);
        Play(1 - 1.0 / Desk.Host().FrameRate());
    }
    Play(0.2);
    EXPECT_FALSE(Desk.IsRunning());
}

TEST_F(CloudSaveTest, TheLoserOfATakeoverShowsALongComputerNameWholeWhereItFits) {
    Machine lab(Server, "render-node-17.lab.example.org");
    lab.Launch();
    Play(100);
    lab.SignIn("alice");
    ASSERT_TRUE(lab.RunUntil([&] { return !lab.IsRunning(); }, 5));
    lab.Launch();
    PlayOn(lab, 50);
    Desk.Earn(1);
    EXPECT_TRUE(Desk.SoonShows("다른 PC(render-node-17.lab.example.org)에서 로그인  "));
}

TEST_F(CloudSaveTest, SigningInOnAnotherMachineStopsTheFirstAtItsNextUpload) {
    TakeOver(Desk, Laptop, [&] { Laptop.SignIn("alice"); });
}

TEST_F(CloudSaveTest, AStartThatTakesTheCloudsSaveStopsTheMachineThatWroteItAtItsNextUpload) {
    Desk.Crash();
    MoveAliceToTheLaptop();
    TakeOver(Laptop, Desk, [&] { Desk.Launch(); });
}

TEST_F(CloudSaveTest, ATakeoverWhoseFirstAnswerIsLostStillStopsTheOtherMachine) {
    Desk.Crash();
    MoveAliceToTheLaptop();
    TakeOver(Laptop, Desk, [&] {
        Desk.Network().Add({.Operation = "cloud/save", .Trouble = Fault::LoseAnswer, .Times = 3});
        Desk.Launch();
        Play(5);
        Desk.Answer(Game::WidgetMenu::RenamePlayer, {"renamed"}); // A call that the write is given up before.
    });
}

TEST_F(CloudSaveTest, ATakeoverFoundByTheSwitchsFlushStopsIt) {
    MoveAliceToTheLaptop();
    Desk.Network().Add({.Operation = "cloud/load", .AnswerSeconds = 5}); // The winner's name comes after the flush.
    Desk.SignIn("bob");
    Play(20);
    EXPECT_FALSE(Desk.IsRunning());
    EXPECT_EQ(Desk.Network().Count("auth/password"), 0);
}

TEST_F(CloudSaveTest, ASaveThatWasStillPendingNeverGoesUpUnderTheNextPlayer) {
    Laptop.Crash();
    Desk.Network().Break("cloud/save");
    Desk.Earn(1);
    Desk.Network().Add({.Operation = "cloud/load", .AnswerSeconds = 8});
    Desk.SignIn("bob");
    ASSERT_TRUE(Desk.RunUntil([&] { return Desk.Online().Account.Username() == "bob"; }));
    Desk.Network().Heal();
    Play(200);
    EXPECT_EQ(InCloud("bob"), Bob);
    EXPECT_TRUE(Desk.HasSetAside({"alice", 101}));
}

TEST_F(CloudSaveTest, NothingIsClaimedOrBoughtWhileItCouldNotBeSaved) {
    const auto expectRefusals = [&](std::string_view status) {
        const std::int64_t spent = Desk.Session().Save().spentStacks;
        for (const auto& [tab, button] : {std::pair("TabMail", "ClaimAll"), std::pair("TabLottery", "Number7")}) {
            Desk.Click(tab);
            Desk.Panel().ShowFeedback("-");
            Desk.Click(button);
            EXPECT_TRUE(Desk.Shows(status)) << button;
        }
        EXPECT_EQ(Desk.Network().Count("functions/ClaimMail"), 0);
        EXPECT_EQ(Desk.Session().Save().spentStacks, spent);
    };
    Server.Service.PostMail(std::string(Desk.Online().Account.PlayerId()), {.Rewards = {{"gold", "", 1000}}});
    MoveAliceToTheLaptop();
    Laptop.Crash();
    Desk.RightClick();
    Desk.Earn(1);
    ASSERT_TRUE(Desk.SoonShows("10초 뒤 닫힘"));
    expectRefusals("다른 PC에서 로그인  저장 중지");

    Desk.Launch({"-panel", "box"});
    Play(2);
    Desk.Network().Add({.Operation = "auth/password", .RequestSeconds = 2});
    Desk.SignIn("bob", "Wrong-123");
    expectRefusals("계정 전환 중");

    Play(5);
    Desk.ClickThrough({"TabMail", "ClaimAll"});
    Play(1);
    EXPECT_GT(Desk.SaveOnDisk().totalStacks, 1150);
}

TEST_F(CloudSaveTest, SleepingBetweenTwoAttemptsAtACallNeitherLocksOutNorLosesMail) {
    const auto sleepThrough = [&](const char* operation, const std::function<void()>& act) {
        Desk.Network().Add({.Operation = operation, .Times = 1, .RequestSeconds = 2});
        Desk.Network().Add({.Operation = operation, .Trouble = Fault::LoseAnswer, .Times = 1});
        act();
        Play(0.3);
        // The back end forgets an old answer at the player's next change, which here overtakes the second attempt.
        Desk.Step(2 * 3600);
        Desk.Answer(Game::WidgetMenu::RenamePlayer, {"sleeper"});
        Play(5);
    };
    Server.Service.PostMail(std::string(Desk.Online().Account.PlayerId()), {.Rewards = {{"box", "", 3}}});
    Play(310);
    sleepThrough("cloud/save", [&] { Desk.Earn(1); });
    EXPECT_FALSE(Desk.Online().Cloud.TakenOver());

    Desk.RightClick();
    sleepThrough("functions/ClaimMail", [&] { Desk.ClickThrough({"TabMail", "ClaimAll"}); });
    EXPECT_EQ(Desk.SaveOnDisk().weaponBoxes, 3);
}

TEST_F(CloudSaveTest, AClaimUnheardWhenAnotherMachineTakesOverIsCreditedOnceByTheMachineThatPlaysNext) {
    Server.Service.PostMail(std::string(Desk.Online().Account.PlayerId()), {.Rewards = {{"gold", "", 1000}}});
    Laptop.Crash();
    Play(65); // The panel lists the mail when it opens.
    Desk.Network().Break("functions/ClaimMail", Fault::LoseAnswer);
    Desk.RightClick();
    Desk.ClickThrough({"TabMail", "ClaimAll"});
    Play(5);
    ASSERT_GT(Desk.Network().Count("functions/ClaimMail"), 0);

    Laptop.Launch();
    Play(5);
    Laptop.SignIn("alice");
    ASSERT_TRUE(PlayUntil([&] { return Laptop.IsPlaying() && Laptop.Playing().Owner == "alice"; }));
    Desk.Earn(1);
    Play(15);
    ASSERT_FALSE(Desk.IsRunning()) << "taken over before its claim was heard";

    Laptop.RightClick();
    Laptop.ClickThrough({"TabMail", "ClaimAll"});
    Play(5);
    const std::int64_t credited = Laptop.Playing().Stacks;
    EXPECT_GE(credited, 1100);
    EXPECT_EQ(InCloud("alice"), Laptop.Playing());

    // The machine that claimed first comes back to the cloud's save and repeats its claim, which grants nothing.
    Laptop.Crash();
    Desk.Network().Heal();
    Desk.Launch();
    Play(130);
    EXPECT_GT(Desk.Network().Count("functions/ClaimMail"), 3);
    EXPECT_FALSE(Desk.Online().Guard.IsTrading());
    EXPECT_LT(Desk.Playing().Stacks, credited + 1000);
    EXPECT_EQ(InCloud("alice"), Desk.Playing());
}

TEST_F(CloudSaveTest, AGrantAndAPurchaseGoUpAtOnceSoThatAMachineTakingOverSoonAfterStartsFromThem) {
    Server.Service.PostMail(std::string(Desk.Online().Account.PlayerId()), {.Rewards = {{"gold", "", 1000}}});
    const int uploads = Desk.Network().Count("cloud/save");
    Desk.Earn(1);
    ASSERT_TRUE(PlayUntil([&] { return Desk.Network().Count("cloud/save") > uploads; }));
    Play(65);
    Desk.RightClick();
    Desk.ClickThrough({"TabMail", "ClaimAll"});
    Play(2);
    Desk.ClickThrough({"TabLottery", "Number7"});
    Play(2);
    const Game::WidgetSaveData played = Desk.Session().Save();
    ASSERT_GE(played.totalStacks, 1100);
    ASSERT_GT(played.spentStacks, 0);

    Play(30);
    Laptop.SignIn("alice");
    ASSERT_TRUE(PlayUntil([&] { return Laptop.IsPlaying() && Laptop.Playing().Owner == "alice"; }));
    EXPECT_GE(Laptop.Session().Save().totalStacks, 1100);
    EXPECT_EQ(Laptop.Session().Save().spentStacks, played.spentStacks);
    BothPlay(70);
    EXPECT_FALSE(Desk.IsRunning());
}

TEST_F(CloudSaveTest, TheMachineSignedInLastKeepsTheAccountThoughItsFirstUploadsCannotGetThrough) {
    const auto joinThroughAnOutage = [&](Machine& first, Machine& second, double outage,
                                         const std::function<void()>& join) {
        SCOPED_TRACE(outage);
        second.Network().Break("cloud/save");
        join();
        ASSERT_TRUE(PlayUntil([&] { return second.IsPlaying() && second.Playing().Owner == "alice"; }));
        BothPlay(outage);
        second.Network().Heal();
        BothPlay(150);
        Play(130);
        EXPECT_FALSE(first.IsRunning());
        ASSERT_TRUE(second.IsRunning());
        EXPECT_FALSE(second.Online().Cloud.TakenOver());
        EXPECT_EQ(InCloud("alice"), second.Playing());
    };
    joinThroughAnOutage(Desk, Laptop, 5, [&] { Laptop.SignIn("alice"); });
    joinThroughAnOutage(Laptop, Desk, 50, [&] { Desk.Launch(); });
}

TEST_F(CloudSaveTest, ACloudSaveThatCouldNotBePutInPlaceStillWinsNextTime) {
    Desk.Crash();
    MoveAliceToTheLaptop();
    Desk.Files.Locked = "save.local-";
    Desk.Launch();
    EXPECT_TRUE(Desk.SoonShows("클라우드 세이브를 "));
    PlayOn(Desk);

    Desk.Files.Locked.reset();
    Desk.Launch();
    EXPECT_EQ(Desk.Playing(), (Progress{"alice", 150}));
}

TEST_F(CloudSaveTest, QuittingAndPausingFlushTheUploadButWaitThreeSecondsAtMost) {
    Desk.Type(10);
    Desk.Host().SetPaused(true);
    Play(1);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 110}));

    Laptop.Network().Break("", Fault::Hang);
    Desk.Type(10);
    Desk.Host().Quit();
    Laptop.Host().Quit();
    Play(2.8);
    EXPECT_FALSE(Desk.IsRunning());
    EXPECT_TRUE(Laptop.IsRunning());
    Play(0.5);
    EXPECT_FALSE(Laptop.IsRunning());
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 120}));
}

/// One thing that a player, a disk or a network may do to a machine.
void DoSomething(Machine& machine, std::mt19937& random) {
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    constexpr std::array Operations{"", "cloud/load", "cloud/save", "player/info", "auth/password", "auth/device"};
    constexpr std::array Faults{Fault::Unreachable, Fault::Hang, Fault::LoseAnswer, Fault::Nonsense};
    constexpr std::array Files{"save.json", "save.local-"};
    constexpr std::array Players{"alice", "bob"};

    if (!machine.IsRunning()) {
        machine.BeginLaunch();
    }
    const std::uint32_t roll = random() % 20;
    if (roll < 2) {
        const char* operation = pick(Operations);
        machine.Network().Break(operation, pick(Faults));
    } else if (roll < 6) {
        machine.Network().Heal();
        machine.Files.Locked.reset();
    } else if (roll == 6) {
        machine.Files.Locked = pick(Files);
    } else if (roll == 7) {
        machine.Files.ChangesLeft = static_cast<int>(random() % 20);
    } else if (roll == 8) {
        machine.Crash();
    } else if (roll == 9) {
        machine.Crash();
        random() % 2 == 0 ? Corrupt(machine) : machine.Files.Contents[machine.Data / "save.json"].clear();
    } else if (roll == 10) {
        machine.Step(3600); // Both sleep.
    } else if (!machine.IsPlaying()) {
        return;
    } else if (roll == 11) {
        machine.Host().Quit();
    } else if (roll < 16) {
        machine.SignIn(pick(Players), roll == 12 ? "Wrong-123" : Machine::Password);
    } else {
        machine.Earn(1);
    }
}

TEST(CloudSave, NoAccountsSaveIsEverReplacedByABlankOrAnothersOne) {
    constexpr std::array Pauses{0.1, 0.2, 0.4, 0.7, 1.0, 3.0, 12.0, 65.0};
    const LogCapture log;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        TwoMachines world;
        for (int step = 0; step < 250; ++step) {
            DoSomething(random() % 2 == 0 ? world.Desk : world.Laptop, random);
            world.Play(Pauses[random() % Pauses.size()]);
            for (const char* player : {"alice", "bob"}) {
                ASSERT_EQ(world.InCloud(player).value().Owner, player) << "seed " << seed << ", step " << step;
            }
        }

        // Nor is a machine left cut off from the cloud for good.
        for (Machine* machine : {&world.Desk, &world.Laptop}) {
            machine->Network().Heal();
            machine->Files.Locked.reset();
            machine->Files.ChangesLeft.reset();
            machine->Launch();
            ASSERT_TRUE(machine->Online().Cloud.MayUpload()) << "seed " << seed;
            ASSERT_EQ(machine->Playing().Owner, machine->Online().Account.Username()) << "seed " << seed;
        }
    }
    for (const char* event :
         {"계정 전환 —", "잠금 충돌", "→ Cloud", "→ Local", "다시 켤 때 다시 읽는다", "치우지 못했다"}) {
        EXPECT_TRUE(log.Has(event)) << "the walk never comes to " << event;
    }
}

} // namespace
} // namespace Noruk::Testing
