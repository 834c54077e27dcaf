#include "ui/SheetLibrary.h"

#include "base/Log.h"

namespace Noruk::Game {

Sheet SheetLibrary::GetSheet(std::string_view path, int frameCount) {
    if (const auto found = _sheets.find(path); found != _sheets.end()) {
        return found->second;
    }
    Sheet sheet(_resources.LoadTexture(path), frameCount);
    if (sheet.IsEmpty()) {
        Base::Log::Error("[SheetLibrary] 그림이 없다: Resources/" + std::string(path));
    }
    _sheets.emplace(path, sheet);
    return sheet;
}

void SheetLibrary::Release(std::string_view path) {
    if (const auto found = _sheets.find(path); found != _sheets.end()) {
        _sheets.erase(found);
    }
}

} // namespace Noruk::Game
