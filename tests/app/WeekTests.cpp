#include "base/Parse.h"
#include "base/Text.h"
#include "session/WidgetMenu.h"
#include "support/HeapInUse.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <array>
#include <random>

namespace Noruk::Testing {
namespace {

using Engine::Vec2;
using Game::WindowSetting;
using Fault = TestNetwork::Fault;

constexpr int Days = 7;
constexpr double DaySeconds = 24 * 3600;
constexpr int DeedsADay = 800;
/// On the first day, until most views have been shown once.
constexpr int WarmUpDeeds = 2000;

void CollectVisible(const Engine::Node& parent, std::vector<const Engine::Node*>& nodes) {
    for (const auto& child : parent.Children()) {
        if (child->IsActive()) {
            nodes.push_back(child.get());
            CollectVisible(*child, nodes);
        }
    }
}

bool IsPageButton(const Engine::Node* node) {
    const bool isButton =
        std::ranges::any_of(node->Children(), [](const auto& child) { return child->Name() == "Outline"; });
    const std::string_view name = node->Name();
    return isButton && !name.starts_with("Tab") && name != "Close" && name != "Settings" && name != "Spec";
}

/// A player without a plan, on a bad line, who does everything but end the run.
class Monkey {
public:
    Monkey(TestGame& game, unsigned seed) : _game(game), _desktop(game.Desktop()), _random(seed) {}

    void DoSomething() {
        static constexpr std::pair<int, void (Monkey::*)()> Deeds[] = {
            {43, &Monkey::Click}, {15, &Monkey::Type},        {12, &Monkey::Wait},    {10, &Monkey::ChooseTab},
            {5, &Monkey::Hover},  {4, &Monkey::TurnWheel},    {3, &Monkey::Drag},     {2, &Monkey::Resize},
            {2, &Monkey::Chat},   {2, &Monkey::UpsetNetwork}, {1, &Monkey::LookAway}, {1, &Monkey::Sleep},
        };
        int roll = Below(100);
        for (const auto& [percent, deed] : Deeds) {
            if (roll -= percent; roll < 0) {
                return (this->*deed)();
            }
        }
    }

private:
    // The standard's distributions differ between libraries, and a seed should mean one week everywhere.
    int Below(int bound) { return static_cast<int>(_random() % static_cast<unsigned>(bound)); }
    template <class Choices>
    auto Pick(const Choices& choices) {
        return choices[_random() % std::size(choices)];
    }

    /// Any pixel, or more often the middle of something that is drawn;
    /// mostly a button of the page, and never a button that would end the run.
    Platform::ScreenPoint Somewhere() {
        std::vector<const Engine::Node*> nodes;
        CollectVisible(_game.Root(), nodes);
        std::vector<const Engine::Node*> buttons;
        std::ranges::copy_if(nodes, std::back_inserter(buttons), IsPageButton);
        const Platform::ScreenRect window = _desktop.Window.Rect;
        for (;;) {
            const auto& targets = buttons.empty() || Below(4) == 0 ? nodes : buttons;
            const Platform::ScreenPoint point =
                Below(4) == 0
                    ? Platform::ScreenPoint{window.Left + Below(window.Width()), window.Top + Below(window.Height())}
                    : _desktop.FromEngine(Pick(targets)->ScreenBounds().Center());
            const Vec2 screen{static_cast<float>(point.X - window.Left), static_cast<float>(window.Bottom - point.Y)};
            const auto endsRun = [screen](const Engine::Node* node) {
                return (node->Name() == "Confirm" || node->Name() == "Language") && node->Contains(screen);
            };
            if (window.Contains(point) && std::ranges::none_of(nodes, endsRun)) {
                return point;
            }
        }
    }

    void Click() {
        _desktop.Window.Answers = {"name" + std::to_string(Below(100)), "Wrong-123"};
        _desktop.Click(Somewhere());
        _game.Step();
    }

    void ChooseTab() {
        constexpr std::array Tabs{"TabBox",  "TabWeapon", "TabUpgrade", "TabPet",   "TabStage", "TabLottery",
                                  "TabRank", "TabChat",   "TabMail",    "Settings", "Spec"};
        if (!_game.Panel().IsOpen()) {
            _game.RightClick();
        }
        if (const char* tab = Pick(Tabs); _game.Has(tab)) {
            _game.Click(tab);
        }
    }

    void Hover() {
        _desktop.MoveTo(Somewhere());
        _game.Step();
        _game.Step(0.6);
    }

    void TurnWheel() {
        _desktop.MoveTo(Somewhere());
        _desktop.TurnWheel(Below(9) - 4);
        _game.Step();
    }

