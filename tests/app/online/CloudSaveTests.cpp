#include "app/online/Machine.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <random>

namespace Noruk::Testing {
namespace {

using Fault = TestNetwork::Fault;
using testing::ElementsAre;

const Progress Alice{"alice", 100};
const Progress Bob{"bob", 100};
const Os::Path SaveFile = Os::Path("data") / "save.json";

void Corrupt(Machine& machine) {
    machine.Disk.Files[SaveFile] = "{\"totalSta";
    machine.Disk.Files[Os::WithSuffix(SaveFile, ".bak")] = "";
}

struct CloudSaveTest : LogCapture, TwoMachines, testing::Test {
    /// Long enough for anything that may be uploaded to be uploaded.
    void PlayOn(Machine& machine, std::int64_t stacks = 1) {
        Play(5);
        machine.Earn(stacks);
        Play(130);
    }

    void MoveAliceToTheLaptop() {
        Laptop.SignIn("alice");
        Play(5);
        PlayOn(Laptop, 50);
        ASSERT_EQ(InCloud("alice"), (Progress{"alice", 150}));
    }
};

TEST_F(CloudSaveTest, ProgressMadeOfflineGoesUpOnlyAfterTheNextStart) {
    Desk.Network.Break();
    Restart(Desk);
    Desk.Network.Heal();
    PlayOn(Desk);
    EXPECT_THAT(Desk.Told, ElementsAre("서버 연결 실패  이 PC의 세이브로 시작"));
    EXPECT_EQ(Desk.Game->Guard.StatusText(), "클라우드 연결 실패  이번 실행은 이 PC에만 저장");
    EXPECT_EQ(InCloud("alice"), Alice);

    Restart(Desk);
    PlayOn(Desk);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 102}));
}

TEST_F(CloudSaveTest, AStartTakesWhatAnotherMachineHasPlayedSince) {
    Desk.Crash();
    MoveAliceToTheLaptop();
    Restart(Desk);
    EXPECT_THAT(Desk.Told, ElementsAre("다른 PC(laptop)의 세이브로 이어서"));
    EXPECT_EQ(Desk.Playing(), (Progress{"alice", 150}));
    EXPECT_TRUE(Desk.HasSetAside(Alice));
}

TEST_F(CloudSaveTest, AnUnreadableSaveCountsAsNone) {
    Corrupt(Desk);
    Restart(Desk);
    EXPECT_EQ(Desk.Playing(), Alice);
}

TEST_F(CloudSaveTest, ABlankSaveBegunWithoutTheCloudNeverWins) {
    for (const char* broken : {"", "cloud/load"}) {
        SCOPED_TRACE(broken);
        Corrupt(Desk);
        Desk.Network.Break(broken, Fault::Hang);
        Restart(Desk);
        Desk.Network.Heal();
        PlayOn(Desk);

        Restart(Desk);
        EXPECT_EQ(Desk.Playing(), Alice);
        EXPECT_TRUE(Desk.HasSetAside({"", 1}));
    }
}

TEST_F(CloudSaveTest, ASwitchUploadsTheOldPlayersGameAndRestartsWithTheNewOnes) {
    Laptop.Crash();
    Desk.Game->Save->totalStacks = 120;
    Desk.SignIn("bob");
    EXPECT_FALSE(Desk.Game->Guard.MaySave());
    EXPECT_EQ(Desk.Game->Prompts.Snapshot().SaveStatus, "계정 전환 중");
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
        Desk.Network.Break(broken);
        Desk.Disk.Locked = locked;
        Desk.SignIn(next);
        Play(30);
        PlayOn(Desk, 0);
        EXPECT_EQ(InCloud(next), (Progress{next, 100}));

        Desk.Network.Heal();
        Desk.Disk.Locked.reset();
        Restart(Desk);
        EXPECT_EQ(Desk.Playing(), (Progress{next, 100}));
        next = next == "bob" ? "alice" : "bob";
    }
}

