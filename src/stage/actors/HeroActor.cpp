#include "stage/actors/HeroActor.h"

#include "stage/kit/Draw.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

constexpr float IdleFps = 6;

} // namespace

HeroActor::HeroActor(Engine::Node& layer, SheetLibrary& sheets)
    : _sheets(sheets), _skinLayer(layer, sheets), _image(Draw::CreateHidden("Hero", layer)) {}

void HeroActor::SetHero(const HeroDef& hero) {
    _def = hero;
    _cast = nullptr;
    LoadStrips();
}

void HeroActor::SetSkin(const WeaponSkin* skin) {
    _skinLayer.SetSkin(skin);
    if (!_def.Id.empty()) {
        LoadStrips();
    }
}

void HeroActor::Swing(double now) {
    if (IsCasting(now)) {
        return;
    }
    if (IsSwinging(now)) {
        _swingQueued = true;
    } else {
        _swingStart = now;
    }
}

void HeroActor::Cast(const SkillVisual& visual, double now) {
    _motion = LoadMotion(visual);
    _cast = _motion.Frames.IsEmpty() ? nullptr : &visual;
    _castStart = now;
    _swingQueued = false;
}

void HeroActor::Tick(const SceneFrame& frame, float offsetX) {
    if (_idle.Frames.IsEmpty()) {
        Draw::Hide(_image);
        _skinLayer.Hide();
        return;
    }
    if (_swingQueued && !IsSwinging(frame.Now)) {
        _swingStart = frame.Now;
        _swingQueued = false;
    }

    const Pose pose = PoseAt(frame);
    const int index = std::clamp(pose.Frame, 0, pose.From.Frames.Count() - 1);
    const Engine::Sprite sprite = pose.From.Frames[index];
    const Engine::Rect rect =
        Draw::Standing(sprite, {StageLayout::HeroX + offsetX, StageLayout::GroundY}, pose.From.FootMargin);
    Draw::Show(_image, sprite, rect);

    if (ActiveSkin() && !pose.From.SkinKind.empty()) {
        _skinLayer.Show(pose.From.SkinKind, index, rect.Center(), frame.Now);
    } else {
        _skinLayer.Hide();
    }
}

const WeaponSkin* HeroActor::ActiveSkin() const {
    const WeaponSkin* skin = _skinLayer.Skin();
    return skin && skin->HeroId == _def.Id ? skin : nullptr;
}

void HeroActor::LoadStrips() {
    const WeaponSkin* skin = ActiveSkin();
    const auto load = [&](std::string_view kind, const std::string& armedSheet, int footMargin) {
        return skin ? Strip{_sheets.GetSheet(skin->BareSheet(kind)), footMargin, kind}
                    : Strip{_sheets.GetSheet(armedSheet), footMargin};
    };
    _idle = load(WeaponSkin::IdleKind, _def.IdleSheet(), _def.IdleFootMargin);
    _walk = load(WeaponSkin::WalkKind, _def.WalkSheet(), _def.WalkFootMargin);
    _attack = load(WeaponSkin::AttackKind, _def.AttackSheet(), _def.AttackFootMargin);
}

HeroActor::Strip HeroActor::LoadMotion(const SkillVisual& visual) {
    const Sheet armed = _sheets.GetSheet(visual.MotionSheet());
    const WeaponSkin* skin = ActiveSkin();
    const auto kind = skin ? skin->MotionKind(visual.MotionId) : std::nullopt;
    if (kind && skin->HasKind(*kind)) {
        const Sheet bare = _sheets.GetSheet(skin->BareSheet(*kind));
        if (bare.Count() == armed.Count()) {
            return {bare, visual.MotionFootMargin, *kind};
        }
    }
    return {armed, visual.MotionFootMargin};
}

HeroActor::Pose HeroActor::PoseAt(const SceneFrame& frame) const {
    if (IsCasting(frame.Now)) {
        return {_motion, _cast->Playback[_cast->SlotAt(Timeline::Age(frame.Now, _castStart))]};
    }
    if (IsSwinging(frame.Now)) {
        return {_attack, Base::SaturatingCast<int>(Timeline::Age(frame.Now, _swingStart) * _def.AttackFps)};
    }
    if (frame.Walking && !_walk.Frames.IsEmpty()) {
        return {_walk, Timeline::LoopIndex(_walk.Frames, frame.WalkPhase, 1)};
    }
    return {_idle, Timeline::LoopIndex(_idle.Frames, frame.Now, IdleFps)};
}

bool HeroActor::IsSwinging(double now) const {
    return !_attack.Frames.IsEmpty() && _def.AttackFps > 0 &&
           Timeline::Age(now, _swingStart) < static_cast<float>(_attack.Frames.Count()) / _def.AttackFps;
}

bool HeroActor::IsCasting(double now) const {
    return _cast && Timeline::Age(now, _castStart) < _cast->MotionSeconds();
}

} // namespace Noruk::Game
