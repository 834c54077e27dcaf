#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Noruk::Core {

/// The verdict on something that the player typed: the text to go on with, or why not.
struct CheckedText {
    std::optional<std::string> Text;
    std::string Error; ///< Translated; empty on success and for a silent refusal.

    [[nodiscard]] static CheckedText Accept(std::string text) { return {.Text = std::move(text), .Error = {}}; }
    [[nodiscard]] static CheckedText Refuse(std::string error) { return {.Text = {}, .Error = std::move(error)}; }

    [[nodiscard]] explicit operator bool() const { return Text.has_value(); }
};

} // namespace Noruk::Core
