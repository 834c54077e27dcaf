#include "sheets/Sheet.h"

#include <gtest/gtest.h>

namespace Noruk::Sheets {
namespace {

constexpr std::string_view Common = R"(
palette main
  K 000000  a FF0000  b 00FF00
part hook pivot=0,0 tip=1,0
  ab
  a
)";

Sheet Paint(std::string_view source) {
    std::vector<Statement> statements = ParseSource(source, "test.art");
    for (Statement& statement : ParseSource(Common, "common.art")) {
        statements.push_back(std::move(statement));
    }
    return PaintSheet(Library(std::move(statements)), "S");
}

/// Rows end in "/", frames in a blank.
std::string Keys(const Sheet& sheet) {
    std::string keys;
    for (const Picture& frame : sheet.Frames) {
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                keys += frame.At(x, y).Key;
            }
            keys += y + 1 < frame.Height() ? '/' : ' ';
        }
    }
    keys.pop_back();
    return keys;
}

TEST(Sheet, DrawsWhatTheSourceSays) {
    const struct {
        std::string_view source, keys;
    } cases[] = {
        {"sheet S size=3\n put hook", ".../.ab/.a."},
        {"sheet S size=3 frames=2\n put hook flipx|flipy", ".../ba./.a. .a./.ab/..."},
        {"sheet S size=3\n put hook \\\n     turn=90", ".../aa./.b."},
        {"part dot outline\n a\nsheet S size=3\n put dot", ".K./KaK/.K."},
        {"part p q mirror=odd\n ab ba\nsheet S size=3,1 origin=0,0\n put q", "bab"},
        {"sheet S size=3,1 frames=4\n on 1-3\n  box a -1~1,0 size=1", "... a.. .a. ..a"},
        {"pose p $x=-1\n box a $x,0 size=1\nsheet S size=3,1\n put p\n put p $x=2+-1", "a.a"},
        {"sheet S size=3,1 origin=0,0\n box a size=1\n box K size=2,1 behind\n box b size=3,1 inside", "bb."},
        {"sheet T size=3\n put hook\nsheet S from=T\n keep b\n rim a", "..a/.a./..a"},
        {"sheet T size=3\n put hook as=weapon\n box K -1,-1 size=1\nsheet S from=T only=weapon", ".../.ab/.a."},
        {"sheet T size=3\n put hook as=weapon\n box K -1,-1 size=1\nsheet S from=T hide=weapon", "K../.../..."},
        {"sheet S size=5,3 origin=0,0\n line a 0,0 4,2", "aa.../..aa./....a"},
        {"sheet S size=5\n arc a r=2.5 angles=0,-90", "..aa./....a/....a/...../....."},
        {"sheet S size=3\n scatter count=4 r=1 angles=-45,315\n  box a size=1", ".a./a.a/.a."},
        {"sheet S size=5,3\n box a -1,-1 size=4,3\n core b depth=1", ".abbb/.abbb/.abbb"},
        {"sheet S size=7,1\n box a -2,0 size=5,1\n core b depth=1 shift=1,0", ".aabbb."},
    };
    for (const auto& [source, keys] : cases) {
        EXPECT_EQ(Keys(Paint(source)), keys) << source;
    }
}

TEST(Sheet, FollowsTheWeaponThroughFlipsAndTurns) {
    const Sheet sheet = Paint("sheet S size=9 frames=2 poses=skin,idle\n put hook 1,0 flipx turn=0|90");
    EXPECT_TRUE(PoseTable({sheet}).ends_with("skin,idle,11,9,9,9\nskin,idle,11,9,11,7\n")) << PoseTable({sheet});
}

TEST(Sheet, NamesTheLineOfAMistake) {
    const struct {
        std::string_view source, message;
    } cases[] = {
        {"part p\n aa\n az", "test.art:3: error: the palette has no key 'z'"},
        {"part p q\n a a\n a", "test.art:3: error: expected 2 grid(s)"},
        {"sheet S size=3\n  put hook\n put hook", "test.art:3: error: the indentation"},
        {"sheet S size=3\n\n put hok", "test.art:3: error: there is no part or pose 'hok'"},
        {"sheet S size=3\n put hook filpx", "test.art:2: error: 'filpx' means nothing to put"},
        {"sheet S size=3\n put hook turn=45", "test.art:2: error: a part can only be flipped"},
        {"sheet S size=3\n disc a r=$big", "test.art:2: error: $big is not set"},
        {"sheet S size=3\n disc a r=2x", "test.art:2: error: '2x' is not a number"},
        {"sheet S size=3 frames=2\n on 2\n  put hook", "test.art:2: error: 2 is not within the frames"},
        {"pose p\n put p\nsheet S size=3\n put p", "test.art:2: error: the pose 'p' contains itself"},
        {"sheet S from=S", "test.art:1: error: 'S' derives from itself"},
        {"sheet S size=3\nsheet S size=4", "test.art:2: error: 'S' is already defined at test.art:1"},
    };
    for (const auto& [source, message] : cases) {
        try {
            (void)Paint(source);
            ADD_FAILURE() << "accepted: " << source;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

} // namespace
} // namespace Noruk::Sheets
