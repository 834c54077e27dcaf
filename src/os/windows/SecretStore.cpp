#include "os/SecretStore.h"

#include "os/FileSystem.h"

#include <windows.h>

#include <dpapi.h>

namespace Noruk::Os {

namespace {

DATA_BLOB Borrow(std::string_view bytes) {
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

std::string Take(const DATA_BLOB& blob) {
    std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
    SecureZeroMemory(blob.pbData, blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

} // namespace

void WriteSecret(const Path& file, std::string_view secret) {
    DATA_BLOB plain = Borrow(secret);
    DATA_BLOB sealed{};
    if (!CryptProtectData(&plain, L"Noruk", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed)) {
        throw FileError("CryptProtectData: Windows error " + std::to_string(GetLastError()));
    }
    Disk().Replace(file, Take(sealed), Access::OwnerOnly);
}

std::optional<std::string> ReadSecret(const Path& file) {
    const auto contents = TryReadFile(file);
    if (!contents) {
        return std::nullopt;
    }
    DATA_BLOB sealed = Borrow(*contents);
    DATA_BLOB plain{};
    if (!CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain)) {
        return std::nullopt;
    }
    return Take(plain);
}

} // namespace Noruk::Os
