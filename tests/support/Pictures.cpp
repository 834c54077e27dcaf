#include "support/Pictures.h"

#include "engine/Resources.h"
#include "os/FileSystem.h"
#include "os/Process.h"
#include "support/Folders.h"

#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Noruk::Testing {

namespace {

/// A pixel differs when one of its channels is further off than this.
constexpr int ChannelTolerance = 6;
/// Fewer than the smallest letter has.
constexpr int DifferingPixelsAllowed = 4;

bool Differs(std::uint32_t a, std::uint32_t b) {
    return std::ranges::any_of(std::array{0, 8, 16}, [=](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > ChannelTolerance;
    });
}

/// Empty when they match.
std::string DescribeMismatch(const Engine::Picture& picture, const Engine::TexturePtr& reference) {
    if (!reference) {
        return "there is no reference";
    }
    if (reference->Width() != picture.Width || reference->Height() != picture.Height) {
        return "the size differs";
    }
    int differing = 0;
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
        differing += Differs(picture.Pixels[i], reference->Pixels()[i]) ? 1 : 0;
    }
    return differing > DifferingPixelsAllowed ? std::to_string(differing) + " pixels differ" : "";
}

void CollectTexts(const Engine::Node& node, std::vector<std::string>& texts) {
    if (!node.IsVisible()) {
        return;
    }
    if (const auto* label = dynamic_cast<const Engine::Label*>(&node); label != nullptr && label->IsEnabled()) {
        if (std::string text = label->ShownText(); !text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    for (const auto& child : node.Children()) {
        CollectTexts(*child, texts);
    }
}

int Pixels(int units, float scale) {
    return static_cast<int>(std::lround(static_cast<float>(units) * scale));
}

} // namespace

Engine::Font& SharedFont(Engine::FontFace face) {
    static const Engine::ResourceFolder folder(ResourceFolder());
    static Engine::Font korean(folder.FontFile(), folder.FallbackFontFile());
    static Engine::Font japanese(folder.FontFile(), folder.FallbackFontFile());
    Engine::Font& font = face == Engine::FontFace::Japanese ? japanese : korean;
    font.SetFace(face);
    return font;
}

TestCanvas::TestCanvas(int width, int height, float scale, Engine::FontFace face)
    : Canvas(SharedFont(face), Pixels(width, scale), Pixels(height, scale)) {
    SetScale(scale);
}

Engine::TexturePtr SolidTexture(int width, int height, Engine::Color color) {
    return std::make_shared<const Engine::Texture>(
        width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, color.Premultiplied()));
}

testing::AssertionResult ShowsFitted(const Engine::Label& label, std::string_view marked) {
    const std::string marks = Engine::Yielding("");
    const std::string_view begins = std::string_view(marks).substr(0, marks.size() / 2);
    const std::string_view ends = std::string_view(marks).substr(marks.size() / 2);
    const std::size_t partAt = marked.find(begins);
    const std::size_t partEnd = marked.find(ends);
    if (partAt == std::string_view::npos || partEnd < partAt) {
        return testing::AssertionFailure() << "no yielding part in " << marked;
    }
    const std::string_view before = marked.substr(0, partAt);
    const std::string_view part = marked.substr(partAt + begins.size(), partEnd - partAt - begins.size());
    const std::string_view after = marked.substr(partEnd + ends.size());

    const std::string shown = label.ShownText();
    const float width = label.PreferredWidthOf(shown) * label.ShownFontSize() / label.FontSize();
    const auto failure = [&] {
        return testing::AssertionFailure() << "\"" << shown << "\" (" << width << " wide in " << label.Width() << ")";
    };
    if (width > label.Width() + 0.01F || shown.size() < before.size() + after.size() || !shown.starts_with(before) ||
        !shown.ends_with(after)) {
        return failure();
    }
    constexpr std::string_view Ellipsis = "…";
    std::string_view middle =
        std::string_view(shown).substr(before.size(), shown.size() - before.size() - after.size());
    const bool cut = middle.ends_with(Ellipsis) && part.starts_with(middle.substr(0, middle.size() - Ellipsis.size()));
    if (middle != part && !cut) {
        return failure();
    }
    return testing::AssertionSuccess();
}

std::vector<std::string> VisibleTexts(const Engine::Node& root) {
    std::vector<std::string> texts;
    CollectTexts(root, texts);
    return texts;
}

Engine::Node* FindVisible(const Engine::Node& root, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : root.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (child->Name() == path) {
            return child.get();
        }
        if (Engine::Node* found = FindVisible(*child, child->Name() == first ? path.substr(first.size() + 1) : path)) {
            return found;
        }
    }
    return nullptr;
}

void WritePng(const Engine::Picture& picture, const std::filesystem::path& file, int zoom) {
    const int width = picture.Width * zoom;
    const int height = picture.Height * zoom;
    std::vector<unsigned char> rgb;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            for (const int shift : {16, 8, 0}) {
                rgb.push_back(static_cast<unsigned char>(picture.RgbAt(x / zoom, y / zoom) >> shift));
            }
        }
    }
    std::string png;
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), 0);
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Os::Disk().Write(file, png);
}

testing::AssertionResult MatchesReference(const Engine::Picture& picture, std::string_view name) {
    const Os::Path relative = Os::WithSuffix("pictures" / Os::ToPath(name), ".png");
    const Os::Path reference = SourceFolder() / "tests" / relative;
    const std::string mismatch =
        DescribeMismatch(picture, Engine::Texture::FromPng(Os::TryReadFile(reference).value_or("")));
    if (mismatch.empty()) {
        return testing::AssertionSuccess();
    }
    if (Os::EnvironmentVariable("NORUK_RENEW_PICTURES") == "1") {
        WritePng(picture, reference);
        return testing::AssertionSuccess();
    }
    WritePng(picture, BuildFolder() / relative);
    return testing::AssertionFailure() << name << ": " << mismatch << "; see " << Os::ToText(BuildFolder() / relative)
                                       << ", and run with NORUK_RENEW_PICTURES=1 if it is right";
}

} // namespace Noruk::Testing
