#pragma once

#include "stage/kit/Playhead.h"
#include "ui/CardFrame.h"

#include <optional>
#include <string>

namespace Noruk::Game {

/// The setting of a reward's reveal: a veil over the fight and a card on it, which fade in and out together. The
/// reward appears in the middle of the card and then slides left to make room for its texts.
class VeiledCard {
public:
    struct Style {
        float Height = 0;
        float FadeInSeconds = 0;
        float FadeOutSeconds = 0;
        float RisePixels = 0; ///< how far the card comes up as it fades in
    };

    /// It starts hidden.
    VeiledCard(std::string name, Engine::Node& parent, const Style& style);

    void Play(double now, float seconds) { _playhead.Play(now, seconds); }
    /// Lays the card out in an area of that size and returns its age; none when it is not showing.
    [[nodiscard]] std::optional<float> Tick(double now, Engine::Vec2 area);
    void SetEdgeColor(Engine::Color color) { _frame.Root.SetColor(color); }

    [[nodiscard]] bool IsActive() const { return _playhead.IsPlaying(); }
    /// The seconds since it began to play.
    [[nodiscard]] float Age(double now) const { return _playhead.Age(now); }
    /// The parent of what the card shows.
    [[nodiscard]] Engine::Node& Face() const { return _frame.Root; }
    [[nodiscard]] float Width() const { return _frame.Root.Width(); }
    /// The x of the reward's middle, for a `slide` from 0 to 1.
    [[nodiscard]] float RewardX(float slide) const;
    /// The line along the bottom that says what is coming.
    [[nodiscard]] Engine::Rect HintRect(float y) const { return {4, y, Width() - 8, 18}; }

private:
    Style _style;
    Engine::Node& _root;
    Engine::Image& _veil;
    CardFrame _frame;
    Playhead _playhead;
};

} // namespace Noruk::Game
