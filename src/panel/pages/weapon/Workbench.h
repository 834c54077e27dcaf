#pragma once

#include "core/WeaponInfo.h"
#include "panel/kit/ActionRow.h"
#include "panel/kit/PanelContext.h"

namespace Noruk::Game {

/// The shape that the fusion view and the enhance view share: a tab with a ready dot, four rows, and a strip below them
/// for the last result.
class Workbench {
public:
    static constexpr int Rows = 4;

    /// The layer is called `name` + "View", the strip `name` + "Result". It starts hidden.
    Workbench(Engine::Node& page, const std::string& name, const PanelContext& context, UiButton& tab);

    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    [[nodiscard]] UiButton& Tab() const { return _tab; }
    [[nodiscard]] bool IsReady() const { return _readyDot.IsActive(); }
    void SetReady(bool ready) { _readyDot.SetActive(ready); }

    /// The row is called `name` + "Row" + `index`, and its button `name`. A rail in the grade's ink marks its left end.
    [[nodiscard]] ActionRow AddRow(const std::string& name, int index, Core::WeaponGrade grade, float textLeft,
                                   std::function<void()> onClick);

    /// A gain is written in green.
    void ShowResult(const Core::WeaponInfo& weapon, std::string_view name, std::string_view detail, bool gain);
    /// For while there is no result.
    void ShowSummary(std::string_view name, std::string_view detail);

private:
    void Write(float left, std::string_view name, std::string_view detail, Engine::Color detailColor);

    const PanelContext& _context;
    UiButton& _tab;
    Engine::Image& _readyDot;
    Engine::Node& _root;
    Engine::Node& _strip;
    Engine::Image& _rail;
    Engine::Image& _icon;
    Engine::Label& _name;
    Engine::Label& _detail;
};

} // namespace Noruk::Game
