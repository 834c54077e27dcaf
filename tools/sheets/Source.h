#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Sheets {

/// One line of an art source, cut into words, with the lines indented under it.
struct Statement {
    std::string Place; ///< "file:line"
    std::vector<std::string> Words;
    std::vector<Statement> Body;

    [[nodiscard]] const std::string& Verb() const { return Words.front(); }
};

/// A mistake in an art source. Its message starts with the file and line, as a compiler's does.
class SourceError : public std::runtime_error {
public:
    SourceError(const Statement& where, std::string_view problem);
};

[[nodiscard]] std::vector<Statement> ParseSource(std::string_view text, std::string_view fileName);

/// The statements of every ".art" file under the folder, in the order of their paths.
[[nodiscard]] std::vector<Statement> ReadSources(const std::filesystem::path& folder);

/// The pieces between separators, empty ones included.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);

} // namespace Noruk::Sheets
