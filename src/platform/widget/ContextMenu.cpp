#include "platform/widget/ContextMenu.h"

#include "base/Math.h"
#include "core/L.h"
#include "platform/DesktopWidgetWindow.h"

#include <array>
#include <cmath>
#include <string_view>

namespace Noruk::Platform {
namespace {

using Item = WidgetMenuItem;

constexpr int MenuSnapToCorner = 0x7F01;
constexpr int MenuTopmost = 0x7F02;
constexpr int MenuQuit = 0x7F03;
constexpr int MenuScaleBase = 0x7F10;
constexpr int MenuLengthBase = 0x7F20;
constexpr int MenuTransparencyBase = 0x7F30;

constexpr std::array ScalePresets{0.75F, 1.0F, 1.25F, 1.5F, 2.0F};
constexpr float SameScale = 0.001F;

struct LengthPreset {
    int Length;
    std::string_view Name;
};

constexpr std::array<LengthPreset, 4> LengthPresets{{
    {260, L::Key("짧게")},
    {360, L::Key("보통")},
    {540, L::Key("길게")},
    {720, L::Key("아주 길게")},
}};

constexpr int TransparencyStep = 10;
constexpr int TransparencySteps = DesktopWidgetWindow::MaxTransparency / TransparencyStep + 1;

std::string Percent(int percent) {
    return std::to_string(percent) + "%";
}

std::string ScaleText(float scale) {
    return Percent(Base::RoundEven<int>(scale * 100));
}

Item SizeMenu(const DesktopWidgetWindow& window) {
    std::vector items{Item::Note(L::T("가장자리를 끌어도 바뀐다 (위아래 배율 · 좌우 길이)")), Item::Separator()};
    for (int id = MenuScaleBase; const float scale : ScalePresets) {
        items.push_back(
            Item::Command(id++, L::F("배율 {0}", ScaleText(scale)), std::abs(scale - window.Scale()) < SameScale));
    }
    items.push_back(Item::Separator());
    for (int id = MenuLengthBase; const auto& [length, name] : LengthPresets) {
        items.push_back(Item::Command(id++, L::F("길이 {0}", L::T(name)) + "\t" + std::to_string(length),
                                      length == window.Length()));
    }
    return Item::Submenu(L::F("창 크기 — {0} · 길이 {1}", ScaleText(window.Scale()), window.Length()),
                         std::move(items));
}

Item TransparencyMenu(const DesktopWidgetWindow& window) {
    std::vector<Item> items;
    for (int step = 0; step < TransparencySteps; ++step) {
        const int percent = step * TransparencyStep;
        items.push_back(Item::Command(MenuTransparencyBase + step,
                                      percent == 0 ? L::T("0% (불투명)") : Percent(percent),
                                      percent == window.Transparency()));
    }
    return Item::Submenu(L::F("투명도 — {0}%", window.Transparency()), std::move(items));
}

std::optional<int> IndexIn(int id, int base, std::size_t count) {
    return id >= base && id < base + static_cast<int>(count) ? std::optional(id - base) : std::nullopt;
}

} // namespace

std::vector<WidgetMenuItem> ContextMenu::Build(const DesktopWidgetWindow& window) {
    return {
        SizeMenu(window),
        TransparencyMenu(window),
        Item::Command(MenuSnapToCorner, L::T("오른쪽 아래로 붙이기")),
        Item::Command(MenuTopmost, L::T("항상 위에 표시"), window.Topmost()),
        Item::Separator(),
        Item::Command(MenuQuit, L::T("종료")),
    };
}

void ContextMenu::CarryOut(int id, DesktopWidgetWindow& window) {
    if (id == MenuQuit) {
        window.QuitRequested.Raise();
    } else if (id == MenuTopmost) {
        window.ToggleTopmost();
    } else if (id == MenuSnapToCorner) {
        window.SnapToCorner();
    } else if (const auto scale = IndexIn(id, MenuScaleBase, ScalePresets.size())) {
        window.ResizeFromMenu(ScalePresets[*scale], window.Length());
    } else if (const auto length = IndexIn(id, MenuLengthBase, LengthPresets.size())) {
        window.ResizeFromMenu(window.Scale(), LengthPresets[*length].Length);
    } else if (const auto step = IndexIn(id, MenuTransparencyBase, TransparencySteps)) {
        window.SetTransparency(*step * TransparencyStep);
        window.SettingsChanged.Raise();
    }
}

} // namespace Noruk::Platform
