#include "session/WidgetSaveData.h"

#include "base/Math.h"
#include "base/Text.h"

#include <algorithm>
#include <limits>

namespace Noruk::Game {

namespace {

/// Version 1 kept the companion as the name of its sheet: "cat_ani" is the pet "Cat".
std::string PetIdFromV1(std::string_view sheetName) {
    constexpr std::u32string_view V1PetSheetSuffix = U"_ani";
    std::u32string id = Base::ToUtf32(sheetName);
    id.resize(std::min(id.size(), Base::ToUtf32(Base::ToLower(sheetName)).find(V1PetSheetSuffix)));
    if (!id.empty()) {
        id.front() = Base::ToUpper(id.front());
    }
    return Base::ToUtf8(id);
}

void AddFirstCopy(std::vector<IdCount>& copies, const std::string& id) {
    if (!id.empty() && std::ranges::find(copies, id, &IdCount::id) == copies.end()) {
        copies.push_back({id, 1});
    }
}

template <class Entry, class Value>
Core::IdEntries<Value> Pairs(const std::vector<Entry>& list, Value Entry::*value) {
    Core::IdEntries<Value> pairs;
    pairs.reserve(list.size());
    for (const Entry& entry : list) {
        pairs.emplace_back(entry.id, entry.*value);
    }
    return pairs;
}

template <class Entry, class Value>
std::vector<Entry> SortedList(const Core::IdMap<Value>& values, std::string Entry::*key) {
    std::vector<Entry> list;
    list.reserve(values.size());
    for (const auto& [id, value] : values) {
        list.push_back({id, value});
    }
    std::ranges::sort(list, Base::OrdinalLess{}, key);
    return list;
}

} // namespace

void WidgetSaveData::Migrate() {
    if (version <= 1) {
        petId = PetIdFromV1(petId);
    }
    for (const std::string& id : ownedWeapons) {
        AddFirstCopy(weaponCopies, id);
    }
    ownedWeapons.clear();
    weaponBoxes = std::max(0, weaponBoxes);
    incubationPresses = std::max(0, incubationPresses);
    if (version < 7) {
        AddFirstCopy(petCopies, petId);
    }
    if (version <= 7) {
        // Stages meant something else then, so the road starts over. The adventure clamps the steps.
        stage = 1;
        bestStage = 0;
        fieldKills = 0;
        bossActive = false;
        bossAttacksLeft = 0;
        stepsToMonster = std::numeric_limits<int>::max();
        monsterHp = 0;
    }
    version = CurrentVersion;
}

bool WidgetSaveData::Credit(const std::string& callId) {
    if (std::ranges::find(creditedCalls, callId) != creditedCalls.end()) {
        return false;
    }
    creditedCalls.push_back(callId);
    if (creditedCalls.size() > CreditedCallsKept) {
        creditedCalls.erase(creditedCalls.begin(), creditedCalls.end() - CreditedCallsKept);
    }
    return true;
}

std::int64_t WidgetSaveData::AvailableStacks() const {
    return Base::SaturatingAdd(Base::SaturatingSubtract(totalStacks, spentStacks),
                               Base::SaturatingSubtract(killGold, lostStacks));
}

Core::AdventureState WidgetSaveData::ToAdventureState() const {
    Core::AdventureState state;
    state.MonsterNumber = monsterNumber;
    state.StepsToMonster = stepsToMonster;
    state.MonsterHp = monsterHp;
    state.Stage = stage;
    state.BestStage = bestStage;
    state.BossActive = bossActive;
    state.Kills = kills;
    state.TotalSteps = totalSteps;
    state.FieldKills = fieldKills;
    state.BossAttacksLeft = bossAttacksLeft;
    state.BossTimeLeft = bossTimeLeft;
    state.AutoBoss = !bossAutoOff;

    for (const JobSave& saved : jobs) {
        if (!saved.id.empty()) {
            state.Progress(saved.id) = {.Level = saved.level, .Exp = saved.exp};
        }
    }
    // The level and the experience are the current job's, also where its own record or the job's id was lost.
    if (!state.Jobs().contains(job)) {
        state.Progress(job) = {.Level = level, .Exp = exp};
    }
    state.SwitchJob(job);
    return state;
}

void WidgetSaveData::CopyFrom(const Core::AdventureState& state) {
    monsterNumber = state.MonsterNumber;
    stepsToMonster = state.StepsToMonster;
    monsterHp = state.MonsterHp;
    level = state.Level();
    exp = state.Exp();
    stage = state.Stage;
    bestStage = state.BestStage;
    bossActive = state.BossActive;
    kills = state.Kills;
    totalSteps = state.TotalSteps;
    fieldKills = state.FieldKills;
    bossAttacksLeft = state.BossAttacksLeft;
    bossTimeLeft = state.BossTimeLeft;
    bossAutoOff = !state.AutoBoss;
    job = state.Job();

    jobs.clear();
    for (const auto& [id, progress] : state.Jobs()) {
        if (!id.empty()) {
            jobs.push_back({id, progress.Level, progress.Exp});
        }
    }
    std::ranges::sort(jobs, Base::OrdinalLess{}, &JobSave::id);
}

Core::IdEntries<int> WidgetSaveData::WeaponCopyEntries() const {
    return Pairs(weaponCopies, &WeaponCopy::count);
}

Core::IdEntries<std::int64_t> WidgetSaveData::WeaponMasteryEntries() const {
    return Pairs(weaponMastery, &WeaponMasteryExp::exp);
}

Core::IdEntries<int> WidgetSaveData::WeaponEnhanceEntries() const {
    return Pairs(weaponEnhance, &WeaponEnhanceLevel::level);
}

Core::IdEntries<int> WidgetSaveData::PetCopyEntries() const {
    return Pairs(petCopies, &PetCopy::count);
}

Core::IdEntries<int> WidgetSaveData::EggEntries() const {
    return Pairs(eggs, &EggCopy::count);
}

Core::IdEntries<int> WidgetSaveData::BattlePetEntries() const {
    return Pairs(battlePets, &BattlePetLevel::level);
}

Core::IdMap<std::string> WidgetSaveData::JobWeaponMap() const {
    Core::IdMap<std::string> weapons;
    for (const JobWeapon& entry : jobWeapons) {
        if (!entry.job.empty() && !entry.weaponId.empty()) {
            weapons[entry.job] = entry.weaponId;
        }
    }
    return weapons;
}

void WidgetSaveData::SetWeaponCopies(const Core::IdMap<int>& copies) {
    weaponCopies = SortedList(copies, &WeaponCopy::id);
}

void WidgetSaveData::SetWeaponMastery(const Core::IdMap<std::int64_t>& experience) {
    weaponMastery = SortedList(experience, &WeaponMasteryExp::id);
}

void WidgetSaveData::SetWeaponEnhance(const Core::IdMap<int>& levels) {
    weaponEnhance = SortedList(levels, &WeaponEnhanceLevel::id);
}

void WidgetSaveData::SetPetCopies(const Core::IdMap<int>& copies) {
    petCopies = SortedList(copies, &PetCopy::id);
}

void WidgetSaveData::SetEggs(const Core::IdMap<int>& counts) {
    eggs = SortedList(counts, &EggCopy::id);
}

void WidgetSaveData::SetBattlePets(const Core::IdMap<int>& levels) {
    battlePets = SortedList(levels, &BattlePetLevel::id);
}

void WidgetSaveData::SetJobWeapons(const Core::IdMap<std::string>& weapons) {
    jobWeapons = SortedList(weapons, &JobWeapon::job);
}

} // namespace Noruk::Game
