#pragma once

#include "panel/reveal/EnhanceScene.h"
#include "panel/reveal/EnhanceTexts.h"
#include "stage/kit/Playhead.h"
#include "ui/CardFrame.h"

#include <functional>

namespace Noruk::Game {

/// The card that covers the panel's page while an enhancement is revealed. The outcome is settled before it starts;
/// the card calls back at its verdict, so that nothing else need give it away sooner. It is drawn from the elapsed
/// time alone: slow frames never delay the verdict or the end.
class WeaponEnhanceView {
public:
    using OnReveal = std::function<void(const Core::EnhanceResult&)>;

    /// Covers the parent at any width, and starts hidden.
    WeaponEnhanceView(Engine::Node& parent, SheetLibrary& sheets);

    [[nodiscard]] bool IsActive() const { return _playhead.IsPlaying(); }

    /// False, and nothing changes, while a card is showing. `onReveal` may be empty.
    bool Play(const Core::EnhanceResult& result, double now, OnReveal onReveal);
    void Tick(double now);

private:
    void ShowCard(const EnhanceMoment& moment);

    Engine::Node& _root;
    Engine::Image& _backing; ///< Keeps the page from showing beside the shaking card.
    CardFrame _card;
    EnhanceScene _scene;
    Engine::Image& _flash;
    EnhanceTexts _texts;

    Playhead _playhead;
    EnhanceScript _script;
    OnReveal _onReveal;
};

} // namespace Noruk::Game
