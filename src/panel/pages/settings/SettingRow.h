#pragma once

#include "panel/WindowSetting.h"
#include "panel/kit/PanelContext.h"

namespace Noruk::Game {

/// One row of the settings card: a name on the left, and the room for its controls on the right.
class SettingRow {
public:
    static constexpr float Height = 26;

    /// The row has no place until `MoveTo`.
    SettingRow(Engine::Node& page, std::string name, std::string caption, const PanelContext& context);

    /// One of `shares` equal parts of the controls' room.
    [[nodiscard]] static constexpr Spot Share(int index, int shares) {
        return Spot::Column(index, shares, 0, Height, 4);
    }

    [[nodiscard]] Engine::Node& Controls() const { return _controls; }
    /// Adds a button in the look that all rows share.
    UiButton& AddButton(std::string name, const Spot& at, std::string label, std::string tooltip,
                        std::function<void()> onClick, UiButton::Kind kind = UiButton::Kind::Card) const;
    /// A click action that asks for the setting.
    [[nodiscard]] std::function<void()> Request(WindowSetting setting) const;

    void MoveTo(float top) const { Spot::Row(0, 0, top, Height).ApplyTo(_row); }
    void Hide() const { _row.SetActive(false); }

private:
    const PanelContext& _context;
    Engine::Node& _row;
    Engine::Node& _controls;
};

} // namespace Noruk::Game
