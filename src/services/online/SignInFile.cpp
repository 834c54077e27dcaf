#include "services/online/SignInFile.h"

#include "base/TaggedLog.h"
#include "os/Crypto.h"
#include "os/FileSystem.h"
#include "os/SecretStore.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace Noruk::Game {
namespace {

using Json = nlohmann::json;

constexpr Base::TaggedLog Log{"Online"};

constexpr std::size_t NameDigits = 32;
constexpr const char* InstallIdKey = "installId";
constexpr const char* ProofsKey = "proofs";

bool IsInstallId(std::string_view text) {
    return text.size() == 2 * SignInStore::InstallIdBytes &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string TextAt(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

SignInFile::SignInFile(const Os::Path& folder, std::string_view address)
    : _file(folder / ("sign-in-" + (address.empty() ? "local" : Os::Sha256Hex(address).substr(0, NameDigits)))),
      _beside(Os::WithSuffix(_file, "-install")) {}

std::optional<std::string> SignInFile::Load() {
    std::optional<Lines> lines = Read();
    if (!lines || lines->Secret.empty()) {
        return std::nullopt;
    }
    return std::move(lines->Secret);
}

void SignInFile::Save(const std::string& secret) {
    try {
        std::ignore = Read();
    } catch (const std::exception&) {
        // An unreadable sign-in is replaced all the same: the new secret is the one that counts.
    }
    Os::WriteSecret(_file, secret);
}

std::string SignInFile::InstallId() {
    if (_installId.empty()) {
        const std::optional<Lines> lines = Read();
        Json beside = ReadBeside();
        _installId = TextAt(beside, InstallIdKey);
        if (!IsInstallId(_installId)) {
            // Where moving it aside failed, the second line still has it.
            _installId =
                lines && IsInstallId(lines->Second) ? lines->Second : Os::RandomHex(SignInStore::InstallIdBytes);
            beside[InstallIdKey] = _installId;
            try {
                WriteBeside(beside);
            } catch (const std::exception& error) {
                Log.Warning("설치 번호를 쓰지 못했다 — 이번 실행에만 쓴다: {0}", error.what());
            }
        }
    }
    return _installId;
}

std::optional<std::string> SignInFile::LoadProof(const std::string& username) {
    const Json beside = ReadBeside();
    const auto proofs = beside.find(ProofsKey);
    const std::string proof = proofs != beside.end() && proofs->is_object() ? TextAt(*proofs, username) : "";
    return proof.empty() ? std::nullopt : std::optional(proof);
}

void SignInFile::SaveProof(const std::string& username, const std::string& proof) {
    Json beside = ReadBeside();
    if (!beside[ProofsKey].is_object()) {
        beside[ProofsKey] = Json::object();
    }
    beside[ProofsKey][username] = proof;
    WriteBeside(beside);
}

std::optional<SignInFile::Lines> SignInFile::Read() {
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
    if (end == std::string::npos) {
        return Lines{.Secret = *text};
    }
    Lines lines{.Secret = text->substr(0, end), .Second = text->substr(end + 1)};
    MoveInstallIdAside(lines);
    return lines;
}

/// An older game takes a second line for part of the secret, and would start a new player.
void SignInFile::MoveInstallIdAside(const Lines& lines) {
    try {
        Json beside = ReadBeside();
        if (!IsInstallId(TextAt(beside, InstallIdKey)) && IsInstallId(lines.Second)) {
            beside[InstallIdKey] = lines.Second;
            WriteBeside(beside);
        }
        Os::WriteSecret(_file, lines.Secret);
    } catch (const std::exception& error) {
        Log.Warning("로그인 파일을 한 줄로 되돌리지 못했다: {0}", error.what());
    }
}

/// Missing, or holding something else, it counts as empty: it spares a wait and names the install, no more. One that
/// cannot be read just now throws, so that what it holds is not replaced.
Json SignInFile::ReadBeside() const {
    if (!Os::Disk().Exists(_beside)) {
        return Json::object();
    }
    std::ignore = Os::Disk().Read(_beside);
    Json beside = Json::parse(Os::ReadSecret(_beside).value_or(""), nullptr, false);
    return beside.is_object() ? beside : Json::object();
}

void SignInFile::WriteBeside(const Json& beside) {
    Os::WriteSecret(_beside, beside.dump());
}

} // namespace Noruk::Game
