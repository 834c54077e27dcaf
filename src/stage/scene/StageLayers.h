#pragma once

#include "engine/canvas/Node.h"
#include "ui/UiFactory.h"

namespace Noruk::Game {

/// The stage's drawing order, from back to front.
struct StageLayers {
    explicit StageLayers(Engine::Node& stage) : Root(UiFactory::CreateLayer("Adventure", stage)) {
        Root.SetClipsChildren(true);
    }

    Engine::Node& Root;
    Engine::Node& Backdrop = UiFactory::CreateLayer("Backdrop", Root);
    Engine::Node& BackFx = UiFactory::CreateLayer("BackFx", Root);
    Engine::Node& Monsters = UiFactory::CreateLayer("Monsters", Root);
    Engine::Node& BoxDrops = UiFactory::CreateLayer("BoxDrops", Root);
    Engine::Node& Party = UiFactory::CreateLayer("Party", Root);
    Engine::Node& FrontFx = UiFactory::CreateLayer("FrontFx", Root);
    Engine::Node& Bars = UiFactory::CreateLayer("Bars", Root);
    Engine::Node& Hud = UiFactory::CreateLayer("Hud", Root);
    Engine::Node& Popups = UiFactory::CreateLayer("Popups", Root);
    Engine::Node& EggDrops = UiFactory::CreateLayer("EggDrops", Root);
    Engine::Node& Overlays = UiFactory::CreateLayer("Overlays", Root);
};

} // namespace Noruk::Game
