#include "services/update/UpdateFolder.h"

#include "base/TaggedLog.h"
#include "base/Text.h"

namespace Noruk::Game {

namespace fs = std::filesystem;

namespace {

constexpr Base::TaggedLog Log{"UpdateService"};

/// Windows' rules, which are the strictest.
std::string SafeInFileName(std::string_view text) {
    constexpr std::u32string_view Forbidden = U"\"<>|:*?\\/";
    std::u32string safe = Base::ToUtf32(text);
    for (char32_t& character : safe) {
        if (Base::IsControl(character) || Forbidden.find(character) != std::u32string_view::npos) {
            character = '_';
        }
    }
    return Base::ToUtf8(safe);
}

} // namespace

Os::Path UpdateFolder::Archive(std::string_view version) const {
    return _path / Os::ToPath("Noruk-" + SafeInFileName(version) + ".zip");
}

void UpdateFolder::Create() const {
    fs::create_directories(_path);
}

void UpdateFolder::CleanOld(const Os::Path& keep) const {
    try {
        if (!fs::exists(_path)) {
            return;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(_path)) {
            const bool isLog = Base::EqualsIgnoreCase(Os::ToText(entry.path().extension()), ".log");
            if (!entry.is_directory() && !isLog && entry.path() != keep) {
                TryDelete(entry.path());
            }
        }
        fs::remove_all(_path / "extract");
    } catch (const std::exception& error) {
        Log.Info("지난 파일 정리 못 함 — {0}", error.what());
    }
}

void UpdateFolder::TryDelete(const Os::Path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace Noruk::Game
