#include "os/MappedFile.h"

#include "os/FileSystem.h"

#include <windows.h>

namespace Noruk::Os {

MappedFile::MappedFile(const Path& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        LARGE_INTEGER size{};
        GetFileSizeEx(handle, &size);
        _size = static_cast<std::size_t>(size.QuadPart);
        if (HANDLE mapping = CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr)) {
            _view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
            CloseHandle(mapping);
        }
        CloseHandle(handle);
    }
    if (!_view) {
        throw FileError("파일을 열지 못했다: " + ToText(file));
    }
}

MappedFile::~MappedFile() {
    UnmapViewOfFile(_view);
}

} // namespace Noruk::Os
