#pragma once

#include "panel/kit/PanelContext.h"
#include "panel/pages/weapon/WeaponModel.h"

namespace Noruk::Game {

/// One weapon of the grid: its icon, its grade and a word on its state. A click asks to equip the weapon last shown.
class WeaponCell {
public:
    WeaponCell(Engine::Node& parent, std::string name, const PanelContext& context);
    WeaponCell(const WeaponCell&) = delete;
    WeaponCell& operator=(const WeaponCell&) = delete;

    [[nodiscard]] Engine::Node& Rect() const { return _button.Rect(); }

    void Show(const WeaponModel& model, const Core::WeaponInfo& weapon);

private:
    SheetLibrary& _sheets;
    UiButton& _button;
    Engine::Image& _icon;
    Engine::Image& _badgePlate;
    Engine::Label& _badge;
    Engine::Image& _gradeMark;
    int _command = 0;
};

} // namespace Noruk::Game
