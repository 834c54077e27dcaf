#pragma once

#include "engine/Resources.h"

#include <functional>
#include <map>

namespace Noruk::Engine {

/// Resources set in code, laid over those of a folder when one is given. Setting none hides the folder's.
class MemoryResources final : public Resources {
public:
    MemoryResources() = default;
    explicit MemoryResources(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void SetText(std::string path, std::optional<std::string> text) { _texts[std::move(path)] = std::move(text); }
    void SetTexture(std::string path, TexturePtr texture) { _textures[std::move(path)] = std::move(texture); }

    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const override {
        if (const auto found = _texts.find(path); found != _texts.end()) {
            return found->second;
        }
        return _folder ? _folder->LoadText(path) : std::nullopt;
    }

    [[nodiscard]] TexturePtr LoadTexture(std::string_view path) const override {
        if (const auto found = _textures.find(path); found != _textures.end()) {
            return found->second;
        }
        return _folder ? _folder->LoadTexture(path) : nullptr;
    }

private:
    std::optional<ResourceFolder> _folder;
    std::map<std::string, std::optional<std::string>, std::less<>> _texts;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

} // namespace Noruk::Engine
