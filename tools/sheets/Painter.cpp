#include "sheets/Painter.h"

#include "sheets/Filters.h"
#include "sheets/Scatter.h"
#include "sheets/Shapes.h"

#include <fmt/core.h>

#include <algorithm>

namespace Noruk::Sheets {
namespace {

constexpr int MaxPoseDepth = 32;
constexpr std::string_view Nothing = "none";

Blend TakeBlend(Arguments& arguments) {
    if (arguments.Flag("behind")) {
        return Blend::Behind;
    }
    if (arguments.Flag("inside")) {
        return Blend::Inside;
    }
    return arguments.Flag("erase") ? Blend::Erase : Blend::Over;
}

Placement TakePlacement(Arguments& arguments, const Placement& outer, bool takesPosition) {
    const Point position = takesPosition ? arguments.Position().value_or(Point{}) : Point{};
    const Point flips{arguments.Flag("flipx") ? -1.0 : 1.0, arguments.Flag("flipy") ? -1.0 : 1.0};
    return outer.Moved(position)
        .Turned(arguments.Number("turn", 0))
        .Scaled(flips)
        .Scaled(arguments.Pair("scale").value_or(Point{1, 1}));
}

} // namespace

bool TagFilter::Shows(const std::string& tag) const {
    return (Only.empty() || std::ranges::count(Only, tag) > 0) && std::ranges::count(Hidden, tag) == 0;
}

void Painter::Run(const std::vector<Statement>& steps, const Scope& scope, Picture& picture) {
    for (const Statement& step : steps) {
        if (step.Verb() != "for") {
            RunStep(step, scope, picture);
            continue;
        }
        Scope inner = scope;
        for (Variables& round : LoopRounds(step, scope.Values)) {
            inner.Values = std::move(round);
            Run(step.Body, inner, picture);
        }
    }
}

void Painter::RunStep(const Statement& step, const Scope& scope, Picture& picture) {
    const std::string& verb = step.Verb();
    if (!step.Body.empty() && verb != "on" && verb != "group" && verb != "scatter") {
        throw SourceError(step.Body.front(), fmt::format("nothing can be indented under {}", verb));
    }
    Arguments arguments(step, scope.Values, scope.Time);
    Scope inner = scope;
    for (const auto& [name, value] : arguments.Bindings()) {
        inner.Values[name] = value;
    }
    inner.Tag = arguments.Text("as").value_or(scope.Tag);

    if (verb == "on") {
        RunOnFrames(step, arguments, std::move(inner), picture);
    } else if (!ApplyFilter(step, arguments, _library, *scope.Colors, picture)) {
        const Blend blend = TakeBlend(arguments);
        // The points of a line or polygon are its corners, not its position.
        inner.Where = TakePlacement(arguments, scope.Where, verb != "line" && verb != "poly");
        Picture layer(picture.Width(), picture.Height());
        Draw(step, arguments, std::move(inner), layer);
        picture.Paint(layer, 0, 0, blend);
    }
    arguments.Finish();
}

void Painter::RunOnFrames(const Statement& step, Arguments& arguments, Scope scope, Picture& picture) {
    const Clock outer = scope.Time;
    for (const std::string& range : arguments.RemainingWords()) {
        const std::vector<std::string> ends = Split(range, '-');
        const int first = NearestPixel(arguments.ToNumber(ends.front()));
        const int last = NearestPixel(arguments.ToNumber(ends.back()));
        if (first > last || last >= outer.Count) {
            arguments.Fail(fmt::format("{} is not within the frames 0-{}", range, outer.Count - 1));
        }
        if (first <= outer.Frame && outer.Frame <= last) {
            scope.Time = {outer.Frame - first, last - first + 1};
            Run(step.Body, scope, picture);
        }
    }
}

void Painter::Draw(const Statement& step, Arguments& arguments, Scope scope, Picture& layer) {
    if (step.Verb() == "put") {
        Put(arguments, std::move(scope), layer);
    } else if (step.Verb() == "group") {
        Run(step.Body, scope, layer);
    } else if (step.Verb() == "scatter") {
        for (const Particle& particle : Scatter(arguments, scope.Where, scope.Time)) {
            scope.Where = particle.Where;
            scope.Time = particle.Age;
            Run(step.Body, scope, layer);
        }
    } else {
        DrawShape(step, arguments, scope, layer);
    }
}

void Painter::Put(Arguments& arguments, Scope scope, Picture& layer) {
    const std::string name = arguments.Word("a part or pose");
    if (const Part* part = _library.FindPart(name)) {
        if (!scope.Where.KeepsPixels()) {
            arguments.Fail("a part can only be flipped and turned by quarters");
        }
        if (_filter.Shows(scope.Tag)) {
            DrawPart(*part, scope.Where, layer);
        }
    } else if (const Recipe* pose = _library.FindPose(name)) {
        if (++scope.Depth > MaxPoseDepth) {
            arguments.Fail(fmt::format("the pose '{}' contains itself", name));
        }
        for (const auto& [variable, value] : pose->Values) {
            scope.Values[variable] = value;
        }
        const Arguments header(*pose->Definition, scope.Values, scope.Time);
        scope.Values.insert(header.Bindings().begin(), header.Bindings().end());
        scope.Colors = pose->Colors;
        Run(pose->Definition->Body, scope, layer);
    } else if (name != Nothing) {
        arguments.Fail(fmt::format("there is no part or pose '{}'", name));
    }
}

void Painter::DrawPart(const Part& part, const Placement& where, Picture& layer) {
    const Placement grid = where.Moved(part.Pivot * -1);
    part.Pixels.ForEachDrawn([&](int x, int y, Pixel pixel) {
        const Point at = grid.ToFrame({1.0 * x, 1.0 * y});
        layer.Set(NearestPixel(at.X), NearestPixel(at.Y), pixel);
    });
    if (part.Tip) {
        _weapon = {where.Origin, grid.ToFrame(*part.Tip)};
    }
}

void Painter::DrawShape(const Statement& step, Arguments& arguments, const Scope& scope, Picture& layer) const {
    const std::optional<Shape> shape = MakeShape(step.Verb(), arguments);
    if (!shape) {
        arguments.Fail(fmt::format("there is no step '{}'", step.Verb()));
    }
    const Pixel color = scope.Colors->Get(arguments.Word("a colour key").front(), step);
    if (!_filter.Shows(scope.Tag)) {
        return;
    }
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            if ((*shape)(scope.Where.FromFrame({1.0 * x, 1.0 * y}))) {
                layer.Set(x, y, color);
            }
        }
    }
}

} // namespace Noruk::Sheets
