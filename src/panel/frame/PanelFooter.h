#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

#include <string_view>

namespace Noruk::Game {

/// The panel's bottom line: the hint of the hovered button or, for three seconds, what came of a request.
/// Both are plain text, because messages quote names and mail from outside.
class PanelFooter {
public:
    explicit PanelFooter(Engine::Node& root);

    void ShowFeedback(std::string_view message, double now);
    /// Feedback about a change that the panel saw by itself. What was told since the last `EndFrame` has told of that
    /// change already, and stands; false then.
    bool ShowNews(std::string_view message, double now);
    void EndFeedback() { _feedbackUntil = 0; }
    /// Shows the hint, unless feedback is still running.
    void Tick(double now, std::string_view hint);
    /// At the end of a frame in which the panel followed the game.
    void EndFrame() { _toldSinceFollowed = false; }

private:
    void Show(std::string_view message, double now);

    Engine::Image& _background;
    Engine::Label& _text;
    double _feedbackUntil = 0;
    bool _toldSinceFollowed = false;
};

} // namespace Noruk::Game
