#include "sheets/Sheet.h"

#include <fmt/core.h>

#include <algorithm>

namespace Noruk::Sheets {
namespace {

constexpr int MaxSide = 512;
constexpr int MaxFrames = 64;
constexpr int MaxAncestors = 8;

/// A sheet's header, merged with those of the sheets that it derives from.
struct Plan {
    std::vector<const Recipe*> Recipes;
    Variables Values;
    Point Size;
    std::optional<Point> Origin;
    int FrameCount = 1;
    TagFilter Filter;
    std::string PoseKey;
    bool Compact = false;
};

Plan ReadPlan(const Library& library, const Recipe& recipe, int depth) {
    Arguments header(*recipe.Definition, recipe.Values);
    const std::string path = header.Word("a path");
    if (depth > MaxAncestors) {
        header.Fail(fmt::format("'{}' derives from itself", path));
    }
    const auto parent = header.Text("from");
    Plan plan = parent ? ReadPlan(library, library.GetSheet(*parent, *recipe.Definition), depth + 1) : Plan{};
    plan.Recipes.push_back(&recipe);
    for (const Variables* values : {&recipe.Values, &header.Bindings()}) {
        for (const auto& [name, value] : *values) {
            plan.Values[name] = value;
        }
    }
    plan.Size = header.Pair("size").value_or(plan.Size);
    plan.FrameCount = NearestPixel(header.Number("frames", plan.FrameCount));
    plan.PoseKey = header.Text("poses").value_or("");
    plan.Compact |= header.Flag("compact");
    if (const auto origin = header.Pair("origin")) {
        plan.Origin = origin;
    }
    if (const auto tags = header.Text("only")) {
        plan.Filter.Only = Split(*tags, ',');
    }
    if (const auto tags = header.Text("hide")) {
        plan.Filter.Hidden = Split(*tags, ',');
    }
    header.Finish();

    if (std::min(plan.Size.X, plan.Size.Y) < 1 || std::max(plan.Size.X, plan.Size.Y) > MaxSide || plan.FrameCount < 1 ||
        plan.FrameCount > MaxFrames) {
        header.Fail(fmt::format("a sheet needs size= from 1 to {} and frames= from 1 to {}", MaxSide, MaxFrames));
    }
    return plan;
}

int ToImagePixel(double artPixel) {
    return NearestPixel(artPixel) * ImageScale + ImageScale / 2;
}

} // namespace

Sheet PaintSheet(const Library& library, const std::string& path) {
    const Recipe& own = library.GetSheet(path, {"art", {}, {}});
    const Plan plan = ReadPlan(library, own, 0);
    const Point origin = plan.Origin.value_or(Point{std::floor(plan.Size.X / 2), std::floor(plan.Size.Y / 2)});

    Sheet sheet{path, {}, plan.PoseKey, {}, plan.Compact ? 1 : ImageScale};
    for (int frame = 0; frame < plan.FrameCount; ++frame) {
        Picture& picture = sheet.Frames.emplace_back(NearestPixel(plan.Size.X), NearestPixel(plan.Size.Y));
        Painter painter(library, plan.Filter);
        for (const Recipe* recipe : plan.Recipes) {
            const Painter::Scope scope{recipe->Colors, plan.Values, {origin}, {frame, plan.FrameCount}, "", 0};
            painter.Run(recipe->Definition->Body, scope, picture);
        }
        if (plan.PoseKey.empty()) {
            continue;
        }
        const std::optional<WeaponLine>& weapon = painter.Weapon();
        if (!weapon) {
            throw SourceError(*own.Definition, fmt::format("frame {} of '{}' has no part with a tip", frame, path));
        }
        sheet.Poses.push_back(*weapon);
    }
    return sheet;
}

std::string PoseTable(const std::vector<Sheet>& sheets) {
    std::string table = "skinId,kind,gripX,gripY,tipX,tipY\n"
                        "# Written by noruk-sheets --poses from the weapons in art/; one row a frame.\n";
    for (const Sheet& sheet : sheets) {
        for (const auto& [grip, tip] : sheet.Poses) {
            table += fmt::format("{},{},{},{},{}\n", sheet.PoseKey, ToImagePixel(grip.X), ToImagePixel(grip.Y),
                                 ToImagePixel(tip.X), ToImagePixel(tip.Y));
        }
    }
    return table;
}

std::string Measure(const Sheet& sheet) {
    Picture all = sheet.Frames.front();
    for (const Picture& frame : sheet.Frames) {
        all.Paint(frame, 0, 0, Blend::Over);
    }
    const std::string size = fmt::format("{}: {} x {}, {} frames", sheet.Path, all.Width() * ImageScale,
                                         all.Height() * ImageScale, sheet.Frames.size());
    const auto margins = all.GetMargins();
    if (!margins) {
        return size + ", empty";
    }
    return fmt::format("{}, foot {}, head {}, left {}, right {}", size, margins->Bottom * ImageScale,
                       margins->Top * ImageScale, margins->Left * ImageScale, margins->Right * ImageScale);
}

} // namespace Noruk::Sheets
