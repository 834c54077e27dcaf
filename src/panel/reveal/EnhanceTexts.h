#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/Elements.h"
#include "panel/reveal/EnhanceScript.h"

namespace Noruk::Game {

/// The words on the enhance card: the weapon and its odds above the picture, its level and the verdict below.
class EnhanceTexts {
public:
    explicit EnhanceTexts(Engine::Node& card);

    void Begin(const Core::EnhanceResult& result);
    void Show(const Core::EnhanceResult& result, const EnhanceMoment& moment);

private:
    /// What the card has to say, in the order in which it can come.
    enum class Beat { Charging, Pleading, Waiting, Failure, Success, Maxed };

    [[nodiscard]] static Beat BeatAt(const EnhanceMoment& moment);
    void Write(const Core::EnhanceResult& result, Beat beat);

    Engine::Label& _name;
    Engine::Label& _chance;
    Engine::Label& _level;
    Engine::Label& _verdict;
    Engine::Label& _detail;
    Drawn<Beat> _written;
};

} // namespace Noruk::Game
