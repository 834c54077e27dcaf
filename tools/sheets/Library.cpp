#include "sheets/Library.h"

#include <fmt/core.h>

namespace Noruk::Sheets {
namespace {

constexpr const char* MainPalette = "main";

std::string_view FileOf(const Statement& statement) {
    return std::string_view(statement.Place).substr(0, statement.Place.rfind(':'));
}

template <typename Value>
const Value* Find(const std::map<std::string, Value>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

} // namespace

Library::Library(std::vector<Statement> sources) : _sources(std::move(sources)) {
    AddPalettes();
    const Statement* use = nullptr;
    for (const Statement& statement : _sources) {
        if (statement.Verb() == "use") {
            use = &statement;
        } else if (statement.Verb() != "palette") {
            const bool chosen = use && FileOf(*use) == FileOf(statement);
            Add(statement,
                chosen ? GetPalette(Arguments(*use).Word("a palette"), *use) : GetPalette(MainPalette, statement), {});
        }
    }
}

const Palette& Library::GetPalette(const std::string& name, const Statement& asker) const {
    if (const Palette* palette = Find(_palettes, name)) {
        return *palette;
    }
    throw SourceError(asker, fmt::format("there is no palette '{}'", name));
}

const Part* Library::FindPart(const std::string& name) const {
    return Find(_parts, name);
}

const Recipe* Library::FindPose(const std::string& name) const {
    return Find(_poses, name);
}

const Recipe& Library::GetSheet(const std::string& path, const Statement& asker) const {
    if (const Recipe* sheet = Find(_sheets, path)) {
        return *sheet;
    }
    throw SourceError(asker, fmt::format("there is no sheet '{}'", path));
}

void Library::AddPalettes() {
    // The main palette goes first, as all others fall back on it.
    for (const bool wantMain : {true, false}) {
        for (const Statement& statement : _sources) {
            if (statement.Verb() != "palette") {
                continue;
            }
            if (const std::string name = Arguments(statement).Word("a name"); (name == MainPalette) == wantMain) {
                ClaimName("palette " + name, statement);
                _palettes.emplace(name, Palette(statement, Find(_palettes, MainPalette)));
            }
        }
    }
}

void Library::Add(const Statement& statement, const Palette& palette, const Variables& variables) {
    const std::string& verb = statement.Verb();
    if (verb == "part") {
        for (auto& [name, part] : ParseParts(statement, palette)) {
            ClaimName(name, statement);
            _parts.emplace(name, std::move(part));
        }
    } else if (verb == "pose" || verb == "sheet") {
        const std::string name = Arguments(statement, variables).Word("a name");
        ClaimName(name, statement);
        (verb == "pose" ? _poses : _sheets).emplace(name, Recipe{&statement, &palette, variables});
        if (verb == "sheet") {
            _sheetPaths.push_back(name);
        }
    } else if (verb == "for") {
        for (const Variables& round : LoopRounds(statement, variables)) {
            for (const Statement& inner : statement.Body) {
                Add(inner, palette, round);
            }
        }
    } else {
        throw SourceError(statement, fmt::format("'{}' is not one of palette, use, part, pose, sheet, for", verb));
    }
}

void Library::ClaimName(const std::string& name, const Statement& statement) {
    if (const auto [earlier, isNew] = _placeOfName.emplace(name, statement.Place); !isNew) {
        throw SourceError(statement, fmt::format("'{}' is already defined at {}", name, earlier->second));
    }
}

} // namespace Noruk::Sheets
