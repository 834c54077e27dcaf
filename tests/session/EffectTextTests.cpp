#include "core/L.h"
#include "session/WidgetMenu.h"
#include "support/ShippedTable.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

/// A weapon's tooltip quotes the last word as what equipping would bring.
TEST(EffectTexts, EndWithTheirValueAsOneWordInEveryLanguage) {
    using Core::PetEffect;
    L::Load(Testing::ShippedTable("Strings"));
    for (const std::string_view language : L::Supported) {
        L::Use(language);
        for (int effect = static_cast<int>(PetEffect::KillGold); effect <= static_cast<int>(PetEffect::BossTime);
             ++effect) {
            const std::string text = WidgetMenu::PetEffectText(static_cast<PetEffect>(effect), 5);
            EXPECT_THAT(text.substr(text.rfind(' ') + 1),
                        testing::AnyOf(testing::StartsWith("+5"), testing::StartsWith("-5")))
                << text;
        }
    }
    L::Reset();
}

} // namespace
} // namespace Noruk::Game
