#pragma once

#include "panel/SpecLine.h"
#include "panel/kit/PanelContext.h"
#include "panel/kit/PanelPage.h"
#include "panel/kit/ScrollBar.h"

#include <vector>

namespace Noruk::Game {

/// The spec sheet as a scrolling list; a row's explanation is its tooltip. While it is on screen it asks for a fresh
/// sheet twice a second, and it always opens at the top.
class PanelSpecPage final : public PanelPage {
public:
    using Source = std::function<std::vector<SpecLine>()>;

    /// `source` must outlive the page, and may be set later; while it is empty there are no rows.
    PanelSpecPage(Engine::Node& page, const PanelContext& context, const Source& source);

    void OnChosen() override;
    void Tick(double time) override;
    void Scroll(int steps) override;

private:
    struct Row {
        Row(Engine::Node& page, ButtonRegistry& buttons, int index);
        void Show(const SpecLine& line) const;

        UiButton& Button;
        Engine::Label& Name;
        Engine::Label& Value;
        Engine::Image& Rule;
    };

    void Pull(double time);
    void DrawRows();

    const PanelContext& _context;
    const Source& _source;
    ScrollBar _scroll;
    std::vector<Row> _rows;
    std::vector<SpecLine> _lines;
    double _nextPull = 0;
};

} // namespace Noruk::Game
