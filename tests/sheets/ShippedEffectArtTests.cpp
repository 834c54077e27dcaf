#include "sheets/ShippedArt.h"

#include <set>

namespace Noruk::Sheets {
namespace {

std::vector<std::string> List(const Core::CsvTable& table, int row, std::string_view column) {
    return table.HasValue(row, column) ? Split(table.Get(row, column), '|') : std::vector<std::string>{};
}

/// The pixels of a mask that would show as anything but a tint on the effect: coloured ones, and those beside it.
int CountStrayPixels(const Sheet& mask, const Sheet& effect) {
    constexpr Color White = 0xFFFFFF;
    int count = 0;
    for (std::size_t i = 0; i < std::min(mask.Frames.size(), effect.Frames.size()); ++i) {
        mask.Frames[i].ForEachDrawn([&](int x, int y, Pixel pixel) {
            count += pixel.Rgba >> 8U != White || effect.Frames[i].At(x, y).IsEmpty() ? 1 : 0;
        });
    }
    return count;
}

TEST_F(ShippedArt, EffectsHaveTheFramesThatTheirTableCuts) {
    const auto effects = Table("Effects");
    for (int row = 0; row < effects.RowCount(); ++row) {
        const std::string path = "Fx/" + effects.Get(row, "id");
        EXPECT_EQ(std::ssize(Paint(path).Frames), effects.GetInt(row, "frames")) << path;
    }
}

TEST_F(ShippedArt, MasksAreWhiteAndLieOnTheirEffects) {
    std::set<std::pair<std::string, std::string>> pairs;
    const auto cues = Table("SkillFx");
    for (int row = 0; row < cues.RowCount(); ++row) {
        if (cues.HasValue(row, "maskSpriteId")) {
            pairs.emplace(cues.Get(row, "maskSpriteId"), cues.Get(row, "spriteId"));
        }
    }
    const auto heroes = Table("Heroes");
    for (int row = 0; row < heroes.RowCount(); ++row) {
        pairs.emplace(heroes.Get(row, "hitFx") + "_mask", heroes.Get(row, "hitFx"));
    }
    for (const auto& [mask, id] : pairs) {
        const Sheet effect = Paint("Fx/" + id);
        ExpectSameFrames("Fx/" + mask, effect);
        EXPECT_EQ(CountStrayPixels(Paint("Fx/" + mask), effect), 0) << mask;
    }
}

// The stage shows nothing, and says nothing, for a frame or a slot that is not there.
TEST_F(ShippedArt, EverySkillHasCuesThatCanShow) {
    const auto skills = Table("Skills");
    const auto cues = Table("SkillFx");
    for (int skill = 0; skill < skills.RowCount(); ++skill) {
        const auto slots = std::ssize(List(skills, skill, "playback"));
        bool showsWithoutElement = false;
        for (int row = 0; row < cues.RowCount(); ++row) {
            if (cues.Get(row, "skillId") != skills.Get(skill, "id")) {
                continue;
            }
            SCOPED_TRACE(cues.Get(row, "id"));
            showsWithoutElement |= !cues.GetBool(row, "requireElement");
            const int start = cues.GetInt(row, "startSlot");
            const int stop = cues.GetInt(row, "stopSlot");
            EXPECT_LT(start, slots);
            EXPECT_TRUE(stop < 0 || (start < stop && stop <= slots));
            const Sheet effect = Paint("Fx/" + cues.Get(row, "spriteId"));
            EXPECT_EQ(effect.StoredScale * cues.GetDouble(row, "scale"), ImageScale)
                << "its pixels are not the figures'";
            for (const std::string& frame : List(cues, row, "playback")) {
                EXPECT_LT(std::stoul(frame), effect.Frames.size());
            }
        }
        EXPECT_TRUE(showsWithoutElement) << skills.Get(skill, "id");
        for (const std::string& impact : List(skills, skill, "impactFrames")) {
            EXPECT_LT(std::stoi(impact), slots) << skills.Get(skill, "id");
        }
    }
}

} // namespace
} // namespace Noruk::Sheets
