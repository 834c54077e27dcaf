#include "os/MappedFile.h"

#include "os/FileSystem.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Noruk::Os {

MappedFile::MappedFile(const Path& file) : _view(MAP_FAILED) {
    if (const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        _size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
        _view = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        close(descriptor);
    }
    if (_view == MAP_FAILED) {
        throw FileError("파일을 열지 못했다: " + ToText(file));
    }
}

MappedFile::~MappedFile() {
    munmap(_view, _size);
}

} // namespace Noruk::Os
