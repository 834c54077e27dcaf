#pragma once

#include "app/play/SaveWriter.h"

namespace Noruk::Game {

/// The commands that leave something to chance and reveal it. While one reveal plays the next is silently refused.
class Rewards {
public:
    Rewards(GameSession& session, Presenter& presenter, SaveWriter& saves)
        : _session(session), _presenter(presenter), _saves(saves) {}

    void OpenBoxes(int count);
    void RollPet();
    void RollPetTicket();
    void Fuse(const Core::JobInfo& job, Core::WeaponGrade grade);
    void EnhanceWeapon(const Core::WeaponInfo& weapon);

private:
    void RevealPet(const PetRollResult& result);
    void AnnounceWeapon(const Core::WeaponInfo& weapon);
    void NoticeEnhance(const Core::EnhanceResult& result);

    GameSession& _session;
    Presenter& _presenter;
    SaveWriter& _saves;
};

} // namespace Noruk::Game