    void DragFrom(Platform::ScreenPoint from) {
        _desktop.MoveTo(from);
        _desktop.ButtonDown();
        _game.Step();
        _desktop.MoveTo({from.X + Below(301) - 150, from.Y + Below(201) - 100});
        _game.Step();
        _desktop.ButtonUp();
        _game.Step();
    }

    void Drag() { DragFrom(Somewhere()); }

    void Resize() {
        const Platform::ScreenRect window = _desktop.Window.Rect;
        DragFrom(Below(2) == 0 ? Platform::ScreenPoint{window.Left + 1, window.Bottom - 40}
                               : Platform::ScreenPoint{window.Left + 40, window.Top + 1});
    }

    void Chat() {
        if (_game.Panel().IsOpen()) {
            _game.Click("TabChat");
        }
        if (_game.Has("ChatInput")) {
            _game.Click("ChatInput");
            _game.TypeText(Pick(std::array{"안녕 ", "<size=90>", "こんにちは", "\b\b😀"}) + std::to_string(Below(999)) +
                           "\n");
        }
    }

    void UpsetNetwork() {
        constexpr std::array Operations{"", "cloud/", "chat/", "boards/", "functions/", "auth/"};
        constexpr std::array Faults{Fault::None, Fault::Unreachable, Fault::Hang, Fault::LoseAnswer, Fault::Nonsense};
        _game.Network().Heal();
        if (Below(2) == 0) {
            _game.Network().Add({.Operation = Pick(Operations),
                                 .Trouble = Pick(Faults),
                                 .AnswerSeconds = static_cast<double>(Below(4))});
        }
    }

    void Type() { _game.Type(1 + Below(30)); }
    void Wait() { _game.Step(Pick(std::array{0.1, 0.3, 0.5, 1.0, 2.0, 5.0, 29.0})); }
    void LookAway() { _game.ClickAt({-50, -50}); }
    void Sleep() { _game.Step(31 + Below(3600)); }

    TestGame& _game;
    FakeDesktop& _desktop;
    std::mt19937 _random;
};

struct Week : testing::Test {
    Week() {
        Game.HostOptions.Draws = true;
        Game.UseRoundBalance({{"weaponBoxDropChance", "0.05"},
                              {"eggDropChance", "0.005"},
                              {"eggEliteDropChance", "0.001"},
                              {"idleSecondsPerStack", "60"},
                              {"idleUpgradeMinSeconds", "50"},
                              {"clickSkillProcChance", "0.3"},
                              {"petTicketBattlePetChance", "0.5"},
                              {"petGachaCostGrowth", "1"},
                              {"petMaxLevel", "99"}});
    }

    /// The collection is complete and the road crowded from the start, so that no day has more to show than another.
    void Begin() {
        const LogCapture quiet;
        Game.Launch();
        // Tickets at hand from the start, so that a draw need not wait for a claimed mail.
        Game::WidgetSaveData save{.moveLevel = 99, .petTickets = 30};
        for (const Core::WeaponInfo& weapon : Game.Session().Weapons().All()) {
            save.weaponCopies.push_back({weapon.Id, 20});
        }
        for (const Game::PetDef& pet : Game.Session().Pets()) {
            save.petCopies.push_back({pet.Id, 1});
        }
        for (const Core::BattlePetInfo& pet : Game.Session().BattlePets().All()) {
            save.battlePets.push_back({pet.Id, 1});
        }
        Game.PutSave(save);
        Game.Launch({"-panel", "rank"});
        Game.RunFor(1);
        Game.Desktop().Window.Answers = {"monkey", "Secret-123", "Secret-123"};
        Game.ClickThrough({"ModeAccount", "SignUp"});
        ASSERT_TRUE(Game.SoonShows("가입 완료"));
    }

    // Every day ends alike, for the heap to be compared: what is on the stage and on the pages takes memory too.

    /// Opens some boxes, and fights a little with the first weapon and pets.
    void Settle() {
        using namespace Game::WidgetMenu;
        for (int box = 0; box < 10; ++box) {
            Game.Command(BuyWeaponBox);
        }
        for (const int command : {OpenAllBoxes, WeaponBase, PetBase, BattlePetBase}) {
            Game.Command(command);
        }
        Game.Type(60);
        Game.RunFor(2);
    }

