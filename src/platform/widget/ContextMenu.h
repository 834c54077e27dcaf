#pragma once

#include "platform/desktop/WidgetMenuItem.h"

#include <vector>

namespace Noruk::Platform {

class DesktopWidgetWindow;

/// The window's own settings as a popup menu, for a right click that nothing else takes.
namespace ContextMenu {

[[nodiscard]] std::vector<WidgetMenuItem> Build(const DesktopWidgetWindow& window);

/// Does what the item with this id stands for; nothing for any other number.
void CarryOut(int id, DesktopWidgetWindow& window);

} // namespace ContextMenu
} // namespace Noruk::Platform
