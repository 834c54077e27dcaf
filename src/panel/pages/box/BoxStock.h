#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/Elements.h"
#include "panel/kit/PanelContext.h"

namespace Noruk::Game {

/// The Box page at rest: how many boxes wait, and the buttons that open one or all of them.
class BoxStock {
public:
    BoxStock(Engine::Node& page, const PanelContext& context);

    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    void SetBoxes(int boxes);

private:
    void OfferOne(int boxes);
    void OfferAll(int boxes);

    Engine::Node& _root;
    Engine::Image& _chest;
    Engine::Label& _count;
    Engine::Label& _hint;
    UiButton& _openOne;
    UiButton& _openAll;
    Drawn<int> _drawn;
};

} // namespace Noruk::Game
