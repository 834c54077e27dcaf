#include "sheets/Filters.h"

#include "sheets/Placement.h"

namespace Noruk::Sheets {
namespace {

template <typename Change>
void ChangePixels(Picture& picture, Change change) {
    picture.ForEachDrawn([&](int x, int y, Pixel pixel) { picture.Set(x, y, change(pixel)); });
}

void Recolor(const Statement& step, Arguments& arguments, const Palette& palette, Picture& picture) {
    const std::string from = arguments.Word("the keys to change");
    const std::string to = arguments.Word("their new keys");
    if (from.size() != to.size()) {
        arguments.Fail("recolor needs as many new keys as old ones");
    }
    ChangePixels(picture, [&](Pixel pixel) {
        const std::size_t index = from.find(pixel.Key);
        return index == std::string::npos ? pixel : palette.Get(to[index], step);
    });
}

/// Whether an ellipse is drawn all over. What the frame cuts off counts as drawn: a flame goes on below the ground.
bool Covers(const Picture& picture, Point centre, Point radii) {
    for (int y = NearestPixel(centre.Y - radii.Y); y <= NearestPixel(centre.Y + radii.Y); ++y) {
        for (int x = NearestPixel(centre.X - radii.X); x <= NearestPixel(centre.X + radii.X); ++x) {
            if (InEllipse(Point{1.0 * x, 1.0 * y} - centre, radii) && picture.Contains(x, y) &&
                picture.At(x, y).IsEmpty()) {
                return false;
            }
        }
    }
    return true;
}

void PaintCore(Arguments& arguments, Pixel color, Picture& picture) {
    const Point depth = arguments.RequiredPair("depth");
    const Point shift = arguments.Pair("shift").value_or(Point{});
    picture.ForEachDrawn([&](int x, int y, Pixel) {
        if (Covers(picture, Point{1.0 * x, 1.0 * y} - shift, depth)) {
            picture.Set(x, y, color);
        }
    });
}

} // namespace

bool ApplyFilter(const Statement& step, Arguments& arguments, const Library& library, const Palette& palette,
                 Picture& picture) {
    const std::string& verb = step.Verb();
    const auto takeColor = [&] { return palette.Get(arguments.Word("a colour key").front(), step); };
    if (verb == "outline") {
        picture.Paint(picture.Rim(takeColor()), 0, 0, Blend::Over);
    } else if (verb == "rim") {
        picture = picture.Rim(takeColor());
    } else if (verb == "core") {
        PaintCore(arguments, takeColor(), picture);
    } else if (verb == "fill") {
        ChangePixels(picture, [color = takeColor()](Pixel) { return color; });
    } else if (verb == "keep") {
        const std::string keys = arguments.Word("the keys to keep");
        ChangePixels(picture, [&](Pixel pixel) { return keys.find(pixel.Key) == std::string::npos ? Pixel{} : pixel; });
    } else if (verb == "swap") {
        const Palette& other = library.GetPalette(arguments.Word("a palette"), step);
        ChangePixels(picture, [&](Pixel pixel) { return other.FindOwn(pixel.Key).value_or(pixel); });
    } else if (verb == "recolor") {
        Recolor(step, arguments, palette, picture);
    } else {
        return false;
    }
    return true;
}

} // namespace Noruk::Sheets
