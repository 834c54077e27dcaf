#include "sheets/Filters.h"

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

} // namespace

bool ApplyFilter(const Statement& step, Arguments& arguments, const Library& library, const Palette& palette,
                 Picture& picture) {
    const std::string& verb = step.Verb();
    const auto takeColor = [&] { return palette.Get(arguments.Word("a colour key").front(), step); };
    if (verb == "outline") {
        picture.Paint(picture.Rim(takeColor()), 0, 0, Blend::Over);
    } else if (verb == "rim") {
        picture = picture.Rim(takeColor());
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
