#pragma once

#include "core/IdMap.h"
#include "core/PetInfo.h"

#include <string_view>
#include <vector>

namespace Noruk::Core {

/// Every companion pet, and how many copies of each the player holds. Each copy is a level, up to a cap. An unknown id
/// answers 0, false or null. The pets keep their addresses as long as the book lives, even when it is moved.
class PetBook {
public:
    /// Needs at least one starter pet; a maxLevel of 0 means no cap.
    PetBook(std::vector<PetInfo> pets, const IdEntries<int>& savedCopies, double effectPerLevel, int maxLevel);

    /// Reads the table "PetGacha".
    [[nodiscard]] static std::vector<PetInfo> Parse(std::string_view csvText);

    [[nodiscard]] const std::vector<PetInfo>& All() const { return _pets; }
    [[nodiscard]] const PetInfo* Find(std::string_view id) const;
    [[nodiscard]] const PetInfo& FirstStarter() const;
    [[nodiscard]] int MaxLevel() const { return _maxLevel; }
    [[nodiscard]] double EffectPerLevel() const { return _effectPerLevel; }
    [[nodiscard]] double EffectAt(const PetInfo& pet, int level) const;

    [[nodiscard]] const IdMap<int>& Copies() const { return _copies; }
    [[nodiscard]] int TotalCopies() const;
    /// The pets held, starters aside.
    [[nodiscard]] int RegisteredCount() const;
    /// Whether no draw could raise a level any more.
    [[nodiscard]] bool AllMaxed() const;

    /// A starter is owned, at level 1, even without a copy.
    [[nodiscard]] bool Owns(std::string_view id) const;
    [[nodiscard]] int CopiesOf(std::string_view id) const;
    [[nodiscard]] int LevelOf(std::string_view id) const;
    [[nodiscard]] bool IsMaxed(std::string_view id) const;
    [[nodiscard]] double EffectOf(std::string_view id) const;

    /// Adds a positive number of copies and returns how many are held now; saturates.
    int Add(const PetInfo& pet, int count = 1);

private:
    std::vector<PetInfo> _pets;
    IdMap<int> _copies;
    double _effectPerLevel;
    int _maxLevel;
};

} // namespace Noruk::Core
