#include "stage/overlays/PetRevealView.h"

#include "core/L.h"
#include "session/PetDef.h"
#include "stage/kit/PropSheets.h"
#include "ui/PanelUi.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {
namespace {

using Engine::Color;
using Engine::Sprite;
using Timeline::During;
using Timeline::Ramp;
using Timeline::Settle;

constexpr VeiledCard::Style CardStyle{.Height = 102, .FadeInSeconds = 0.18F, .FadeOutSeconds = 0.28F, .RisePixels = 5};

constexpr float Zoom = 2;
constexpr float SealY = 54;
constexpr float PetY = 53;
constexpr float PetFps = 8;
constexpr float DropSeconds = 0.2F;
constexpr float FlashSeconds = 0.1F;

struct MoteRing {
    float Turn = 0;
    float Radius = 0;
    float Alpha = 0;
};

/// The motes spiral in on the seal, fly out at the reveal, and once more when the level pops.
MoteRing MotesAt(const PetRevealScript& script, const PetRevealScript::Moment& moment) {
    if (!moment.IsRevealed()) {
        return {0.6F * moment.Age, 43 - 34 * moment.Summon, Ramp(moment.Age, 0, 0.2F)};
    }
    if (moment.Pop > 0) {
        return {0, 18 + (1 - moment.Pop) * (script.ReachesCap ? 30.0F : 18.0F), moment.Pop};
    }
    return {0, 16 + 28 * Settle(moment.SinceReveal, 0, 0.55F), 1 - Ramp(moment.SinceReveal, 0, 0.65F)};
}

/// The pet drops in, bounces once, and jumps for joy at a new level.
float PetLift(const PetRevealScript& script, const PetRevealScript::Moment& moment) {
    const float drop = 18 * (1 - Settle(moment.SinceReveal, 0, DropSeconds));
    const float bounce = 4 * Easing::Arc(Ramp(moment.SinceReveal, DropSeconds, 0.22F));
    const float joy = (script.ReachesCap ? 7.0F : 4.0F) * Easing::Arc(Ramp(moment.SincePop(), 0, 0.35F));
    return std::nearbyint(drop + bounce + (script.LevelsUp ? joy : 0));
}

} // namespace

PetRevealView::PetRevealView(Engine::Node& parent, SheetLibrary& sheets)
    : _sheets(sheets),
      _sealFrames(sheets.GetSheet(PropSheets::Seal)),
      _burstFrames(sheets.GetSheet(PropSheets::Release)),
      _card("PetReveal", parent, CardStyle),
      _spotlight(Draw::CreateHidden("Spotlight", _card.Face())),
      _seal(Draw::CreateHidden("Summon", _card.Face())),
      _shadow(Draw::CreateHidden("Shadow", _card.Face())),
      _burst(Draw::CreateHidden("Release", _card.Face())),
      _pet(Draw::CreateHidden("Pet", _card.Face())),
      _motes(Draw::CreatePool<12>("Mote", _card.Face())),
      _flash(Draw::CreateHidden("Flash", _card.Face())),
      _hint(Draw::CreateLine("Hint", _card.Face(), 12, 0, Engine::Align::Center)),
      _texts(_card.Face()) {}

void PetRevealView::Play(const PetRollResult& result, double now) {
    const Sheet frames = _sheets.GetSheet(PetDef{.Id = result.Pet->Id}.Sheet());
    if (frames.IsEmpty()) {
        return;
    }
    _petFrames = frames;
    _script = PetRevealScript::For(result);
    _hint.SetText(L::T("펫 뽑기"));
    _texts.Write(result);
    _card.Play(now, _script.Seconds);
}

void PetRevealView::Tick(double now, Engine::Vec2 area) {
    const auto age = _card.Tick(now, area);
    if (!age) {
        return;
    }
    const Moment moment = _script.At(*age);
    const float x = _card.RewardX(Settle(moment.SinceReveal, 0.23F, 0.38F));
    const Color edge = Color::Mix(PanelUi::Border, _script.RevealColor, 0.35F);
    _card.SetEdgeColor(Color::Mix(edge, _script.LevelColor, moment.Pop));

    UpdateSummoning(moment, x);
    UpdateBurst(moment, x);
    UpdatePet(moment, x);
    UpdateMotes(moment, x);
    _texts.Tick(_script, moment, _card.Width());
}

void PetRevealView::UpdateSummoning(const Moment& moment, float x) {
    const bool charging = !moment.IsRevealed();
    Draw::Show(_spotlight, {x - 40, 11, 80, 80}, UiFactory::Paper.WithAlpha(charging ? 0.08F * moment.Summon : 1));
    Draw::ShowCentered(_seal, charging ? Timeline::AtProgress(_sealFrames, moment.Summon) : Sprite{}, {x, SealY}, Zoom,
                       _script.RevealColor.WithAlpha(0.3F + 0.7F * moment.Summon));
    Draw::Show(_hint, _card.HintRect(5), PanelUi::Muted.WithAlpha(charging ? Ramp(moment.Age, 0, 0.25F) : 0));
}

void PetRevealView::UpdateBurst(const Moment& moment, float x) {
    const bool encore = _script.ReachesCap && moment.SincePop() >= 0;
    const float t = encore ? moment.SincePop() : moment.SinceReveal;
    const bool bursts = During(t, 0, PropSheets::ReleaseSeconds);
    Draw::ShowCentered(_burst, bursts ? Timeline::Once(_burstFrames, t, PropSheets::ReleaseFps) : Sprite{}, {x, SealY},
                       Zoom, encore ? _script.LevelColor : _script.RevealColor);

    const float flash = moment.IsRevealed() ? Timeline::FadeOut(moment.SinceReveal, FlashSeconds, FlashSeconds) : 0;
    Draw::Show(_flash, {1, 1, _card.Width() - 2, CardStyle.Height - 2}, _script.RevealColor.WithAlpha(0.3F * flash));
}

void PetRevealView::UpdatePet(const Moment& moment, float x) {
    const Sprite sprite = Timeline::Loop(_petFrames, std::max(0.0F, moment.SinceReveal - DropSeconds), PetFps);
    Draw::ShowCentered(_pet, moment.IsRevealed() ? sprite : Sprite{}, {x, PetY + PetLift(_script, moment)}, Zoom);
    Draw::Show(_shadow, {x - 15, 29, 30, 2}, UiFactory::PaperLine.WithAlpha(moment.IsRevealed() ? 1 : 0));
}

void PetRevealView::UpdateMotes(const Moment& moment, float x) {
    const MoteRing ring = MotesAt(_script, moment);
    const Color color = (moment.Pop > 0 ? _script.LevelColor : _script.RevealColor).WithAlpha(0.8F * ring.Alpha);
    const int count = static_cast<int>(_motes.size());
    for (int i = 0; i < count; ++i) {
        Engine::Vec2 at = Draw::OnRing({x, PetY}, Draw::RingAngle(i, count) + ring.Turn, ring.Radius, 0.68F);
        at.X = std::max(4.0F, std::min(at.X, _card.Width() - 6));
        Draw::ShowSpark(*_motes[i], at, i % 3 == 0 ? 2 : 1, color);
    }
}

} // namespace Noruk::Game
