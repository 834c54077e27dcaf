#include "panel/reveal/BoxOpenView.h"

#include "core/WeaponGacha.h"
#include "stage/kit/Draw.h"
#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

constexpr Engine::Vec2 LargestCard{352, 98};
constexpr float StreamOpenSeconds = 0.34F;

} // namespace

BoxOpenView::BoxOpenView(Engine::Node& stage, SheetLibrary& sheets)
    : _root(UiFactory::CreateLayer("BoxOpen", stage)),
      _dim(UiFactory::CreateImage("Dim", _root, UiFactory::Paper)),
      _card(_root, sheets),
      _stream(_root, sheets) {
    Skip();
}

void BoxOpenView::SetWidth(float width) {
    const Engine::Vec2 stage{width, _root.Height()};
    const Engine::Vec2 card{std::min(stage.X - 8, LargestCard.X), std::min(stage.Y - 12, LargestCard.Y)};
    _card.Place(Draw::Around(stage / 2, card));
    _stream.Place(Draw::Around(stage / 2, {card.X, stage.Y}));
}

void BoxOpenView::PlayBatch(std::span<const BoxResult> results, const Core::WeaponGacha& gacha, double now) {
    if (results.empty() || !_card.CanPlay()) {
        return;
    }
    if (results.size() == 1) {
        _card.BeginResult(results.front(), gacha.GradeName(results.front().Weapon->Grade));
        _stream.End();
    } else {
        _card.BeginIntro();
        _stream.Begin(results);
    }
    _start = now;
    _root.SetActive(true);
    Tick(now);
}

void BoxOpenView::Tick(double now) {
    if (!IsActive()) {
        return;
    }
    const float age = Timeline::Age(now, _start);
    const bool streams = _stream.IsStreaming() && age >= StreamOpenSeconds;
    _card.Rect().SetActive(!streams);
    if (!streams) {
        _card.Show(age);
    }
    const bool goesOn = streams ? _stream.Tick(now) : age < _card.Seconds();
    if (!goesOn) {
        Skip();
    }
}

void BoxOpenView::Skip() {
    _stream.End();
    _root.SetActive(false);
}

} // namespace Noruk::Game
