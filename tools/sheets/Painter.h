#pragma once

#include "sheets/Library.h"

namespace Noruk::Sheets {

/// Where a weapon lies in a frame.
struct WeaponLine {
    Point Grip;
    Point Tip;
};

/// Which of the steps tagged with "as=" a sheet shows.
struct TagFilter {
    std::vector<std::string> Only;
    std::vector<std::string> Hidden;

    [[nodiscard]] bool Shows(const std::string& tag) const;
};

/// Runs the steps of a sheet for one frame.
class Painter {
public:
    /// What a step inherits from those around it.
    struct Scope {
        const Palette* Colors = nullptr;
        Variables Values;
        Placement Where;
        Clock Time;
        std::string Tag;
        int Depth = 0;
    };

    Painter(const Library& library, const TagFilter& filter) : _library(library), _filter(filter) {}

    void Run(const std::vector<Statement>& steps, const Scope& scope, Picture& picture);

    /// Of the last part with a tip that was drawn.
    [[nodiscard]] const std::optional<WeaponLine>& Weapon() const { return _weapon; }

private:
    void RunStep(const Statement& step, const Scope& scope, Picture& picture);
    void RunOnFrames(const Statement& step, Arguments& arguments, Scope scope, Picture& picture);
    void Draw(const Statement& step, Arguments& arguments, Scope scope, Picture& layer);
    void Put(Arguments& arguments, Scope scope, Picture& layer);
    void DrawPart(const Part& part, const Placement& where, Picture& layer);
    void DrawShape(const Statement& step, Arguments& arguments, const Scope& scope, Picture& layer) const;

    const Library& _library;
    const TagFilter& _filter;
    std::optional<WeaponLine> _weapon;
};

} // namespace Noruk::Sheets
