#include "stage/kit/CardFrame.h"

#include "ui/UiFactory.h"

namespace Noruk::Game {

CardFrame::CardFrame(std::string name, Engine::Node& parent, Engine::Color edge)
    : Root(UiFactory::CreateLayer(std::move(name), parent)),
      Edge(UiFactory::CreateImage("Edge", Root, edge)),
      Paper(UiFactory::CreateImage("Paper", Root, UiFactory::Paper)) {
    UiFactory::Stretch(Paper, 1);
}

} // namespace Noruk::Game
