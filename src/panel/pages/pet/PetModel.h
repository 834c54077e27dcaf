#pragma once

#include "core/BattlePetBook.h"
#include "core/PetBook.h"
#include "core/PetGacha.h"
#include "session/PetDef.h"

#include <cstdint>
#include <span>

namespace Noruk::Game {

/// All that the Pet page reads. A pointer is null until it is bound.
struct PetModel {
    std::span<const PetDef> Pets;
    const Core::PetBook* Book = nullptr;
    const Core::PetGacha* Gacha = nullptr; ///< Bound with the book.
    double CodexShare = 0;                 ///< How much of its effect a pet gives while it stays at home.
    double TicketEggChance = 0.5;
    const Core::BattlePetBook* BattlePets = nullptr;
    double EggDropChance = 0;

    int CompanionIndex = -1;
    int DeployedIndex = -1;
    int BattlePetVersion = -1;
    int Tickets = 0;
    std::int64_t Gold = -1;

    /// Null for none.
    [[nodiscard]] const PetDef* Companion() const {
        return CompanionIndex >= 0 && CompanionIndex < std::ssize(Pets) ? &Pets[CompanionIndex] : nullptr;
    }
    /// Null for none.
    [[nodiscard]] const Core::BattlePetInfo* Deployed() const {
        const bool known = BattlePets && DeployedIndex >= 0 && DeployedIndex < std::ssize(BattlePets->All());
        return known ? &BattlePets->All()[DeployedIndex] : nullptr;
    }
    /// Without a book, every pet is.
    [[nodiscard]] bool OwnsPet(const PetDef& pet) const { return !Book || Book->Owns(pet.Id); }
};

} // namespace Noruk::Game
