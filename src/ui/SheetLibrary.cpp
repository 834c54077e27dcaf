#include "ui/SheetLibrary.h"

#include "base/TaggedLog.h"

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"SheetLibrary"};

} // namespace

Sheet SheetLibrary::GetSheet(std::string_view path, int frameCount) {
    if (const auto found = _sheets.find(path); found != _sheets.end()) {
        found->second.Wanted = true;
        return found->second.Frames;
    }
    Sheet sheet(_resources.LoadTexture(path), frameCount);
    if (sheet.IsEmpty()) {
        Log.Error("그림이 없다: Resources/{0}", path);
    }
    _sheets.emplace(path, Entry{sheet});
    return sheet;
}

void SheetLibrary::Release(std::string_view path) {
    if (const auto found = _sheets.find(path); found != _sheets.end()) {
        _sheets.erase(found);
    }
}

// The record of a missing picture stays, or it would be logged again.
void SheetLibrary::ReleaseUnused() {
    std::erase_if(_sheets, [](const auto& item) { return !item.second.Wanted && item.second.Frames.IsSoleHolder(); });
    for (auto& [path, entry] : _sheets) {
        entry.Wanted = false;
    }
}

} // namespace Noruk::Game
