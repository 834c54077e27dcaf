#pragma once

#include "engine/Resources.h"
#include "ui/Sheet.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Noruk::Game {

/// Loads each sprite sheet on first use and remembers it by its path, such as "Sheets/Pets/fox". A missing or
/// unreadable image is logged once and gives a sheet without frames. Views may ask every frame.
class SheetLibrary {
public:
    explicit SheetLibrary(const Engine::Resources& resources) : _resources(resources) {}

    /// A frame count of 0 cuts squares. The first request for a path decides how it is cut.
    Sheet GetSheet(std::string_view path, int frameCount = 0);

    /// The whole image, or the first frame of a path that was already cut; empty when it is missing.
    Engine::Sprite GetSingle(std::string_view path) { return GetSheet(path, 1)[0]; }

    /// Forgets the path. Whoever still holds its frames keeps them; the texture goes with the last of them.
    void Release(std::string_view path);

    /// Forgets the sheets that nobody holds and nobody has asked for since the previous call. A weapon's strips take
    /// megabytes, and a player tries many weapons in a day.
    void ReleaseUnused();

    [[nodiscard]] bool IsCached(std::string_view path) const { return _sheets.contains(path); }

private:
    struct Entry {
        Sheet Frames;
        bool Wanted = true;
    };

    const Engine::Resources& _resources;
    std::map<std::string, Entry, std::less<>> _sheets;
};

} // namespace Noruk::Game
