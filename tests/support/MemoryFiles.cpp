#include "support/MemoryFiles.h"

namespace Noruk::Testing {

std::string MemoryFiles::Read(const Os::Path& file) {
    if (!Exists(file)) {
        throw Os::FileError("no such file");
    }
    return Contents[file];
}

void MemoryFiles::Write(const Os::Path& file, std::string_view contents, Os::Access) {
    BeforeChanging(file);
    Contents[file] = contents;
}

void MemoryFiles::Move(const Os::Path& from, const Os::Path& to) {
    BeforeChanging(to);
    Contents[to] = Read(from);
    Contents.erase(from);
}

void MemoryFiles::Remove(const Os::Path& file) {
    BeforeChanging(file);
    Contents.erase(file);
}

void MemoryFiles::BeforeChanging(const Os::Path& file) {
    Killed = Killed || (ChangesLeft && (*ChangesLeft)-- == 0);
    if (Killed || (Locked && Os::ToText(file.filename()).starts_with(*Locked))) {
        throw Os::FileError("injected fault");
    }
}

} // namespace Noruk::Testing
