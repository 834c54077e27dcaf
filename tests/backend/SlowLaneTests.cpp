#include "backend/Refusal.h"
#include "backend/SlowLane.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace Noruk::Testing {
namespace {

using Backend::SlowLane;

/// Sources by name, each in the blocks that its name begins with: "n7" lies in "n/16" and "n/24".
std::vector<std::string> BlocksOf(const std::string& source) {
    if (source.empty()) {
        return {};
    }
    return {source.substr(0, 1) + "/16", source.substr(0, 2) + "/24"};
}

/// A lane whose pieces are done only when they are taken, and which names each call by its source and number.
struct Lane {
    /// The call that made room; "refused" when the call was refused, and empty when there was room.
    std::string Add(const std::string& source) {
        const std::string id = fmt::format("{}#{}", source, _added[source]++);
        Backend::Call call{.Id = id, .Source = source, .SourceBlocks = BlocksOf(source)};
        try {
            const std::optional<Backend::Call> displaced =
                Slow.Add(std::move(call),
                         {.Run = [] { return Backend::Step{}; }, .GiveBack = [this, id] { GivenBack.push_back(id); }});
            return displaced ? displaced->Id : "";
        } catch (const Backend::Refusal&) {
            return "refused";
        }
    }

    std::vector<std::string> Finish() {
        std::vector<std::string> ids;
        while (std::optional<SlowLane::Finished> finished = Slow.TakeFinished()) {
            finished->Rest.get();
            ids.push_back(finished->Waiting.Id);
        }
        return ids;
    }

    SlowLane Slow{false, [] {}};
    std::vector<std::string> GivenBack;

private:
    std::map<std::string, int> _added;
};

TEST(SlowLane, BlocksTakeTurnsAndSoDoTheirMembers) {
    Lane lane;
    for (const char* source : {"aa1", "aa1", "aa2", "aa2", "ab3", "b", "b"}) {
        ASSERT_EQ(lane.Add(source), "");
    }
    EXPECT_THAT(lane.Finish(), testing::ElementsAre("aa1#0", "b#0", "ab3#0", "b#1", "aa2#0", "aa1#1", "aa2#1"));
}

TEST(SlowLane, AFullLaneGivesANewcomerThePlaceOfTheNewestPieceOfTheBiggestHolder) {
    constexpr int Places = 256;
    struct Calls {
        std::string Source;
        int Count;
        bool Spread = false; ///< Each from a source of its own, the source's name and a number.
    };
    const struct {
        const char* Case;
        std::vector<Calls> Fill; ///< In turn.
        std::string Newcomer;
        std::string Displaced;
    } cases[] = {
        {"one source holds every place", {{"aa", Places}}, "bb", "aa#255"},
        {"many sources of one block hold one each", {{"aa", Places, true}}, "bb", "aa255#0"},
        {"a block of many outweighs a bigger source", {{"aa", 156, true}, {"bb", 100}}, "cc", "aa155#0"},
        {"within the newcomer's own block", {{"aa", 200}, {"ab", 56}}, "ab", "aa#199"},
        {"a newcomer of the biggest block is refused", {{"aa", 128}, {"bb", 128}}, "aa", "refused"},
        {"the game's own calls", {{"", Places}}, "", "refused"},
    };
    for (const auto& [name, fill, newcomer, displaced] : cases) {
        Lane lane;
        for (const auto& [source, count, spread] : fill) {
            for (int i = 0; i < count; ++i) {
                ASSERT_EQ(lane.Add(spread ? fmt::format("{}{}", source, i) : source), "") << name;
            }
        }
        EXPECT_EQ(lane.Add(newcomer), displaced) << name;
        const std::vector<std::string> givenBack = {displaced};
        EXPECT_EQ(lane.GivenBack, displaced == "refused" ? std::vector<std::string>{} : givenBack) << name;
    }
}

} // namespace
} // namespace Noruk::Testing
