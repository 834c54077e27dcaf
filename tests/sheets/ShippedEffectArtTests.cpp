#include "sheets/ShippedArt.h"

namespace Noruk::Sheets {
namespace {

TEST_F(ShippedArt, EffectsHaveTheFramesThatTheirTableCuts) {
    const auto effects = Table("Effects");
    for (int row = 0; row < effects.RowCount(); ++row) {
        const std::string path = "Fx/" + effects.Get(row, "id");
        EXPECT_EQ(std::ssize(Paint(path).Frames), effects.GetInt(row, "frames")) << path;
    }
}

TEST_F(ShippedArt, MasksMatchTheirEffects) {
    const auto cues = Table("SkillFx");
    for (int row = 0; row < cues.RowCount(); ++row) {
        if (cues.HasValue(row, "maskSpriteId")) {
            ExpectSameFrames("Fx/" + cues.Get(row, "maskSpriteId"), Paint("Fx/" + cues.Get(row, "spriteId")));
        }
    }
}

} // namespace
} // namespace Noruk::Sheets
