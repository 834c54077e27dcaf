#include "stage/scene/MonsterSheets.h"

namespace Noruk::Game {
namespace {

/// Keeps one path in the library for as long as it lives.
struct Loan {
    Loan(SheetLibrary& library, std::string path)
        : Library(library), Path(std::move(path)), Frames(library.GetSheet(Path)) {}
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

    ~Loan() {
        // The library's record of a missing picture stays, or it would be logged again at every meeting.
        if (!Frames.IsEmpty()) {
            Library.Release(Path);
        }
    }

    SheetLibrary& Library;
    std::string Path;
    Sheet Frames;
};

} // namespace

const Sheet& MonsterSheets::Lease::Frames() const {
    static const Sheet none;
    return _sheet ? *_sheet : none;
}

MonsterSheets::Lease MonsterSheets::Borrow(const std::string& path) {
    std::weak_ptr<const Sheet>& lent = _lent[path];
    std::shared_ptr<const Sheet> sheet = lent.lock();
    if (!sheet) {
        const auto loan = std::make_shared<Loan>(_library, path);
        sheet = {loan, &loan->Frames};
        lent = sheet;
    }
    return Lease(std::move(sheet));
}

} // namespace Noruk::Game
