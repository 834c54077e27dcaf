#pragma once

#include "engine/canvas/Node.h"
#include "stage/kit/Timeline.h"

#include <optional>

namespace Noruk::Game {

/// Shows a node for a span of time, and tells whoever animates it how far into that span it is.
class Playhead {
public:
    /// Hides the node.
    explicit Playhead(Engine::Node& node) : _node(node) { Stop(); }

    void Play(double start, float duration) {
        _start = start;
        _duration = duration;
        _node.SetActive(true);
    }
    void Stop() { _node.SetActive(false); }

    /// The seconds since the start, or none when the node is hidden or its time has just run out.
    std::optional<float> Advance(double now) {
        if (IsPlaying() && Age(now) >= _duration) {
            Stop();
        }
        return IsPlaying() ? std::optional(Age(now)) : std::nullopt;
    }

    [[nodiscard]] bool IsPlaying() const { return _node.IsActive(); }
    /// Negative when the start is still to come.
    [[nodiscard]] float Age(double now) const { return Timeline::Age(now, _start); }
    [[nodiscard]] float Duration() const { return _duration; }

private:
    Engine::Node& _node;
    double _start = Timeline::Never;
    float _duration = 0;
};

} // namespace Noruk::Game
