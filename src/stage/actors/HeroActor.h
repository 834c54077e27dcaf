#pragma once

#include "stage/actors/Stature.h"
#include "stage/actors/WeaponSkinLayer.h"
#include "stage/defs/SkillVisual.h"
#include "stage/scene/SceneFrame.h"
#include "ui/HeroDef.h"

#include <string_view>

namespace Noruk::Game {

/// The hero. A skill's motion goes before a swing, a swing before walking, and walking before standing.
class HeroActor {
public:
    HeroActor(Engine::Node& layer, SheetLibrary& sheets);

    void SetHero(const HeroDef& hero);
    void SetSkin(const WeaponSkin* skin);

    /// A swing is never cut short: however many are asked for meanwhile, one more follows it.
    void Swing(double now);
    /// The visual must outlive the motion.
    void Cast(const SkillVisual& visual, double now);
    void Tick(const SceneFrame& frame, float offsetX);

    [[nodiscard]] const HeroDef& Def() const { return _def; }
    /// The skin, when there is one and it was drawn for this hero.
    [[nodiscard]] const WeaponSkin* ActiveSkin() const;
    [[nodiscard]] Stature SwingStature() const { return _attack.GetStature(); }
    /// Of the last skill cast.
    [[nodiscard]] Stature CastStature() const { return _motion.GetStature(); }
    [[nodiscard]] bool IsBusy(double now) const { return IsSwinging(now) || IsCasting(now); }

private:
    struct Strip {
        Sheet Frames;
        int FootMargin = 0;
        std::string_view SkinKind; ///< empty when the frames show the hero's own weapon

        [[nodiscard]] Stature GetStature() const { return {Frames[0].Width(), FootMargin}; }
    };

    struct Pose {
        const Strip& From;
        int Frame;
    };

    void LoadStrips();
    [[nodiscard]] Strip LoadMotion(const SkillVisual& visual);
    [[nodiscard]] Pose PoseAt(const SceneFrame& frame) const;
    [[nodiscard]] bool IsSwinging(double now) const;
    [[nodiscard]] bool IsCasting(double now) const;

    SheetLibrary& _sheets;
    WeaponSkinLayer _skinLayer;
    Engine::Image& _image;

    HeroDef _def;
    Strip _idle;
    Strip _walk;
    Strip _attack;
    Strip _motion;

    double _swingStart = Timeline::Never;
    bool _swingQueued = false;
    const SkillVisual* _cast = nullptr;
    double _castStart = Timeline::Never;
};

} // namespace Noruk::Game
