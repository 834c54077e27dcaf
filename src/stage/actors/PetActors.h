#pragma once

#include "core/BattlePetInfo.h"
#include "engine/canvas/Image.h"
#include "session/PetDef.h"
#include "stage/kit/Timeline.h"
#include "stage/scene/SceneFrame.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

/// The two that follow the hero: the companion, and the battle pet, which pounces to strike.
class PetActors {
public:
    PetActors(Engine::Node& layer, SheetLibrary& sheets);

    void SetCompanion(const PetDef& pet);
    /// Null for none.
    void SetBattlePet(const Core::BattlePetInfo* pet);

    /// Starts the battle pet's strike now, even over one that is under way.
    void Strike(double now);
    void Tick(const SceneFrame& frame);

    [[nodiscard]] bool HasBattlePet() const { return !_fighter.Frames.IsEmpty(); }
    [[nodiscard]] int BattlePetFootMargin() const { return _fighter.FootMargin; }
    [[nodiscard]] bool IsStriking(double now) const;

private:
    struct Follower {
        Engine::Image& Image;
        Sheet Frames;
        int FootMargin = 0;

        void Show(const Engine::Sprite& sprite, float x, float lift) const;
    };

    [[nodiscard]] float StrikeSeconds() const;
    void UpdateBattlePet(double now, float bob);

    SheetLibrary& _sheets;
    Follower _companion;
    Follower _fighter;
    const Core::BattlePetInfo* _battlePet = nullptr;
    Sheet _strikeFrames;
    double _strikeStart = Timeline::Never;
};

} // namespace Noruk::Game
