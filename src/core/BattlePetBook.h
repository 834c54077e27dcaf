#pragma once

#include "core/BattlePetInfo.h"
#include "core/EffectTotals.h"
#include "core/IdMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

struct HatchResult {
    const BattlePetInfo* Pet = nullptr; ///< The book's own; never null.
    int Level = 0;

    [[nodiscard]] bool IsNew() const { return Level == 1; }
};

/// What the balance says about battle pets.
struct BattlePetRules {
    int HatchPresses = 1;
    double PowerBase = 0;
    double PowerPerOrder = 0;
    double PowerPerLevel = 0; ///< Passives grow by the same share.
    double CodexBonusPer = 0; ///< The damage that each hatched species adds.
};

/// What a save says about them.
struct SavedBattlePets {
    IdEntries<int> Eggs;
    IdEntries<int> Levels;
    std::string IncubatingId; ///< Empty for none.
    int IncubationPresses = 0;
};

/// The player's eggs and battle pets. Whenever eggs are held one of them incubates, the lowest-levelled species first,
/// and each hatch is a level for its species. An unknown id answers 0, false or null. The species keep their addresses
/// as long as the book lives, even when it is moved.
class BattlePetBook {
public:
    using PassiveTotals = EffectTotals;

    BattlePetBook(std::vector<BattlePetInfo> pets, const SavedBattlePets& saved, const BattlePetRules& rules);

    [[nodiscard]] const std::vector<BattlePetInfo>& All() const { return _pets; }
    [[nodiscard]] const BattlePetInfo* Find(std::string_view id) const;
    /// -1 for an unknown id.
    [[nodiscard]] int IndexOf(std::string_view id) const;
    /// Differs after every change of eggs or levels, so a view knows when to redraw.
    [[nodiscard]] int Version() const { return _version; }

    [[nodiscard]] const IdMap<int>& Eggs() const { return _eggs; }
    [[nodiscard]] int EggsOf(std::string_view id) const;
    [[nodiscard]] int TotalEggs() const;
    [[nodiscard]] int HatchPresses() const { return _rules.HatchPresses; }
    /// Null while no egg is held.
    [[nodiscard]] const BattlePetInfo* Incubating() const { return _incubating ? &_pets[*_incubating] : nullptr; }
    [[nodiscard]] int IncubationPresses() const { return _incubationPresses; }
    [[nodiscard]] double IncubationProgress() const { return static_cast<double>(_incubationPresses) / HatchPresses(); }

    [[nodiscard]] const IdMap<int>& Levels() const { return _levels; }
    [[nodiscard]] int LevelOf(std::string_view id) const;
    [[nodiscard]] bool IsHatched(std::string_view id) const { return LevelOf(id) > 0; }
    [[nodiscard]] int HatchedCount() const { return static_cast<int>(_levels.size()); }
    [[nodiscard]] double CodexBonusPer() const { return _rules.CodexBonusPer; }
    [[nodiscard]] double CodexBonus() const { return CodexBonusPer() * HatchedCount(); }

    [[nodiscard]] double PowerAt(const BattlePetInfo& pet, int level) const;
    [[nodiscard]] double PowerOf(std::string_view id) const;
    [[nodiscard]] double PassiveAt(const BattlePetInfo& pet, int level) const;
    [[nodiscard]] double PassiveOf(std::string_view id) const;
    /// Of every hatched species, deployed or not.
    [[nodiscard]] PassiveTotals Passives() const;

    /// Adds a positive number of eggs of one of the book's species and returns how many are held now; saturates.
    int AddEgg(const BattlePetInfo& pet, int count = 1);
    /// Makes a species that never hatched level 1.
    void Grant(const BattlePetInfo& pet);
    /// Incubates; at most one egg hatches per call.
    std::optional<HatchResult> Advance(int presses);

private:
    void ChooseNextEgg();
    void Changed();
    [[nodiscard]] double LevelFactor(int level) const;

    std::vector<BattlePetInfo> _pets;
    BattlePetRules _rules;
    IdMap<int> _eggs;
    IdMap<int> _levels;
    std::optional<std::size_t> _incubating;
    int _incubationPresses = 0;
    int _version = 0;
};

} // namespace Noruk::Core
