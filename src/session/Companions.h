#pragma once

#include "core/AdventureBalance.h"
#include "core/PetGacha.h"
#include "session/PetDef.h"
#include "session/PetRollResult.h"
#include "session/TableLoader.h"
#include "session/WidgetSaveData.h"

namespace Noruk::Game {

/// The session's companion pets: which are owned, their draw, and the one that walks with the hero.
class Companions {
public:
    static constexpr std::string_view DefaultPetId = "Cat";

    /// `pets` must not be empty.
    Companions(const Core::AdventureBalance& balance, const TableLoader& loadTable, std::vector<PetDef> pets,
               const WidgetSaveData& save);
    Companions(const Companions&) = delete;
    Companions& operator=(const Companions&) = delete;

    [[nodiscard]] const std::vector<PetDef>& Pets() const { return _pets; }
    [[nodiscard]] const Core::PetBook& Book() const { return _book; }
    [[nodiscard]] const Core::PetGacha& Gacha() const { return _gacha; }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] const PetDef& Current() const { return _pets[static_cast<std::size_t>(_index)]; }

    /// False for the current companion and for a pet that is not owned.
    bool Change(int index);
    /// Adds copies; true when they are the first of a pet that outranks the companion, and so took its place.
    bool Receive(const Core::PetInfo& pet, int count);
    /// Receives one drawn pet and tells what it changed.
    PetRollResult RegisterRolledPet(const Core::PetInfo& pet);

    void Capture(WidgetSaveData& save) const;

private:
    [[nodiscard]] std::optional<int> IndexOfPet(std::string_view id) const;

    std::vector<PetDef> _pets;
    Core::PetBook _book;
    Core::PetGacha _gacha;
    int _index = 0;
};

} // namespace Noruk::Game
