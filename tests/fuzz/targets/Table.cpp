#include "base/Errors.h"
#include "base/Text.h"
#include "core/CsvTable.h"
#include "core/L.h"
#include "core/LotteryRules.h"
#include "engine/headless/MemoryResources.h"
#include "fuzz/targets/Play.h"
#include "stage/defs/StageDefinitions.h"
#include "ui/SheetLibrary.h"

#include <algorithm>
#include <array>

namespace Noruk::Fuzz {
namespace {

constexpr std::array RuleTables{"Balance",  "Monsters",  "MonsterNames", "Jobs",
                                "Skills",   "Weapons",   "WeaponGrades", "Pets",
                                "PetGacha", "PetGrades", "BattlePets",   "BattlePetPassives"};
constexpr std::array StageTables{"Heroes", "WeaponSkins", "WeaponSkinPoses", "Effects",
                                 "Skills", "SkillFx",     "MonsterAttacks"};

/// False when the text was refused in one of the ways that name the fault.
bool Accepts(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Base::FormatError&) {
    } catch (const Base::MissingKeyError&) {
    } catch (const Base::ArgumentError&) {
    }
    return false;
}

std::string_view Header(std::string_view text) {
    return TakeUntil('\n', text);
}

/// The shipped tables, with the input in place of the one that has its header.
Game::TableLoader TablesWith(std::string_view input) {
    return [input](std::string_view name) {
        return Header(CachedTable(name)) == Header(input) ? std::string(input) : CachedTable(name);
    };
}

bool ReplacesOneOf(std::span<const char* const> names, std::string_view input) {
    return std::ranges::any_of(names, [input](const char* name) { return Header(CachedTable(name)) == Header(input); });
}

} // namespace

void Table(std::string_view input) {
    const std::string quoted = "first,second\nx,\"" + Base::ReplaceAll(input, "\"", "\"\"") + "\"\n";
    Require(Core::CsvTable::Parse(quoted).GetRaw(0, "second") == input, "a quoted cell holds any text");
    Require(L::Unescape(L::Escape(input)) == input, "a translation's cell holds any text");

    Accepts([input] { L::Load(input); });
    L::Reset();
    Accepts([input] { (void)Core::LotteryRules::Parse(input); });

    const Game::TableLoader tables = TablesWith(input);
    if (ReplacesOneOf(StageTables, input)) {
        const Engine::MemoryResources noPictures;
        Game::SheetLibrary sheets(noPictures);
        Accepts([&] { (void)Game::StageDefinitions::Load(tables, sheets); });
    }

    // Bad tables end the start; those that get past it must never end the game.
    const Game::WidgetSaveData rich{.totalStacks = 1'000'000'000, .weaponBoxes = 3, .bestStage = 30, .petTickets = 1};
    bool started = false;
    const bool played = !ReplacesOneOf(RuleTables, input) || Accepts([&] {
        Game::GameSession session = OpenSession(rich, tables);
        started = true;
        Play(session);
    });
    Require(played || !started, "a table that is accepted can be played on");
}

} // namespace Noruk::Fuzz
