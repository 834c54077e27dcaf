#include "services/UnheardCalls.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using Call = UnheardCalls::Call;

TEST(UnheardCalls, TakesOverWhatEachServiceKeptBeforeAndLosesNothingOnTheDisk) {
    const struct {
        const char* claims;
        const char* buys;
        std::vector<Call> mail, lottery;
    } cases[] = {
        {R"({"player":"a","call":"c1","mail":"7"})", nullptr, {{"a", "ClaimMail", "c1", "7"}}, {}},
        {R"([{"player":"a","call":"c1","mail":""},{"player":"b","call":"c2"},{"call":"c3"},5])",
         R"([["a","l1"],["b","l2"],["c"],[1,2]])",
         {{"a", "ClaimMail", "c1", ""}, {"b", "ClaimMail", "c2", ""}},
         // Their price came back when they went unheard.
         {{"a", "Lottery", "l1", "0"}, {"b", "Lottery", "l2", "0"}}},
        {"not json", "{}", {}, {}},
    };
    for (const auto& [claims, buys, mail, lottery] : cases) {
        const Testing::TempFolder folder;
        {
            Engine::Preferences older(folder / "preferences");
            older.SetString("Noruk.Mail.UnheardClaim", claims);
            if (buys != nullptr) {
                older.SetString("Noruk.Lottery.UnheardBuys", buys);
            }
            older.Save();
        }
        Engine::Preferences preferences(folder / "preferences");
        {
            const UnheardCalls upgraded(preferences);
            EXPECT_EQ(upgraded.Of("ClaimMail"), mail) << claims;
            EXPECT_EQ(upgraded.Of("Lottery"), lottery) << claims;
        }
        Engine::Preferences reread(folder / "preferences");
        EXPECT_FALSE(reread.Has("Noruk.Mail.UnheardClaim"));
        EXPECT_FALSE(reread.Has("Noruk.Lottery.UnheardBuys"));
        const UnheardCalls next(reread);
        EXPECT_EQ(next.Of("ClaimMail"), mail) << claims;
        EXPECT_EQ(next.Of("Lottery"), lottery) << claims;
    }
}

TEST(UnheardCalls, KeepsEachPlayersCallsOnTheDiskUntilForgotten) {
    const Testing::TempFolder folder;
    Engine::Preferences preferences(folder / "preferences");
    UnheardCalls calls(preferences);
    EXPECT_TRUE(calls.Keep({"a", "Lottery", "1", "100"}));
    EXPECT_TRUE(calls.Keep({"b", "Lottery", "2", "100"}));
    EXPECT_TRUE(calls.Keep({"a", "ClaimMail", "3", ""}));
    calls.Forget("b", "1");
    EXPECT_THAT(UnheardCalls(preferences).Of("Lottery", "a"), ElementsAre(Call{"a", "Lottery", "1", "100"}));

    calls.Forget("a", "1");
    calls.Forget("b", "2");
    calls.Forget("a", "3");
    Engine::Preferences reread(folder / "preferences");
    EXPECT_FALSE(reread.Has(UnheardCalls::Key));
}

} // namespace
} // namespace Noruk::Game