TEST_F(CloudSaveTest, AnAccountWithNoCloudSaveStartsAfreshNotWithTheOldPlayers) {
    AddEmptyAccount("carol");
    Desk.Disk.Locked = "save.local-";
    Desk.SignIn("carol");
    PlayOn(Desk);
    EXPECT_EQ(InCloud("carol"), std::nullopt);

    Desk.Disk.Locked.reset();
    Restart(Desk);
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
        desk.Network.Break("cloud/save"); // The last stack is on this machine only.
        desk.Disk.ChangesLeft = changes;
        desk.SignIn("bob");
        world.Play(10);

        desk.Disk.ChangesLeft.reset();
        desk.Network.Heal();
        world.Restart(desk);
        const std::string player = desk.Game->Account.Username().value();
        EXPECT_EQ(desk.Playing(), player == "bob" ? Bob : (Progress{"alice", 101}));
        EXPECT_TRUE(desk.Game->Cloud.MayUpload());
        outcomes.insert(player);
    }
    EXPECT_THAT(outcomes, ElementsAre("alice", "bob"));
}

TEST_F(CloudSaveTest, AnAnonymousPlayersInterruptedSwitchIsCarriedThrough) {
    Desk.Crash();
    Desk.Disk.Files.clear();
    Desk.Device.Store.Secret.reset();
    Restart(Desk);
    PlayOn(Desk);
    Desk.Network.Break("player/info", Fault::Hang);
    Desk.SignIn("alice");
    Play(2);

    Desk.Network.Heal();
    Restart(Desk);
    EXPECT_EQ(Desk.Playing(), Alice);
    EXPECT_TRUE(Desk.HasSetAside({"", 1}));
}

TEST_F(CloudSaveTest, AfterARefusedSwitchUploadsGoOn) {
    Desk.SignIn("bob", "Wrong-123");
    PlayOn(Desk);
    EXPECT_EQ(Desk.Told.back(), "아이디 또는 비밀번호가 맞지 않음");
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 101}));

    Desk.Network.Break();
    Desk.SignIn("bob");
    Play(20);
    Desk.Network.Heal();
    PlayOn(Desk);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 102}));
}

TEST_F(CloudSaveTest, NoSwitchBeginsUnlessItsMarkIsOnTheDisk) {
    Desk.Disk.Locked = "preferences";
    Desk.SignIn("bob");
    PlayOn(Desk);
    EXPECT_EQ(Desk.Told.back(), "로그인 실패");
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 101}));
}

TEST_F(CloudSaveTest, TheLoserOfATakeoverStopsSavingQuitsAndComesBackWithTheWinnersSave) {
    MoveAliceToTheLaptop();
    Desk.Earn(1);
    Play(1);
    EXPECT_EQ(Desk.Told.back(), "다른 PC(laptop)에서 로그인  10초 뒤 닫힘");
    const Game::AccountSnapshot card = Desk.Game->Prompts.Snapshot();
    EXPECT_EQ(card.SaveStatus, "다른 PC에서 로그인  저장 중지");
    EXPECT_FALSE(card.CanRename || card.CanSignIn || Desk.Game->Guard.MaySave());
    Play(9);
    EXPECT_TRUE(Desk.Game);
    Play(1);
    EXPECT_FALSE(Desk.Game);

    Restart(Desk);
    EXPECT_EQ(Desk.Playing(), (Progress{"alice", 150}));
    EXPECT_TRUE(Desk.HasSetAside({"alice", 101}));
}

TEST_F(CloudSaveTest, ATakeoverFoundByTheSwitchsFlushStopsIt) {
    MoveAliceToTheLaptop();
    Desk.Network.Add({.Operation = "cloud/load", .AnswerSeconds = 5}); // The winner's name comes after the flush.
    Desk.SignIn("bob");
    Play(20);
    EXPECT_FALSE(Desk.Game);
    EXPECT_EQ(Desk.Network.Count("auth/password"), 0);
}

TEST_F(CloudSaveTest, ACloudSaveThatCouldNotBePutInPlaceStillWinsNextTime) {
    Desk.Crash();
    MoveAliceToTheLaptop();
    Desk.Disk.Locked = "save.local-";
    Restart(Desk);
    EXPECT_THAT(Desk.Told, ElementsAre("클라우드 세이브를 읽지 못함  이 PC의 세이브로 시작"));
    PlayOn(Desk);

    Desk.Disk.Locked.reset();
    Restart(Desk);
    EXPECT_EQ(Desk.Playing(), (Progress{"alice", 150}));
}

