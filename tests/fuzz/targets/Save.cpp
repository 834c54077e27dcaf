#include "fuzz/targets/Play.h"
#include "session/SaveJson.h"

namespace Noruk::Fuzz {
namespace {

using namespace Game;

std::optional<WidgetSaveData> TryRead(std::string_view text) {
    try {
        return SaveJson::Read(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void Save(std::string_view input) {
    std::optional<WidgetSaveData> save = TryRead(input);
    if (!save) {
        return;
    }
    Require(TryRead(SaveJson::Write(*save)) == save, "a record is read as it was written");

    save->Migrate();
    GameSession session = OpenSession(*save, CachedTable);
    Play(session);
    session.CatchUp(30);
    session.CaptureSave();
    const std::string written = SaveJson::Write(session.Save());
    const std::optional<WidgetSaveData> read = TryRead(written);
    Require(read && SaveJson::Write(*read) == written, "a played game is read as it was written");

    GameSession restarted = OpenSession(session.Save(), CachedTable);
    restarted.CaptureSave();
    if (!session.Save().bossActive) { // What the last boss left of its limits means nothing.
        session.Save().bossTimeLeft = 0;
        session.Save().bossAttacksLeft = 0;
    }
    if (restarted.Save() != session.Save()) {
        throw std::logic_error("a restart changes " + SaveJson::Write(session.Save()) + "\ninto " +
                               SaveJson::Write(restarted.Save()));
    }
}

} // namespace Noruk::Fuzz