    /// A hidden page keeps the pictures and letters that it showed last.
    void LookAtEveryPage() {
        constexpr const char* Pages[] = {"TabRank", "ModeStage",     "ModeRaid",   "ModeAccount", "TabChat",
                                         "TabMail", "TabLottery",    "TabStage",   "ModeStage",   "ModeRaid",
                                         "TabPet",  "ModeCompanion", "ModeBattle", "TabUpgrade",  "TabWeapon",
                                         "TabBox",  "Spec",          "Settings"};
        Game.Panel().Open(Game::PanelTab::Box);
        Resize(WindowSetting::ScaleDown, 12);
        Resize(WindowSetting::ScaleUp, 2);
        Resize(WindowSetting::LengthUp, 12);
        for (const char* page : Pages) {
            Game.Click(page);
        }
        Resize(WindowSetting::LengthDown, 10);
        Game.RightClick();
    }

    /// Some minutes in which the hero is sent back to the start of the road before every idle press.
    void Rest() {
        if (!Game.Session().Adventure().AutoBoss()) {
            Game.Command(Game::WidgetMenu::ToggleAutoBoss); // The boss is among the monsters down the road, or not.
        }
        for (int frame = 0; frame < 100; ++frame) {
            Game.Panel().StageSelected.Raise(2);
            Game.Panel().StageSelected.Raise(1);
            Game.Step(2);
        }
    }

    void Resize(WindowSetting setting, int steps) {
        for (int step = 0; step < steps; ++step) {
            Game.Panel().WindowSettingRequested.Raise(setting);
        }
        Game.Step();
    }

    void LiveThroughADay(Monkey& monkey, int deeds) {
        const LogCapture log;
        const double midnight = Game.TrueUnixSeconds() + DaySeconds;
        Server.Service.PostMail(
            std::string(Game.Online().Account.PlayerId()),
            {.Title = "gift", .Rewards = {{"gold", "", 50'000}, {"box", "", 200}, {"petticket", "", 5}}});
        for (int deed = 0; deed < deeds && Game.IsRunning(); ++deed) {
            monkey.DoSomething();
        }
        Game.Network().Heal();
        Game.Step(std::max(31.0, midnight - Game.TrueUnixSeconds()));
        Game.RunFor(10);
        ASSERT_TRUE(Game.IsRunning()) << Base::Join(log.Lines(), "\n");
        Settle();
        LookAtEveryPage();
        Rest();

        EXPECT_THAT(log.Lines(Base::Log::Level::Error), testing::IsEmpty());
        for (auto& [event, count] : Events) {
            count += log.Count(event);
        }
    }

    /// Without the stand-ins' records, and with an empty cache of letters, which fills up to its limit and starts
    /// afresh.
    [[nodiscard]] double GameHeap() {
        Game.Host().GetHttp().ForgetRequests();
        Game.Network().ForgetRequests();
        Game.Desktop().Window.Questions = std::vector<Platform::TextQuestion>();
        for (const auto face : {Engine::FontFace::Japanese, Engine::FontFace::Korean}) {
            Game.Host().GetCanvas().GetFont().SetFace(face);
        }
        return static_cast<double>(HeapInUse());
    }

    /// Lines of the log that show that the monkey gets around.
    std::map<std::string, int> Events{{"무기 상자 →", 0}, {"] 뽑기권 →", 0}, {"] 부화 ·", 0},
                                      {"강화 Lv", 0},     {"] 직업 ", 0},    {"레이드 시작", 0},
                                      {"우편 받음", 0},   {"(절전)", 0},     {"올리기 실패", 0}};
    TempFolder ServerData;
    TestServer Server{ServerData / "server.db"};
    TestGame Game{&Server};
};

// NORUK_WEEK_SEED=<number> plays another week.
TEST_F(Week, OfAnythingAtAllThrowsNothingAndNeedsNoMoreMemoryAtItsEnd) {
    const auto seed =
        static_cast<unsigned>(Base::ParseInt(Os::EnvironmentVariable("NORUK_WEEK_SEED").value_or("")).value_or(1));
    Game.Seed = seed;
    Begin();
    Monkey monkey(Game, seed);

    std::array<double, Days> heap{};
    for (std::size_t day = 0; day < heap.size(); ++day) {
        ASSERT_NO_FATAL_FAILURE(LiveThroughADay(monkey, DeedsADay + (day == 0 ? WarmUpDeeds : 0)));
        heap[day] = GameHeap();
    }
    RecordProperty("heap", testing::PrintToString(heap));
    EXPECT_NEAR(heap.back(), heap.front(), 0.05 * heap.front()) << testing::PrintToString(heap);
    for (const auto& [event, count] : Events) {
        EXPECT_GT(count, 0) << event;
    }

    const LogCapture quiet;
    Game.Quit();
    EXPECT_EQ(Game.SaveOnDisk(), Game.Session().Save());
}

} // namespace
} // namespace Noruk::Testing
