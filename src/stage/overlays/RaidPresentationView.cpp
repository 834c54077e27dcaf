#include "stage/overlays/RaidPresentationView.h"

#include "stage/kit/Draw.h"
#include "stage/scene/StageLayout.h"
#include "ui/RaidBossAppearance.h"

namespace Noruk::Game {
namespace {

using Timeline::FadeOut;
using Timeline::Settle;

constexpr float BannerSeconds = 1.35F;
constexpr float EntrySeconds = 0.7F;
constexpr float EntryPixels = 84;
constexpr float HeroStepSeconds = 0.25F;
constexpr float HeroStepPixels = 10;

constexpr float ResultSeconds = 4.2F;
constexpr float RetreatAt = 0.12F;
constexpr float ExitSeconds = 0.8F;
constexpr float CardAt = 0.35F;
constexpr float BossFps = 8;

constexpr Ribbon::Style BannerStyle{.MaxWidth = 280,
                                    .SideGap = 4,
                                    .Height = 29,
                                    .TextInset = 3,
                                    .Rule = {0, 2},
                                    .Title = {12, 16},
                                    .Detail = {2, 10},
                                    .TitleFontSize = 15,
                                    .DetailColor = UiFactory::Ink};

} // namespace

RaidPresentationView::RaidPresentationView(Engine::Node& parent, MonsterSheets& sheets, const RaidFight& fight)
    : _sheets(sheets),
      _fight(fight),
      _root(UiFactory::CreateLayer("RaidPresentation", parent)),
      _boss(Draw::CreateHidden("RetreatingBoss", _root)),
      _wave(_root),
      _banner(_root, BannerStyle),
      _card(_root) {
    Clear();
}

void RaidPresentationView::PlayStart(double now) {
    Clear();
    Enter(Scene::Start, now);
    _following = true;
    _banner.SetTexts(
        L::T("레이드 시작"),
        Base::Format("{0}  {1} 1/{2}", RaidBossAppearance::Boss().Name, _fight.JobName, _fight.Raid->Jobs().size()),
        UiFactory::Red);
}

void RaidPresentationView::PlayJob(std::string_view job, int index, int count, double now) {
    Enter(Scene::Job, now);
    _banner.SetTexts(std::string(job) + L::T(" 차례!"), Base::Format("{0}/{1}", index + 1, count), RaidJobColor(index));
}

void RaidPresentationView::PlayResult(const Core::Raid& raid, std::span<const Core::JobInfo> jobs, std::int64_t gold,
                                      bool newBest, double now) {
    Clear();
    Enter(Scene::Result, now);
    _lease = _sheets.Idle(RaidBossAppearance::Boss());
    _card.Write(raid, jobs, gold, newBest);
}

void RaidPresentationView::Clear() {
    Enter(Scene::None, Timeline::Never);
    _wave.Stop();
    _following = false;
    _barsEmptied = 0;
}

void RaidPresentationView::Follow(double now) {
    if (!_following) {
        return;
    }
    if (!_fight.IsOn()) {
        Clear();
        return;
    }
    if (_fight.BarsEmptied() > _barsEmptied) {
        PulseRefill(now);
    }
    _barsEmptied = _fight.BarsEmptied();
}

void RaidPresentationView::Tick(double now, Engine::Vec2 area) {
    _wave.Tick(now);
    if (!IsActive()) {
        return;
    }
    const float t = Age(now);
    if (t >= (_scene == Scene::Result ? ResultSeconds : BannerSeconds)) {
        Enter(Scene::None, Timeline::Never);
    } else if (_scene == Scene::Result) {
        UpdateRetreat(t, area.X);
        UpdateCard(t, area);
    } else {
        UpdateBanner(t, area);
    }
}

bool RaidPresentationView::HoldsScene(double now) const {
    return _scene == Scene::Result && Age(now) < ExitSeconds;
}

float RaidPresentationView::EntryOffset(double now) const {
    return _scene == Scene::Start ? EntryPixels * (1 - Settle(Age(now), 0, EntrySeconds)) : 0;
}

float RaidPresentationView::HeroOffset(double now) const {
    return _scene == Scene::Job ? -HeroStepPixels * (1 - Settle(Age(now), 0, HeroStepSeconds)) : 0;
}

void RaidPresentationView::Enter(Scene scene, double start) {
    _scene = scene;
    _start = start;
    _lease = {};
    Draw::Hide(_boss);
    _banner.Root().SetActive(false);
    _card.Hide();
}

void RaidPresentationView::UpdateBanner(float t, Engine::Vec2 area) {
    _banner.Root().SetActive(true);
    _banner.Root().SetGroupAlpha(Settle(t, 0, 0.12F) * FadeOut(t, BannerSeconds, 0.22F));
    _banner.Place(area, {7 * (1 - Settle(t, 0, 0.18F)), 0});
}

void RaidPresentationView::UpdateRetreat(float t, float stageWidth) {
    const Engine::Sprite sprite = t < ExitSeconds ? Timeline::Loop(_lease.Frames(), t, BossFps) : Engine::Sprite{};
    const float run = Settle(t, RetreatAt, ExitSeconds - RetreatAt);
    const float x = StageLayout::ContactX + run * (stageWidth + sprite.Width() - StageLayout::ContactX);
    Draw::Show(_boss, sprite, Draw::Standing(sprite, {x, StageLayout::GroundY}, RaidBossAppearance::Boss().FootMargin),
               Engine::Colors::White.WithAlpha(FadeOut(run, 1, 0.3F)));
}

void RaidPresentationView::UpdateCard(float t, Engine::Vec2 area) {
    _card.Show(area, 4 * (1 - Settle(t, CardAt, 0.18F)), Settle(t, CardAt, 0.16F) * FadeOut(t, ResultSeconds, 0.3F));
}

} // namespace Noruk::Game
