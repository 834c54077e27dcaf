#pragma once

#include "engine/headless/MemoryResources.h"
#include "stage/AdventureView.h"
#include "support/FixtureTables.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Noruk::Testing {

/// The fixture game with presentation tables. Its skill "storm" has three slots, which start at 0, 0.25 and 0.5 s,
/// ends at 1 s, and lands in each slot; "slash" lands once, at 0.25 s.
[[nodiscard]] FixtureTables StageTables();

/// "SkillFx" with one plain cue of "storm" for each entry, each changed in the columns that it names.
[[nodiscard]] std::string CueTable(const std::vector<Core::IdMap<std::string>>& changes);

/// A strip of square frames with a block in each, which looks to the left and grows paler from frame to frame.
[[nodiscard]] Engine::TexturePtr BlockStrip(int size, int frames, Engine::Color color);

/// A stage of 356 × 132, or another length, with stand-in art, in front of a real adventure.
class StageRig : public testing::Test {
protected:
    /// A power of two, so that sums of frames are exact.
    static constexpr double FrameSeconds = 1.0 / 64;

    explicit StageRig(int length = 356, Engine::FontFace face = Engine::FontFace::Korean);

    /// Builds everything from `tables` and `resources`, with the knight before a slime unless a state says otherwise.
    void Start(Core::AdventureState state = {});

    void Tick(double seconds = FrameSeconds);
    void Run(double seconds);
    /// Presses as the driver does, but leaves the frame open.
    Core::PressResult Press();
    /// Presses and waits until the hero has walked up to the next monster.
    void WalkUp();
    /// A blow at the current monster that the model knows nothing of, to be changed and then applied.
    [[nodiscard]] Core::PressResult Blow(std::int64_t damage, const Core::SkillInfo* skill = nullptr) const;
    void Apply(const Core::PressResult& result) { view->Apply(result, *adventure, now, result.StacksLost); }

    template <class T = Engine::Image>
    [[nodiscard]] T& Get(std::string_view path) {
        T* node = canvas.Root().Find<T>(path);
        if (node == nullptr) {
            throw std::out_of_range(std::string(path));
        }
        return *node;
    }
    [[nodiscard]] bool Shows(std::string_view path) { return Get<Engine::Node>(path).IsVisible(); }
    [[nodiscard]] Engine::Rect Where(std::string_view path) { return Get<Engine::Node>(path).ScreenBounds(); }
    [[nodiscard]] std::vector<std::string> Texts(std::string_view path) {
        return VisibleTexts(Get<Engine::Node>(path));
    }
    /// Which frame of that sheet an image shows; -1 when it is hidden or shows another sheet.
    [[nodiscard]] int FrameOf(std::string_view path, std::string_view sheet);

    const Core::SkillInfo slash{.Id = "slash", .Name = "베기"};
    const Core::SkillInfo storm{.Id = "storm", .Name = "폭풍", .Element = Core::SkillElement::Wind};
    const Core::BattlePetInfo battleSlime{.Id = "slime", .Name = "슬라임", .FootMargin = 4};

    LogCapture log;
    FixtureTables tables = StageTables();
    Engine::MemoryResources resources;
    Game::SheetLibrary sheets{resources};
    TestCanvas canvas;
    ScriptedRandom random;
    std::optional<Core::AdventureBalance> balance;
    std::optional<Core::MonsterRoster> roster;
    std::optional<Core::Adventure> adventure;
    std::optional<Game::StageDefinitions> definitions;
    std::optional<Game::AdventureView> view;
    double now = 10;
    int boxes = 0;
};

} // namespace Noruk::Testing
