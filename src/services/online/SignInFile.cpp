#include "services/online/SignInFile.h"

#include "base/TaggedLog.h"
#include "os/Crypto.h"
#include "os/FileSystem.h"
#include "os/SecretStore.h"

#include <tuple>

namespace Noruk::Game {
namespace {

constexpr Base::TaggedLog Log{"Online"};

constexpr std::size_t NameDigits = 32;
constexpr std::size_t InstallIdBytes = 8;

bool IsInstallId(std::string_view text) {
    return text.size() == 2 * InstallIdBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

SignInFile::SignInFile(const Os::Path& folder, std::string_view address)
    : _file(folder / ("sign-in-" + (address.empty() ? "local" : Os::Sha256Hex(address).substr(0, NameDigits)))) {}

std::optional<std::string> SignInFile::Load() {
    std::optional<std::pair<std::string, std::string>> lines = Read();
    if (!lines || lines->first.empty()) {
        return std::nullopt;
    }
    return std::move(lines->first);
}

void SignInFile::Save(const std::string& secret) {
    if (_installId.empty()) {
        try {
            const auto lines = Read();
            _installId = lines && IsInstallId(lines->second) ? lines->second : "";
        } catch (const std::exception&) {
            // The file is replaced all the same, as it always was.
        }
    }
    if (_installId.empty()) {
        _installId = Os::RandomHex(InstallIdBytes);
    }
    Os::WriteSecret(_file, secret + '\n' + _installId);
}

std::string SignInFile::InstallId() {
    if (_installId.empty()) {
        const auto lines = Read();
        if (lines && IsInstallId(lines->second)) {
            _installId = lines->second;
        } else {
            _installId = Os::RandomHex(InstallIdBytes);
            try {
                Os::WriteSecret(_file, (lines ? lines->first : std::string()) + '\n' + _installId);
            } catch (const std::exception& error) {
                Log.Warning("설치 번호를 로그인 파일에 쓰지 못했다 — 이번 실행에만 쓴다: {0}", error.what());
            }
        }
    }
    return _installId;
}

std::optional<std::pair<std::string, std::string>> SignInFile::Read() const {
    if (!Os::Disk().Exists(_file)) {
        return std::nullopt;
    }
    // A file that cannot be read just now throws here: taken for none, it would be replaced by a new player's. One that
    // reads but does not decrypt came from another user or machine, and never will.
    std::ignore = Os::Disk().Read(_file);
    const std::optional<std::string> text = Os::ReadSecret(_file);
    if (!text) {
        return std::nullopt;
    }
    const std::size_t end = text->find('\n');
    return std::pair(text->substr(0, end), end == std::string::npos ? std::string() : text->substr(end + 1));
}

} // namespace Noruk::Game
