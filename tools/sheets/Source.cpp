#include "sheets/Source.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Noruk::Sheets {
namespace {

std::vector<std::string> WordsBeforeComment(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && word.front() != '#';) {
        words.push_back(word);
    }
    return words;
}

bool GoesOn(const Statement& statement) {
    return statement.Words.size() > 1 && statement.Words.back() == "\\";
}

} // namespace

SourceError::SourceError(const Statement& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}: error: {}", where.Place, problem)) {}

std::vector<Statement> ParseSource(std::string_view text, std::string_view fileName) {
    struct Level {
        std::size_t Indent;
        std::vector<Statement>* Siblings;
    };
    std::vector<Statement> top;
    std::vector<Level> open{{0, &top}};
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        Statement statement{fmt::format("{}:{}", fileName, ++number), WordsBeforeComment(line), {}};
        if (std::vector<Statement>& last = *open.back().Siblings; !last.empty() && GoesOn(last.back())) {
            last.back().Words.pop_back();
            std::ranges::move(statement.Words, std::back_inserter(last.back().Words));
            continue;
        }
        if (statement.Words.empty()) {
            continue;
        }
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent > open.back().Indent && !open.back().Siblings->empty()) {
            open.push_back({indent, &open.back().Siblings->back().Body});
        }
        while (indent < open.back().Indent) {
            open.pop_back();
        }
        if (indent != open.back().Indent || line[indent] == '\t') {
            throw SourceError(statement, "the indentation matches no line above (use spaces)");
        }
        open.back().Siblings->push_back(std::move(statement));
    }
    return top;
}

std::vector<Statement> ReadSources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".art") {
            paths.push_back(entry.path());
        }
    }
    std::ranges::sort(paths);

    std::vector<Statement> statements;
    for (const auto& path : paths) {
        std::ifstream file(path);
        if (!file) {
            throw std::runtime_error("cannot read " + path.string());
        }
        std::ostringstream text;
        text << file.rdbuf();
        std::ranges::move(ParseSource(text.str(), path.string()), std::back_inserter(statements));
    }
    return statements;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

} // namespace Noruk::Sheets
