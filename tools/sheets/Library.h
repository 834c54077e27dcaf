#pragma once

#include "sheets/Part.h"

namespace Noruk::Sheets {

/// A pose or a sheet as written, with the palette and the loop variables in force there.
struct Recipe {
    const Statement* Definition;
    const Palette* Colors;
    Variables Values;
};

/// Everything that the sources define, by name. Names are shared by all files and may be used before they are defined.
class Library {
public:
    explicit Library(std::vector<Statement> sources);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    [[nodiscard]] const Palette& GetPalette(const std::string& name, const Statement& asker) const;
    [[nodiscard]] const Part* FindPart(const std::string& name) const;
    [[nodiscard]] const Recipe* FindPose(const std::string& name) const;
    [[nodiscard]] const Recipe& GetSheet(const std::string& path, const Statement& asker) const;
    /// In the order of the sources.
    [[nodiscard]] const std::vector<std::string>& SheetPaths() const { return _sheetPaths; }

private:
    void AddPalettes();
    void Add(const Statement& statement, const Palette& palette, const Variables& variables);
    void ClaimName(const std::string& name, const Statement& statement);

    std::vector<Statement> _sources;
    std::map<std::string, std::string> _placeOfName;
    std::map<std::string, Palette> _palettes;
    std::map<std::string, Part> _parts;
    std::map<std::string, Recipe> _poses;
    std::map<std::string, Recipe> _sheets;
    std::vector<std::string> _sheetPaths;
};

} // namespace Noruk::Sheets
