#include "ui/Markup.h"

#include "base/Text.h"
#include "fuzz/Targets.h"
#include "support/Pictures.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Fuzz {

void Markup(std::string_view input) {
    using Engine::Overflow;
    Testing::TestCanvas canvas(96, 48, 1.25F);
    auto& label = canvas.Root().Add<Engine::Label>("Text", 12.0F, Engine::Colors::White, Engine::Align::Center);
    label.SetAnchors({0, 0}, {1, 1});
    label.SetOffsets({8, 8}, {-8, -8});

    label.SetMarkup(false);
    label.SetText(input);
    const std::string asWritten = label.ShownText();
    label.SetMarkup(true);
    label.SetText(Game::Markup::Escape(input));
    Require(label.ShownText() == asWritten, "escaped text looks as it was written");
    label.SetText(Game::Markup::OneLine(input));
    Require(!Base::Contains(label.ShownText(), "\n"), "one line is one line");

    Engine::Picture screen(canvas.PixelWidth(), canvas.PixelHeight());
    label.SetText(input);
    for (const Overflow overflow : {Overflow::Show, Overflow::Ellipsis, Overflow::Truncate}) {
        label.SetOverflow(overflow);
        label.SetWrap((input.size() + static_cast<std::size_t>(overflow)) % 2 == 0);
        label.SetMinFontSize(input.size() % 3 == 0 ? 8 : 0);
        Require(Base::IsValidUtf8(label.ShownText()), "what is shown is text");
        Require(std::isfinite(label.PreferredWidth()) && label.PreferredHeight() >= 0, "any text has a size");
        canvas.Render(screen.AsSurface());
    }

    label.SetText("");
    canvas.Render(screen.AsSurface());
    Require(std::ranges::all_of(screen.Pixels, [](std::uint32_t pixel) { return (pixel & 0xFFFFFFU) == 0; }),
            "no text leaves a trace");
}

} // namespace Noruk::Fuzz
