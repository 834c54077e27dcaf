#include "stage/actors/PetActors.h"

#include "stage/kit/Draw.h"

namespace Noruk::Game {
namespace {

constexpr float CompanionX = StageLayout::HeroX - 40;
constexpr float CompanionXBehindBattlePet = StageLayout::HeroX - 54;
constexpr float BattlePetX = StageLayout::HeroX - 18;
constexpr float LoopFps = 8;
constexpr float BobPixels = 2;

constexpr float StrikeFps = 10;
constexpr float LungePixels = 28;
constexpr float HopPixels = 10;
/// The leap takes two thirds of the strike.
constexpr float LeapSpeed = 1.5F;

} // namespace

PetActors::PetActors(Engine::Node& layer, SheetLibrary& sheets)
    : _sheets(sheets), _companion{Draw::CreateHidden("Pet", layer)}, _fighter{Draw::CreateHidden("BattlePet", layer)} {
    // They are drawn facing left, as monsters are.
    Draw::SetMirrored(_companion.Image, true);
    Draw::SetMirrored(_fighter.Image, true);
}

void PetActors::SetCompanion(const PetDef& pet) {
    _companion.Frames = _sheets.GetSheet(pet.Sheet());
    _companion.FootMargin = pet.FootMargin;
}

void PetActors::SetBattlePet(const Core::BattlePetInfo* pet) {
    if (pet == _battlePet) {
        return;
    }
    _battlePet = pet;
    _fighter.Frames = pet != nullptr ? _sheets.GetSheet(pet->Sheet()) : Sheet{};
    _fighter.FootMargin = pet != nullptr ? pet->FootMargin : 0;
    _strikeFrames = pet != nullptr ? _sheets.GetSheet(pet->AttackSheet()) : Sheet{};
    _strikeStart = Timeline::Never;
}

void PetActors::Strike(double now) {
    _strikeStart = now;
}

void PetActors::Tick(const SceneFrame& frame) {
    // On the road they bob in turn.
    const bool evenStep = Base::RoundDown(frame.WalkPhase) % 2 == 0;
    _companion.Show(Timeline::Loop(_companion.Frames, frame.Now, LoopFps),
                    HasBattlePet() ? CompanionXBehindBattlePet : CompanionX, frame.Walking && evenStep ? BobPixels : 0);
    UpdateBattlePet(frame.Now, frame.Walking && !evenStep ? BobPixels : 0);
}

bool PetActors::IsStriking(double now) const {
    return Timeline::During(Timeline::Age(now, _strikeStart), 0, StrikeSeconds());
}

float PetActors::StrikeSeconds() const {
    return static_cast<float>(_strikeFrames.Count()) / StrikeFps;
}

void PetActors::UpdateBattlePet(double now, float bob) {
    if (!HasBattlePet() || !IsStriking(now)) {
        _fighter.Show(Timeline::Loop(_fighter.Frames, now, LoopFps), BattlePetX, bob);
        return;
    }
    const float progress = Timeline::Age(now, _strikeStart) / StrikeSeconds();
    const float leap = Easing::Clamp01(progress * LeapSpeed);
    _fighter.Show(Timeline::AtProgress(_strikeFrames, progress), BattlePetX + LungePixels * leap,
                  bob + HopPixels * Easing::Arc(leap));
}

void PetActors::Follower::Show(const Engine::Sprite& sprite, float x, float lift) const {
    Draw::Show(Image, sprite, Draw::Standing(sprite, {x, StageLayout::GroundY + lift}, FootMargin));
}

} // namespace Noruk::Game
