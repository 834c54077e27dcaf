#pragma once

#include "panel/kit/Elements.h"
#include "panel/kit/Pager.h"
#include "panel/kit/PanelContext.h"
#include "session/BoxResult.h"

#include <span>
#include <vector>

namespace Noruk::Core {
class WeaponGacha;
}

namespace Noruk::Game {

/// The weapons that the last batch of boxes held, a page at a time, in the order in which they were drawn.
class PanelBoxResults {
public:
    PanelBoxResults(Engine::Node& page, const PanelContext& context, const Core::WeaponGacha& gacha,
                    std::function<void()> onBack);

    [[nodiscard]] Engine::Node& Rect() const { return _root; }

    /// Takes a copy, and goes to the first page.
    void SetResults(std::span<const BoxResult> results);
    /// Ignored while the list is hidden.
    void TurnPage(int delta);

private:
    struct Row {
        Row(Engine::Node& parent, int index);

        Engine::Node& Rect;
        Engine::Image& Rail;
        Engine::Image& Icon;
        Engine::Label& Name;
        Engine::Label& Detail;
    };

    void DrawRows();
    void DrawRow(const Row& row, int index);

    SheetLibrary& _sheets;
    const Core::WeaponGacha& _gacha;
    Engine::Node& _root;
    Engine::Label& _count;
    Pager _pager;
    std::vector<Row> _rows;
    std::vector<BoxResult> _results;
};

} // namespace Noruk::Game
