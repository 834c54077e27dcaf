#include "panel/reveal/ChestCard.h"

#include "panel/kit/WeaponLook.h"
#include "panel/reveal/BoxPrize.h"
#include "stage/kit/PropSheets.h"
#include "stage/kit/Timeline.h"
#include "stage/overlays/CardTextColumn.h"

#include <cmath>

namespace Noruk::Game {
namespace {

using Engine::Color;
using Engine::Sprite;
using Engine::Vec2;
using Timeline::During;
using Timeline::Ramp;
using Timeline::Settle;

constexpr float EnterSeconds = 0.18F;
constexpr float IntroOpenSeconds = 0.2F;
constexpr float SealSeconds = 0.25F;
constexpr float ImpactSeconds = 0.1F;
constexpr float SlideSeconds = 0.32F;
constexpr float FadeSeconds = 0.24F;
constexpr float SparkSeconds = 0.6F;

constexpr float EffectZoom = 2;
constexpr float TitleSize = 16;
constexpr float TextSize = 12;
constexpr float TextSlide = 8;
constexpr float TextRightPadding = 8;

/// Three swings that grow with the charge, then a held breath.
float Wobble(float charge) {
    return charge < 0.82F ? charge * std::sin(6 * std::numbers::pi_v<float> * charge) : 0;
}

/// The opening kicks the chest up, and it comes down a pixel at a time.
float Bump(float sinceOpen) {
    const std::array steps{0.06F, 0.14F, 0.24F};
    return static_cast<float>(std::ranges::count_if(steps, [sinceOpen](float until) { return sinceOpen < until; }));
}

} // namespace

ChestCard::ChestCard(Engine::Node& parent, SheetLibrary& sheets)
    : _art(sheets),
      _sealFrames(sheets.GetSheet(PropSheets::Seal)),
      _releaseFrames(sheets.GetSheet(PropSheets::Release)),
      _root(UiFactory::CreateLayer("RewardCard", parent)),
      _shadow(UiFactory::CreateImage("Shadow", _root, UiFactory::Ink.WithAlpha(0.12F))),
      _face("Face", _root, UiFactory::PaperLine),
      _rail(UiFactory::CreateImage("GradeRail", _root, UiFactory::InkDim)),
      _burst(Draw::CreateHidden("Burst", _root)),
      _aura(Draw::CreateHidden("SealAura", _root)),
      _ground(Draw::CreateHidden("ChestShadow", _root)),
      _brackets(_root, 6),
      _chest(Draw::CreateHidden("Chest", _root)),
      _seal(Draw::CreateHidden("SealLight", _root)),
      _sparks(Draw::CreatePool<20>("Spark", _root)),
      _flash(Draw::CreateHidden("Impact", _root)),
      _eyebrow(Draw::CreateLine("Grade", _root, TextSize, 0, Engine::Align::Left)),
      _title(Draw::CreateLine("Title", _root, TitleSize, TextSize, Engine::Align::Left)),
      _subtitle(Draw::CreateLine("Subtitle", _root, TextSize, 0, Engine::Align::Left)),
      _hint(Draw::CreateLine("Hint", _root, TextSize, 0, Engine::Align::Center)) {
    _shadow.SetPosition({2, -2});
    _subtitle.SetWrap(true);
    _hint.SetText(L::T("개봉 중"));
}

float ChestCard::Seconds() const {
    const float hold = 0.6F + 0.05F * static_cast<float>(_rank);
    return _openAt + SlideSeconds + hold + FadeSeconds;
}

void ChestCard::Place(const Engine::Rect& rect) {
    _size = rect.Size();
    _artWidth = std::clamp(std::floor(0.34F * rect.Width), 80.0F, 88.0F);
    UiFactory::Place(_root, rect);
    UiFactory::Place(_rail, 0, 0, 3, rect.Height);
}

void ChestCard::BeginResult(const BoxResult& result, std::string_view gradeName) {
    SetGrade(result.Weapon->Grade);
    _openAt = 0.28F + 0.025F * static_cast<float>(_rank);
    _eyebrow.SetText(std::string(gradeName) + L::T("  /  획득"));
    _title.SetText(result.Weapon->Name);
    _subtitle.SetText(PrizeText(result));
}

void ChestCard::BeginIntro() {
    SetGrade(Core::WeaponGrade::Common);
    _openAt = IntroOpenSeconds;
    for (Engine::Label* label : {&_eyebrow, &_title, &_subtitle}) {
        label->SetText("");
    }
}

void ChestCard::SetGrade(Core::WeaponGrade grade) {
    _rank = GradeRank(grade);
    _color = GradeInk(grade);
    _face.Root.SetColor(Color::Mix(UiFactory::PaperLine, _color, 0.35F));
    _rail.SetColor(_color);
}

void ChestCard::Show(float age) {
    const float sinceOpen = age - _openAt;
    const float slide = Settle(sinceOpen, ImpactSeconds, SlideSeconds);
    const Moment moment{.SinceOpen = sinceOpen,
                        .Charge = Ramp(age, EnterSeconds, _openAt - EnterSeconds),
                        .Center = {std::lerp(_size.X / 2, _artWidth / 2 + 2, slide), _size.Y / 2 + 4}};
    ShowChest(moment);
    ShowLight(moment);
    ShowBrackets(moment);
    ShowSparks(moment);
    ShowTexts(sinceOpen);
}

void ChestCard::ShowChest(const Moment& moment) {
    if (moment.IsOpen()) {
        Draw::ShowCentered(_chest, _art.Open, moment.Center + Vec2{0, Bump(moment.SinceOpen)});
    } else {
        const float wobble = Wobble(moment.Charge);
        const Vec2 offset{std::nearbyint(wobble * (1 + 0.5F * static_cast<float>(_rank))),
                          std::nearbyint(2 * std::abs(wobble))};
        const bool strains = moment.Charge > 0.28F && wobble > 0.15F;
        Draw::ShowCentered(_chest, strains ? _art.Strained : _art.Closed, moment.Center + offset);
    }
    Draw::Show(_ground, {moment.Center.X - 17, moment.Center.Y - 23, 34, 2}, _color.WithAlpha(0.15F));
}

void ChestCard::ShowLight(const Moment& moment) {
    const float t = moment.SinceOpen;
    const Vec2 center = moment.Center;

    const bool leaks = !moment.IsOpen() && moment.Charge > 0.15F;
    Draw::Show(_seal, {center.X - 12, center.Y - 1, 24, std::floor(2 * moment.Charge) + 1},
               Color::Mix(_color, Engine::Colors::White, 0.5F).WithAlpha(leaks ? 0.85F * moment.Charge : 0));

    const float closing = Ramp(t, -SealSeconds, SealSeconds);
    const Sprite aura = During(t, -SealSeconds, SealSeconds) ? Timeline::AtProgress(_sealFrames, closing) : Sprite{};
    Draw::ShowCentered(_aura, aura, center, EffectZoom, _color.WithAlpha(0.35F + 0.5F * closing));

    const bool bursts = During(t, 0, PropSheets::ReleaseSeconds);
    const Sprite burst = bursts ? Timeline::AtProgress(_releaseFrames, t / PropSheets::ReleaseSeconds) : Sprite{};
    Draw::ShowCentered(_burst, burst, center, EffectZoom, _color.WithAlpha(0.95F * (1 - Ramp(t, 0.12F, 0.28F))));

    const float flash = moment.IsOpen() ? 1 - Ramp(t, 0, ImpactSeconds) : 0;
    Draw::Show(_flash, {1, 1, _size.X - 2, _size.Y - 2},
               Color::Mix(UiFactory::Paper, _color, 0.16F).WithAlpha(0.6F * flash));
}

void ChestCard::ShowBrackets(const Moment& moment) {
    const float apart = Ramp(moment.SinceOpen, 0, 0.3F);
    const float reach = moment.IsOpen() ? 30 + 12 * Easing::EaseOut(apart) : 34 - 4 * moment.Charge;
    const float alpha = moment.IsOpen() ? 0.5F * (1 - apart) : 0.18F + 0.3F * moment.Charge;
    _brackets.Show({moment.Center.X - reach, moment.Center.Y - reach, 2 * reach, 2 * reach + 1},
                   _color.WithAlpha(alpha));
}

void ChestCard::ShowSparks(const Moment& moment) {
    const int thrown = 8 + 4 * _rank;
    for (int i = 0; i < static_cast<int>(_sparks.size()); ++i) {
        const float age = moment.SinceOpen - 0.025F * static_cast<float>(i % 3);
        const float flown = Ramp(age, 0, SparkSeconds);
        const float distance = 20 + static_cast<float>(18 + 4 * (i % 4)) * Easing::EaseOut(flown);
        const Vec2 at = Draw::OnRing(moment.Center, Draw::ScatterAngle(i), distance, 0.65F);
        const Vec2 inside{std::clamp(at.X, 5.0F, _size.X - 7), std::clamp(at.Y - 8 * flown * flown, 5.0F, _size.Y - 7)};
        const float alpha = i < thrown && age >= 0 ? 0.85F * (1 - flown) : 0;
        Draw::ShowSpark(*_sparks[i], inside, i % 3 == 0 ? 2 : 1, _color.WithAlpha(alpha));
    }
}

void ChestCard::ShowTexts(float sinceOpen) {
    Draw::Show(_hint, {0, 7, _size.X, 16}, UiFactory::InkDim.WithAlpha(1 - Ramp(sinceOpen, 0, ImpactSeconds)));

    const float arrived = Settle(sinceOpen, 0.2F, 0.18F);
    const float x = _artWidth + TextSlide * (1 - arrived);
    CardTextColumn column{.X = x, .Width = _size.X - x - TextRightPadding, .Alpha = arrived};
    column.Show(_eyebrow, _size.Y - 29, 16, _color);
    column.Show(_title, _size.Y - 53, 23, UiFactory::Ink);
    column.Alpha = Settle(sinceOpen, 0.3F, 0.2F);
    column.Show(_subtitle, 7, 34, UiFactory::InkDim);
}

} // namespace Noruk::Game
