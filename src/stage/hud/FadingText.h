#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "stage/kit/Playhead.h"

#include <string>
#include <string_view>

namespace Noruk::Game {

/// A line that stays for a while and then fades. It may come from a server or another player, so it is never read as
/// mark-up.
class FadingText {
public:
    struct Style {
        float FontSize = 0;
        float MinFontSize = 0;
        Engine::Align Alignment = Engine::Align::Center;
        Engine::Overflow OnOverflow = Engine::Overflow::Ellipsis;
        float Seconds = 0;
        float FadeSeconds = 0; ///< the last of them
    };

    FadingText(const std::string& name, Engine::Node& parent, const Style& style);

    /// Stands for the style's seconds, or for `seconds` when they are given.
    void Show(std::string_view text, Engine::Color color, double now, float seconds = 0);
    void Hide() { _playhead.Stop(); }
    /// Its time runs on while something else has its place.
    void SetCovered(bool covered) { _slip.SetActive(!covered); }
    void Tick(double now);

    /// Whether its rectangle blanks out what lies under it.
    enum class Paper { None, Whole };

    void SetFontSize(float size, float minSize);
    /// The text's width at a font size, without the padding.
    [[nodiscard]] float WidthAt(float fontSize) const { return _label.PreferredWidthAt(fontSize); }
    /// The text keeps the HUD's padding from the rectangle's sides.
    void Place(const Engine::Rect& rect, Paper paper);

    [[nodiscard]] bool IsShown() const { return _playhead.IsPlaying(); }
    /// Whether it is still shown at that moment, between two ticks.
    [[nodiscard]] bool IsShownAt(double now) const { return IsShown() && _playhead.Age(now) < _playhead.Duration(); }

private:
    Style _style;
    Engine::Node& _root;
    Engine::Node& _slip;
    Engine::Image& _paper;
    Engine::Label& _label;
    Playhead _playhead;
};

} // namespace Noruk::Game
