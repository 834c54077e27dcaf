#include "stage/overlays/BattlePetHatchView.h"

#include "core/L.h"
#include "stage/kit/PropSheets.h"
#include "stage/overlays/CardTextColumn.h"
#include "ui/PanelUi.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {
namespace {

using Engine::Align;
using Engine::Sprite;
using Timeline::During;

constexpr VeiledCard::Style CardStyle{.Height = 104, .FadeInSeconds = 0.12F, .FadeOutSeconds = 0.22F};

constexpr float WobbleAt = 0.45F;
constexpr float HurryAt = 0.5F;
constexpr float RevealAt = 0.85F;
constexpr float ShellSeconds = 0.48F;
constexpr float HopSeconds = 0.35F;
constexpr float PetFps = 8;

constexpr float FloorY = 18;
constexpr float EggSize = 64;
constexpr Engine::Vec2 ShellFlight{24, 16};
constexpr Engine::Vec2 PetSize{96, 96};
constexpr float ShadowWidth = 44;

} // namespace

BattlePetHatchView::BattlePetHatchView(Engine::Node& parent, SheetLibrary& sheets)
    : _sheets(sheets),
      _eggFrames(sheets.GetSheet(PropSheets::Egg)),
      _burstFrames(sheets.GetSheet(PropSheets::Release)),
      _card("BattlePetHatch", parent, CardStyle),
      _shadow(Draw::CreateHidden("Shadow", _card.Face())),
      _egg(Draw::CreateHidden("Egg", _card.Face())),
      _shells{&UiFactory::CreateRawImage("Shell0", _card.Face(), _eggFrames[0].GetTexture()),
              &UiFactory::CreateRawImage("Shell1", _card.Face(), _eggFrames[0].GetTexture())},
      _burst(Draw::CreateHidden("Burst", _card.Face())),
      _pet(Draw::CreateHidden("Pet", _card.Face())),
      _hint(Draw::CreateLine("Hint", _card.Face(), 12, 0, Align::Center)),
      _kind(Draw::CreateLine("Kind", _card.Face(), 11, 0, Align::Left)),
      _name(Draw::CreateLine("Name", _card.Face(), 17, 12, Align::Left)),
      _level(Draw::CreateLine("Level", _card.Face(), 12, 0, Align::Left)),
      _codex(Draw::CreateLine("Codex", _card.Face(), 11, 0, Align::Left)),
      _deployed(Draw::CreateLine("Deployed", _card.Face(), 11, 0, Align::Left)) {
    const Engine::Rect egg = _eggFrames[0].Window();
    const float half = egg.Height / 2;
    _shells[0]->SetWindow({egg.X, egg.Y, egg.Width, half});
    _shells[1]->SetWindow({egg.X, egg.Y + half, egg.Width, half});
}

void BattlePetHatchView::Play(const Hatch& hatch, double now) {
    const Sheet frames = _sheets.GetSheet(hatch.Result.Pet->Sheet());
    if (frames.IsEmpty() || _eggFrames.IsEmpty()) {
        return;
    }
    _petFrames = frames;
    Write(hatch);
    _card.Play(now, Duration);
}

void BattlePetHatchView::Tick(double now, Engine::Vec2 area) {
    const auto age = _card.Tick(now, area);
    if (!age) {
        return;
    }
    const float sinceBreak = *age - RevealAt;
    const float x = _card.RewardX(Timeline::Settle(sinceBreak, 0.18F, 0.32F));
    UpdateEgg(*age, x);
    UpdateShells(sinceBreak, x);
    UpdatePet(sinceBreak, x);
    UpdateTexts(sinceBreak);
}

void BattlePetHatchView::Write(const Hatch& hatch) {
    const int level = hatch.Result.Level;
    _hint.SetText(L::T("부화 중"));
    _name.SetText(hatch.Result.Pet->Name);
    _deployed.SetText(hatch.Deployed ? L::T("출전 중") : L::T("도감에서 출전 가능"));
    if (hatch.Result.IsNew()) {
        _kind.SetText(L::T("새 전투펫!"));
        _level.SetText("Lv." + std::to_string(level) + L::T("  새 종"));
        _codex.SetText(L::T("도감 ") + Base::Format("{0}/{1}", hatch.Count, hatch.Total));
    } else {
        _kind.SetText(L::T("전투펫 성장!"));
        _level.SetText(Base::Format("Lv.{0} → Lv.{1}", level - 1, level));
        _codex.SetText(L::T("성장 완료"));
    }
}

void BattlePetHatchView::UpdateEgg(float t, float x) {
    const bool whole = t < RevealAt;
    const float wobble = t < WobbleAt ? 0 : std::nearbyint(2 * std::sin(65 * t));
    Draw::Show(_egg, whole ? Timeline::Loop(_eggFrames, t, t < HurryAt ? 10 : 24) : Sprite{},
               {x - EggSize / 2 + wobble, FloorY, EggSize, EggSize});
    Draw::Show(_hint, _card.HintRect(3), PanelUi::Text.WithAlpha(whole ? 1 : 0));
}

void BattlePetHatchView::UpdateShells(float t, float x) {
    const float flown = t / ShellSeconds;
    const Engine::Color tint = Engine::Colors::White.WithAlpha(t >= 0 ? 1 - flown : 0);
    for (const bool upper : {false, true}) {
        const Engine::Vec2 offset = ShellFlight * (upper ? flown : -flown);
        const float left = std::max(2.0F, std::min(x - EggSize / 2 + offset.X, _card.Width() - EggSize - 2));
        const float bottom = FloorY + (upper ? EggSize / 2 : 0) + offset.Y;
        Draw::Show(*_shells[upper ? 1 : 0], {left, bottom, EggSize, EggSize / 2}, tint);
    }

    const bool bursts = During(t, 0, PropSheets::ReleaseSeconds);
    Draw::Show(_burst, bursts ? Timeline::Once(_burstFrames, t, PropSheets::ReleaseFps) : Sprite{},
               Draw::Around({x, 54}, PetSize), PanelUi::Success);
}

void BattlePetHatchView::UpdatePet(float t, float x) {
    const bool hatched = t >= 0;
    const float hop = std::nearbyint(Easing::Arc(t / HopSeconds));
    Draw::Show(_pet, hatched ? Timeline::Loop(_petFrames, t, PetFps) : Sprite{}, Draw::Around({x, 55 + hop}, PetSize));
    Draw::Show(_shadow, {x - ShadowWidth / 2, FloorY, ShadowWidth, 2}, UiFactory::PaperLine.WithAlpha(hatched ? 1 : 0));
}

void BattlePetHatchView::UpdateTexts(float t) {
    const CardTextColumn column{.X = 100, .Width = _card.Width() - 108, .Alpha = Timeline::Settle(t, 0.4F, 0.18F)};
    column.Show(_kind, 81, 16, PanelUi::Success);
    column.Show(_name, 57, 24, PanelUi::Text);
    column.Show(_level, 39, 18, PanelUi::Text);
    column.Show(_codex, 23, 16, PanelUi::Muted);
    column.Show(_deployed, 6, 17, PanelUi::Success);
}

} // namespace Noruk::Game
