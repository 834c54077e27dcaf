#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Testing {

/// The shipped font, opened once for all tests.
[[nodiscard]] Engine::Font& SharedFont(Engine::FontFace face = Engine::FontFace::Korean);

/// A canvas of `width` × `height` units on the shared font.
class TestCanvas : public Engine::Canvas {
public:
    TestCanvas(int width, int height, float scale = 1, Engine::FontFace face = Engine::FontFace::Korean);
};

/// A texture in one colour, to stand in for a sheet.
[[nodiscard]] Engine::TexturePtr SolidTexture(int width, int height, Engine::Color color = Engine::Colors::White);

/// What the player can read under a node: the shown text of each visible label that has any, in drawing order.
[[nodiscard]] std::vector<std::string> VisibleTexts(const Engine::Node& root);

/// Whether a label shows a text whose part was marked with `Engine::Yielding` as it should: everything before and after
/// the part whole, the part whole or cut, and no wider than the label.
[[nodiscard]] testing::AssertionResult ShowsFitted(const Engine::Label& label, std::string_view marked);

/// The first node that the player can see at a path such as "Size/Up", whose steps may skip levels; null for none.
[[nodiscard]] Engine::Node* FindVisible(const Engine::Node& root, std::string_view path);

/// Writes a PNG file, and the folders that lead to it, with each pixel `zoom` times as large.
void WritePng(const Engine::Picture& picture, const std::filesystem::path& file, int zoom = 1);

/// Compares with tests/pictures/<name>.png, allowing for the faint differences between two builds of the libraries.
/// On a mismatch the picture is left as pictures/<name>.png in the build folder.
///
/// With NORUK_RENEW_PICTURES=1 in the environment, a reference that does not match is replaced instead. Look at it
/// before you commit it.
[[nodiscard]] testing::AssertionResult MatchesReference(const Engine::Picture& picture, std::string_view name);

} // namespace Noruk::Testing
