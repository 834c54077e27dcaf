#pragma once

#include "engine/canvas/Texture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Noruk::Engine {

/// The tables, texts and pictures that ship with the game, by paths without an extension: "Data/Balance",
/// "Sheets/Props/prop_egg". Nothing is cached here.
class Resources {
public:
    virtual ~Resources() = default;

    [[nodiscard]] virtual std::optional<std::string> LoadText(std::string_view path) const = 0;

    /// Null when the picture is missing or unreadable.
    [[nodiscard]] virtual TexturePtr LoadTexture(std::string_view path) const = 0;
};

/// Resources as files under one folder: texts are .csv or .txt, pictures .png. No path leads out of the folder.
class ResourceFolder final : public Resources {
public:
    explicit ResourceFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const override;
    [[nodiscard]] TexturePtr LoadTexture(std::string_view path) const override;

    [[nodiscard]] std::filesystem::path FontFile() const { return _folder / "Fonts" / "NotoSansCJK-Regular.ttc"; }
    /// Emoji and symbols, for the letters that the font lacks.
    [[nodiscard]] std::filesystem::path FallbackFontFile() const { return _folder / "Fonts" / "Symbola_hint.ttf"; }

private:
    [[nodiscard]] std::optional<std::string> Read(std::string_view path, std::string_view extension) const;

    std::filesystem::path _folder;
};

} // namespace Noruk::Engine
