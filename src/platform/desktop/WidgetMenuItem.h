#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Noruk::Platform {

/// One line of a popup menu. An item with children is a submenu.
struct WidgetMenuItem {
    int Id = 0;
    std::string Label{};
    bool Checked = false;
    bool Disabled = false;
    bool IsSeparator = false;
    std::vector<WidgetMenuItem> Children{};

    [[nodiscard]] static WidgetMenuItem Command(int id, std::string label, bool isChecked = false) {
        return {.Id = id, .Label = std::move(label), .Checked = isChecked};
    }

    [[nodiscard]] static WidgetMenuItem Note(std::string label) {
        return {.Label = std::move(label), .Disabled = true};
    }

    [[nodiscard]] static WidgetMenuItem Submenu(std::string label, std::vector<WidgetMenuItem> children) {
        return {.Label = std::move(label), .Children = std::move(children)};
    }

    [[nodiscard]] static WidgetMenuItem Separator() { return {.IsSeparator = true}; }
};

} // namespace Noruk::Platform
