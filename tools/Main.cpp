#include "sheets/ContactSheet.h"
#include "sheets/IconFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <regex>

namespace {

using namespace Noruk::Sheets;

constexpr std::string_view Usage = R"(usage: noruk-sheets ART_FOLDER [options]
  --match REGEX    only the sheets with a match in their path
  --out FOLDER     write each sheet as a PNG
  --poses FILE     write the table WeaponSkinPoses
  --icon FILE      write the sheets as one Windows icon
  --measure        print sizes and margins
  --contact FILE   write a contact sheet, shaped by:
    --zoom N  --width PIXELS  --no-names  --first-frame  --silhouettes)";

struct Options {
    std::string Folder, Match, Out, Poses, Icon, Contact;
    bool Measure = false;
    ContactOptions Look;
};

Options ParseOptions(const std::vector<std::string>& words) {
    Options options;
    std::size_t next = 0;
    const auto take = [&] {
        if (next == words.size()) {
            throw std::runtime_error(std::string(Usage));
        }
        return words[next++];
    };
    const std::map<std::string_view, std::string*> texts{{"--match", &options.Match},
                                                         {"--out", &options.Out},
                                                         {"--poses", &options.Poses},
                                                         {"--icon", &options.Icon},
                                                         {"--contact", &options.Contact}};
    const std::map<std::string_view, int*> numbers{{"--zoom", &options.Look.Zoom}, {"--width", &options.Look.Width}};
    const std::map<std::string_view, std::pair<bool*, bool>> switches{
        {"--measure", {&options.Measure, true}},
        {"--no-names", {&options.Look.Names, false}},
        {"--first-frame", {&options.Look.FirstFrameOnly, true}},
        {"--silhouettes", {&options.Look.Silhouettes, true}},
    };

    options.Folder = take();
    while (next < words.size()) {
        const std::string word = take();
        if (texts.contains(word)) {
            *texts.at(word) = take();
        } else if (numbers.contains(word)) {
            *numbers.at(word) = std::max(1, std::stoi(take()));
        } else if (switches.contains(word)) {
            *switches.at(word).first = switches.at(word).second;
        } else {
            throw std::runtime_error(std::string(Usage));
        }
    }
    return options;
}

std::vector<Sheet> PaintMatching(const Options& options) {
    const Library library(ReadSources(options.Folder));
    const std::regex pattern(options.Match);
    std::vector<Sheet> sheets;
    for (const std::string& path : library.SheetPaths()) {
        if (std::regex_search(path, pattern)) {
            sheets.push_back(PaintSheet(library, path));
        }
    }
    if (sheets.empty()) {
        throw std::runtime_error("no sheet matches");
    }
    return sheets;
}

/// Makes the folders on the way.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Run(const Options& options) {
    const std::vector<Sheet> sheets = PaintMatching(options);
    for (const Sheet& sheet : sheets) {
        if (!options.Out.empty()) {
            Write(std::filesystem::path(options.Out) / (sheet.Path + ".png"), Image::FromSheet(sheet).Png());
        }
        if (options.Measure) {
            fmt::print("{}\n", Measure(sheet));
        }
    }
    if (!options.Poses.empty()) {
        Write(options.Poses, PoseTable(sheets));
    }
    if (!options.Icon.empty()) {
        Write(options.Icon, IconFile(sheets));
    }
    if (!options.Contact.empty()) {
        Write(options.Contact, MakeContactSheet(sheets, options.Look).Png());
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        Run(ParseOptions({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        std::fputc('\n', stderr);
        return 1;
    }
}
