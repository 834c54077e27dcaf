#pragma once

#include "core/AdventureState.h"
#include "core/IdMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Noruk::Game {

struct IdCount {
    std::string id;
    int count = 0;
    bool operator==(const IdCount&) const = default;
};

struct IdLevel {
    std::string id;
    int level = 0;
    bool operator==(const IdLevel&) const = default;
};

using WeaponCopy = IdCount;
using PetCopy = IdCount;
using EggCopy = IdCount;
using WeaponEnhanceLevel = IdLevel;
using BattlePetLevel = IdLevel;

struct WeaponMasteryExp {
    std::string id;
    std::int64_t exp = 0;
    bool operator==(const WeaponMasteryExp&) const = default;
};

struct JobSave {
    std::string id;
    int level = 0;
    std::int64_t exp = 0;
    bool operator==(const JobSave&) const = default;
};

struct JobWeapon {
    std::string job;
    std::string weaponId;
    bool operator==(const JobWeapon&) const = default;
};

/// Everything that is kept of one player. The field names are the keys of the save's text (see SaveJson), so they never
/// change. An empty text means "none". The session writes the gold, the upgrade levels, the boxes and the tickets here
/// as they change and the rest of the model before each write; the clocks and the window are the driver's.
struct WidgetSaveData {
    static constexpr int CurrentVersion = 8;

    int version = CurrentVersion;
    std::int64_t totalStacks = 0; ///< One for every counted press, and gold from mail.
    std::int64_t killGold = 0;    ///< From kills and raids.

    std::int64_t lastSeenUnixSeconds = 0;
    std::int64_t savedUnixSeconds = 0;
    std::int64_t lastSeenServerSeconds = 0;
    double unverifiedLiveSeconds = 0;
    double unverifiedGrantedSeconds = 0;
    double idleDebtSeconds = 0;

    std::int64_t spentStacks = 0;
    std::int64_t lostStacks = 0; ///< To counterattacks.
    int idleLevel = 0;
    int dropLevel = 0;
    int attackLevel = 0;
    int moveLevel = 0;
    int critLevel = 0;

    std::string weaponId;
    std::vector<WeaponCopy> weaponCopies;
    std::vector<WeaponMasteryExp> weaponMastery;
    std::vector<WeaponEnhanceLevel> weaponEnhance;
    int weaponBoxes = 0;

    std::string petId;
    std::vector<PetCopy> petCopies;
    std::string battlePetId;
    std::vector<EggCopy> eggs;
    std::vector<BattlePetLevel> battlePets;
    std::string incubatingEgg;
    int incubationPresses = 0;

    std::vector<std::string> chatMuted;
    float widgetScale = 0; ///< 0 when not set, as is the length.
    int widgetLength = 0;
    int widgetTransparency = 0;

    std::vector<std::string> ownedWeapons; ///< Only in old saves; always written empty.
    std::string heroId;
    std::string weaponSkin;
    std::string job;
    std::vector<JobSave> jobs;
    std::vector<JobWeapon> jobWeapons;

    std::int64_t monsterNumber = 0;
    int stepsToMonster = 0;
    std::int64_t monsterHp = 0;
    int level = 0;
    std::int64_t exp = 0;
    std::int64_t kills = 0;
    std::int64_t totalSteps = 0;
    int stage = 0;
    int bestStage = 0;
    int fieldKills = 0;
    bool bossActive = false;
    int bossAttacksLeft = 0;
    double bossTimeLeft = 0;
    bool bossAutoOff = false;

    int raidDay = 0;
    int raidUsed = 0;
    std::int64_t raidBest = 0;
    std::int64_t raidLast = 0;
    int raidRuns = 0;
    int petTickets = 0;
    /// The ids of the newest unheard calls that this save has credited (a claim's mail, a withdrawn ticket's price), so
    /// that a repeat of one credits nothing.
    std::vector<std::string> creditedCalls;
    /// How many `creditedCalls` keeps. A call is forgotten as soon as the save that credits it is written.
    static constexpr std::size_t CreditedCallsKept = 16;

    /// Brings a record that was just read up to the current version.
    void Migrate();
    /// Records that this save credits the call; false when it has done so already.
    [[nodiscard]] bool Credit(const std::string& callId);

    /// The player's gold.
    [[nodiscard]] std::int64_t AvailableStacks() const;

    [[nodiscard]] Core::AdventureState ToAdventureState() const;
    void CopyFrom(const Core::AdventureState& state);

    // A reader filters nothing; a writer sorts by id, so that equal games have equal texts.
    [[nodiscard]] Core::IdEntries<int> WeaponCopyEntries() const;
    [[nodiscard]] Core::IdEntries<std::int64_t> WeaponMasteryEntries() const;
    [[nodiscard]] Core::IdEntries<int> WeaponEnhanceEntries() const;
    [[nodiscard]] Core::IdEntries<int> PetCopyEntries() const;
    [[nodiscard]] Core::IdEntries<int> EggEntries() const;
    [[nodiscard]] Core::IdEntries<int> BattlePetEntries() const;
    /// The weapon last equipped for each job; incomplete entries are left out.
    [[nodiscard]] Core::IdMap<std::string> JobWeaponMap() const;

    void SetWeaponCopies(const Core::IdMap<int>& copies);
    void SetWeaponMastery(const Core::IdMap<std::int64_t>& experience);
    void SetWeaponEnhance(const Core::IdMap<int>& levels);
    void SetPetCopies(const Core::IdMap<int>& copies);
    void SetEggs(const Core::IdMap<int>& counts);
    void SetBattlePets(const Core::IdMap<int>& levels);
    void SetJobWeapons(const Core::IdMap<std::string>& weapons);

    bool operator==(const WidgetSaveData&) const = default;
};

} // namespace Noruk::Game
