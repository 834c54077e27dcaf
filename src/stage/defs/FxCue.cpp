#include "stage/defs/FxCue.h"

#include "base/Errors.h"
#include "core/CsvTable.h"
#include "stage/defs/NumberLists.h"
#include "ui/Easing.h"

#include <cmath>
#include <numeric>

namespace Noruk::Game {

// Found by CsvTable::GetEnum through the enumerations' namespace.
static Core::EnumNames NamesOf(FxAnchor) {
    static constexpr std::string_view Members[] = {"Hero",
                                                   "Contact",
                                                   "Enemy",
                                                   "EnemyScaled",
                                                   "EnemyChest",
                                                   "EnemyGround",
                                                   "EnemyTop",
                                                   "Projectile",
                                                   "ProjectileScaled",
                                                   "ProjectileGround",
                                                   "ProjectileZigzag",
                                                   "HeroProjectile",
                                                   "HeroRise",
                                                   "EnemyFall",
                                                   "Beam",
                                                   "BeamContact",
                                                   "BeamCaps",
                                                   "BeamCapsContact"};
    return {"FxAnchor", Members};
}

static Core::EnumNames NamesOf(FxFallStyle) {
    static constexpr std::string_view Members[] = {"Blade", "Meteor", "MeteorLinear", "Doom"};
    return {"FxFallStyle", Members};
}

namespace {

/// Keeps a step whose end is a sum of floats from lasting one frame too long.
constexpr float StepMargin = 0.000001F;

std::vector<int> StripOrder(int frameCount) {
    std::vector<int> order(std::max(0, frameCount));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

std::vector<FxCue::Step> MakeSteps(const std::vector<int>& order, const std::vector<float>& seconds) {
    std::vector<FxCue::Step> steps;
    float end = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        end += seconds[i];
        steps.push_back({order[i], end});
    }
    return steps;
}

} // namespace

FxCue FxCue::FromTable(const Core::CsvTable& table, int row, const FrameCountOf& frameCountOf) {
    const auto number = [&](std::string_view column) { return static_cast<float>(table.GetDouble(row, column)); };
    const std::string fallStyle = table.Get(row, "fallStyle");
    const std::string playback = table.Get(row, "playback");

    FxCue cue{
        .Id = table.Get(row, "id"),
        .SkillId = table.Get(row, "skillId"),
        .SheetId = table.Get(row, "spriteId"),
        .MaskSheetId = table.Get(row, "maskSpriteId"),
        .RequireElement = table.GetBool(row, "requireElement"),
        .StartSlot = table.GetInt(row, "startSlot"),
        .StopSlot = table.GetInt(row, "stopSlot"),
        .DelaySeconds = number("delaySeconds"),
        .Loop = table.GetBool(row, "loop"),
        .Anchor = table.GetEnum<FxAnchor>(row, "anchor"),
        .Layer = table.Get(row, "layer") == "Back" ? FxLayer::Back : FxLayer::Front,
        .Offset = {number("x"), number("y")},
        .Target = {number("targetX"), number("targetY")},
        .Pivot = {number("pivotX"), number("pivotY")},
        .Scale = number("scale"),
        .BossScale = table.GetBool(row, "bossScale"),
        .FlipX = table.GetBool(row, "flipX"),
        .FlipY = table.GetBool(row, "flipY"),
        .Midpoint = number("midpoint"),
        .ArcHeight = number("arcHeight"),
        .TileWidth = number("tileWidth"),
        .FallStyle = fallStyle.empty() ? FxFallStyle::Blade : table.GetEnum<FxFallStyle>(row, "fallStyle", true),
        .HoldsAtTop = fallStyle == "doom" && playback == "0",
    };

    const auto seconds = NumberLists::ParseFloats(table.Get(row, "frameSeconds"), cue.Id);
    const auto order =
        playback.empty() ? StripOrder(frameCountOf(cue.SheetId)) : NumberLists::ParseInts(playback, cue.Id);
    if (order.size() != seconds.size()) {
        throw Base::FormatError("FX 프레임 시간 수가 맞지 않는다: " + cue.Id);
    }
    cue.Steps = MakeSteps(order, seconds);
    return cue;
}

FxCue FxCue::Hit(std::string_view sheetId, int frameCount, float secondsPerFrame) {
    const auto order = StripOrder(std::max(1, frameCount));
    return {.Id = "hit_" + std::string(sheetId),
            .SheetId = std::string(sheetId),
            .Steps = MakeSteps(order, std::vector(order.size(), secondsPerFrame))};
}

int FxCue::FrameAt(float age, float life) const {
    if (age < 0 || age >= life) {
        return -1;
    }
    if (Loop) {
        age = std::fmod(age, Cycle());
    }
    for (const Step& step : Steps) {
        if (age < step.End - (&step == &Steps.back() ? 0 : StepMargin)) {
            return step.Frame;
        }
    }
    return -1;
}

float FxCue::FlightAt(float age, float life) const {
    const float halves = 2 * Easing::Clamp01(age / life);
    return halves <= 1 ? halves * Midpoint : Midpoint + (halves - 1) * (1 - Midpoint);
}

float FxCue::FallAt(float age) const {
    if (HoldsAtTop) {
        return 0;
    }
    const float progress = Easing::Clamp01(age / (FallStyle == FxFallStyle::Blade ? FirstFrameSeconds() : Cycle()));
    const bool accelerates = FallStyle == FxFallStyle::Meteor || FallStyle == FxFallStyle::Doom;
    return accelerates ? progress * progress : progress;
}

} // namespace Noruk::Game