TEST_F(CloudSaveTest, QuittingAndPausingFlushTheUploadButWaitThreeSecondsAtMost) {
    Desk.Game->Save->totalStacks = 110;
    Desk.Game->Guard.OnPause();
    Play(1);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 110}));

    Laptop.Network.Break("", Fault::Hang);
    Desk.Game->Save->totalStacks = 120;
    Desk.Game->QuitAsked = Laptop.Game->QuitAsked = true;
    Play(2.8);
    EXPECT_FALSE(Desk.Game);
    EXPECT_TRUE(Laptop.Game);
    Play(0.5);
    EXPECT_FALSE(Laptop.Game);
    EXPECT_EQ(InCloud("alice"), (Progress{"alice", 120}));
}

/// One thing that a player, a disk or a network may do to a machine.
void DoSomething(TwoMachines& world, Machine& machine, std::mt19937& random) {
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    constexpr std::array Operations{"", "cloud/load", "cloud/save", "player/info", "auth/password", "auth/device"};
    constexpr std::array Faults{Fault::Unreachable, Fault::Hang, Fault::LoseAnswer, Fault::Nonsense};
    constexpr std::array Files{"save.json", "save.local-"};
    constexpr std::array Players{"alice", "bob"};

    if (!machine.Game) {
        machine.Launch();
    }
    const std::uint32_t roll = random() % 20;
    if (roll < 2) {
        const char* operation = pick(Operations);
        machine.Network.Break(operation, pick(Faults));
    } else if (roll < 6) {
        machine.Network.Heal();
        machine.Disk.Locked.reset();
    } else if (roll == 6) {
        machine.Disk.Locked = pick(Files);
    } else if (roll == 7) {
        machine.Disk.ChangesLeft = static_cast<int>(random() % 20);
    } else if (roll == 8) {
        machine.Crash();
    } else if (roll == 9) {
        machine.Crash();
        random() % 2 == 0 ? Corrupt(machine) : machine.Disk.Files[SaveFile].clear();
    } else if (roll == 10) {
        world.Server.Step(3600); // Both sleep.
    } else if (!machine.IsPlaying()) {
        return;
    } else if (roll == 11) {
        machine.Game->QuitAsked = true;
    } else if (roll < 16) {
        machine.SignIn(pick(Players), roll == 12 ? "Wrong-123" : Machine::Password);
    } else {
        machine.Earn(1);
    }
}

TEST(CloudSave, NoAccountsSaveIsEverReplacedByABlankOrAnothersOne) {
    constexpr std::array Pauses{0.1, 0.2, 0.4, 0.7, 1.0, 3.0, 12.0, 65.0};
    const LogCapture log;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        TwoMachines world;
        for (int step = 0; step < 250; ++step) {
            DoSomething(world, random() % 2 == 0 ? world.Desk : world.Laptop, random);
            world.Play(Pauses[random() % Pauses.size()]);
            for (const char* player : {"alice", "bob"}) {
                ASSERT_EQ(world.InCloud(player).value().Owner, player) << "seed " << seed << ", step " << step;
            }
        }

        // Nor is a machine left cut off from the cloud for good.
        for (Machine* machine : {&world.Desk, &world.Laptop}) {
            machine->Network.Heal();
            machine->Disk.Locked.reset();
            machine->Disk.ChangesLeft.reset();
            machine->Disk.Killed = false;
            world.Restart(*machine);
            ASSERT_TRUE(machine->Game->Cloud.MayUpload()) << "seed " << seed;
            ASSERT_EQ(machine->Playing().Owner, machine->Game->Account.Username()) << "seed " << seed;
        }
    }
    for (const char* event :
         {"계정 전환 —", "잠금 충돌", "→ Cloud", "→ Local", "다시 켤 때 다시 읽는다", "치우지 못했다"}) {
        EXPECT_GE(log.Count(event), 10) << "the walk hardly ever comes to " << event;
    }
}

} // namespace
} // namespace Noruk::Testing
