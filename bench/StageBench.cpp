#include "AllocationCount.h"
#include "session/GameSession.h"
#include "stage/AdventureView.h"
#include "support/Folders.h"
#include "support/Pictures.h"
#include "support/ShippedTable.h"

#include <benchmark/benchmark.h>

namespace Noruk::Game {

namespace {

constexpr int Height = 132;

/// The shipped game on a stage, with the weapon that glows the most and a battle pet.
class ShippedStage {
public:
    ShippedStage(int width, float scale)
        : _canvas(width, Height, scale), _view(Paper(), width, Height, _sheets, _definitions) {
        for (const Core::WeaponInfo& weapon : _session.Weapons().All()) {
            const WeaponSkin* skin = _definitions.FindSkin(weapon.SkinId);
            if (skin != nullptr && skin->Glow == WeaponSkin::GlowKind::Embers) {
                _session.EquipWeapon(weapon);
            }
        }
        _session.GrantBattlePet(_session.BattlePets().All().front().Id);

        _view.SetWeaponSkin(_definitions.FindSkin(_session.Weapon().SkinId));
        _view.SetHero(_definitions.HeroOrFirst(_session.Weapon().HeroId));
        _view.SetPet(_session.Pet());
        _view.SetBattlePet(_session.BattlePet());
        _view.Reset(_session.Adventure());
        Tick(1);
    }

    void Press() {
        const PressOutcome outcome = _session.Press(false);
        _view.Apply(outcome.Result, _session.Adventure(), _now, outcome.GoldLost);
    }

    void Tick(float seconds) {
        _now += seconds;
        _view.SetRaid(_session.Raid(), _session.RaidBoss(), _session.RaidBossHpNow(), _session.JobName());
        _view.Tick(_session.Adventure(), _session.Save().weaponBoxes, _now, seconds);
    }

    /// Returns the share of the stage that was drawn again.
    double Render() {
        double pixels = 0;
        for (const Engine::PixelBox& box : _canvas.Render(_screen.AsSurface())) {
            pixels += box.Width() * box.Height();
        }
        return pixels / static_cast<double>(_screen.Pixels.size());
    }

private:
    Engine::Node& Paper() { return UiFactory::CreateImage("Stage", _canvas.Root(), UiFactory::Paper); }

    Engine::ResourceFolder _resources{Testing::ResourceFolder()};
    TableLoader _tables = Testing::ShippedTable;
    SheetLibrary _sheets{_resources};
    StageDefinitions _definitions = StageDefinitions::Load(_tables, _sheets);
    GameSession _session{{}, _tables, PetDef::ParseAll(_tables("Pets")), {}, std::make_unique<Core::SeededRandom>(1)};
    Testing::TestCanvas _canvas;
    Engine::Picture _screen{_canvas.PixelWidth(), _canvas.PixelHeight()};
    AdventureView _view;
    double _now = 0;
};

/// What the stage itself does in a frame at rest, without the drawing.
void RestingTick(benchmark::State& state) {
    ShippedStage stage(356, 1);
    const std::int64_t allocationsBefore = Testing::AllocationCount();
    for ([[maybe_unused]] const auto iteration : state) {
        stage.Tick(0.1F);
    }
    if (Testing::AllocationCount() != allocationsBefore) {
        state.SkipWithError("The resting stage allocated memory");
    }
}
BENCHMARK(RestingTick);

/// Whole frames: at rest, 10 a second, or fighting at 5 presses and 30 frames a second.
void Frame(benchmark::State& state, bool fighting) {
    ShippedStage stage(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
    stage.Render();
    double redrawn = 0;
    unsigned frames = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (fighting && ++frames % 6 == 0) {
            stage.Press();
        }
        stage.Tick(fighting ? 1.0F / 30 : 0.1F);
        redrawn += stage.Render();
    }
    state.counters["redrawn"] = {redrawn, benchmark::Counter::kAvgIterations};
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"width", "scale"})->Args({356, 1})->Args({956, 1})->Args({356, 2})->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(Frame, Resting, false)->Apply(Sizes);
BENCHMARK_CAPTURE(Frame, Fighting, true)->Apply(Sizes);

} // namespace

} // namespace Noruk::Game
