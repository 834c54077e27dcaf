#include "ui/CardFrame.h"

namespace Noruk::Game {

CardFrame::CardFrame(std::string name, Engine::Node& parent, Engine::Color edge, Engine::Color paper)
    : Root(UiFactory::CreateImage(std::move(name), parent, edge)), Paper(UiFactory::CreateImage("Paper", Root, paper)) {
    UiFactory::Stretch(Paper, 1);
}

} // namespace Noruk::Game
