#include "app/shell/MobileFrame.h"

#include "ui/UiFactory.h"

namespace Noruk::Game {

MobileFrame MobileFrame::Build(Engine::Canvas& canvas, const MobileLayout& layout) {
    canvas.SetScale(static_cast<float>(layout.Scale));
    auto& safe = UiFactory::CreateLayer("Safe", UiFactory::CreateImage("Frame", canvas.Root(), UiFactory::Ink));
    UiFactory::Place(safe, layout.Frame);

    const auto paper = [&safe](std::string name, const Engine::Rect& rect) -> Engine::Image& {
        auto& image = UiFactory::CreateImage(std::move(name), safe, UiFactory::Paper);
        UiFactory::Place(image, rect);
        return image;
    };
    return {paper("Stage", layout.Stage), paper("Panel", layout.Panel), paper("Zone", layout.Zone)};
}

} // namespace Noruk::Game
