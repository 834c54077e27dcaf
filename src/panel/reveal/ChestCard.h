#pragma once

#include "panel/reveal/ChestArt.h"
#include "panel/reveal/FocusBrackets.h"
#include "session/BoxResult.h"
#include "ui/CardFrame.h"

namespace Noruk::Engine {
class Label;
}

namespace Noruk::Game {

/// The card on which a chest charges up, bursts open in its weapon's colour and slides aside for the weapon's name.
/// It keeps no time: `Show` draws any moment of it.
class ChestCard {
public:
    ChestCard(Engine::Node& parent, SheetLibrary& sheets);

    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    /// False without a picture of the chest.
    [[nodiscard]] bool CanPlay() const { return static_cast<bool>(_art.Closed); }
    /// From the start until the prize has been read.
    [[nodiscard]] float Seconds() const;

    void Place(const Engine::Rect& rect);
    /// A rarer weapon shakes the chest harder and for longer.
    void BeginResult(const BoxResult& result, std::string_view gradeName);
    /// A quick, colourless opening that names nothing.
    void BeginIntro();
    void Show(float age);

private:
    struct Moment {
        float SinceOpen; ///< Negative while the chest is shut.
        float Charge;    ///< From 0 to 1 at the opening.
        Engine::Vec2 Center;

        [[nodiscard]] bool IsOpen() const { return SinceOpen >= 0; }
    };

    void SetGrade(Core::WeaponGrade grade);
    void ShowChest(const Moment& moment);
    void ShowLight(const Moment& moment);
    void ShowBrackets(const Moment& moment);
    void ShowSparks(const Moment& moment);
    void ShowTexts(float sinceOpen);

    ChestArt _art;
    Sheet _sealFrames;
    Sheet _releaseFrames;

    // In drawing order.
    Engine::Node& _root;
    Engine::Image& _shadow;
    CardFrame _face;
    Engine::Image& _rail;
    Engine::Image& _burst;
    Engine::Image& _aura;
    Engine::Image& _ground;
    FocusBrackets _brackets;
    Engine::Image& _chest;
    Engine::Image& _seal;
    std::array<Engine::Image*, 20> _sparks;
    Engine::Image& _flash;
    Engine::Label& _eyebrow;
    Engine::Label& _title;
    Engine::Label& _subtitle;
    Engine::Label& _hint;

    Engine::Vec2 _size;
    float _artWidth = 0;
    int _rank = 0;
    Engine::Color _color;
    float _openAt = 0;
};

} // namespace Noruk::Game
