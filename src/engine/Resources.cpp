#include "engine/Resources.h"

#include "base/Text.h"
#include "os/FileSystem.h"

#include <algorithm>

namespace Noruk::Engine {

namespace {

/// Ids inside a path can come from a save or a server.
bool StaysInside(std::string_view path) {
    using namespace std::string_view_literals;
    return path.find_first_of(":\\\0"sv) == std::string_view::npos && Base::IsValidUtf8(path) &&
           std::ranges::none_of(Base::Split(path, '/'),
                                [](std::string_view step) { return step.empty() || step.starts_with(".."); });
}

} // namespace

std::optional<std::string> ResourceFolder::LoadText(std::string_view path) const {
    for (const std::string_view extension : {".csv", ".txt"}) {
        if (const auto text = Read(path, extension)) {
            return std::string(Base::WithoutByteOrderMark(*text));
        }
    }
    return std::nullopt;
}

TexturePtr ResourceFolder::LoadTexture(std::string_view path) const {
    const auto bytes = Read(path, ".png");
    return bytes ? Texture::FromPng(*bytes) : nullptr;
}

std::optional<std::string> ResourceFolder::Read(std::string_view path, std::string_view extension) const {
    if (!StaysInside(path)) {
        return std::nullopt;
    }
    return Os::TryReadFile(Os::WithSuffix(_folder / Os::ToPath(path), extension));
}

} // namespace Noruk::Engine
