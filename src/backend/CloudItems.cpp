#include "backend/CloudItems.h"

#include "backend/Database.h"
#include "backend/Refusal.h"
#include "os/Crypto.h"

namespace Noruk::Backend {
namespace {

constexpr std::size_t MaxValueBytes = std::size_t{256} * 1024;
constexpr int MaxItemsPerPlayer = 4;
constexpr std::size_t LockBytes = 12;
constexpr const char* AnyLock = "*";

/// An older game names no machine; it is told apart from the games that do, but not from another like it.
std::string WriterOf(const Call& call) {
    return call.Args.Has("installId") ? call.Args.Id("installId") : std::string();
}

} // namespace

Json CloudItems::Load(const Call& call) {
    const std::string& key = call.Args.Id("key");
    Json found;
    if (Rows item =
            _database.Query("SELECT value, lock FROM cloud_items WHERE player = ? AND key = ?", call.Player, key);
        item.Next()) {
        found = {{"value", item.Text(0)}, {"lock", item.Text(1)}};
    } else {
        return {{"item", Json()}};
    }
    if (call.Args.Has("take") && call.Args.Flag("take")) {
        const std::string lock = Os::RandomHex(LockBytes);
        _database.Run("UPDATE cloud_items SET lock = ?3, call = '', caller_lock = lock, abandoned = FALSE "
                      "WHERE player = ?1 AND key = ?2",
                      call.Player, key, lock);
        Hold(call.Player, WriterOf(call));
        found["taken"] = lock;
    }
    return {{"item", std::move(found)}};
}

Json CloudItems::Save(const Call& call) {
    const std::string& key = call.Args.Id("key");
    const std::string& value = call.Args.Text("value", MaxValueBytes);
    const std::string heldLock = call.Args.Has("lock") ? call.Args.Text("lock", 2 * LockBytes) : AnyLock;
    const std::string writer = WriterOf(call);

    // An abandoned write leaves the lock before it good for the machine that made it alone: another machine of the
    // player's that still holds that lock has been taken over by it. A machine that slept between two attempts
    // repeats a call that the call log has forgotten.
    if (heldLock != AnyLock &&
        _database.Integer("SELECT 1 FROM cloud_items WHERE player = ?1 AND key = ?2 "
                          "AND lock != ?3 AND NOT (abandoned AND caller_lock = ?3 AND writer = ?5) "
                          "AND NOT (?4 != '' AND call = ?4)",
                          call.Player, key, heldLock, call.Id, writer)) {
        throw Refusal(HttpStatus::Conflict, "write_conflict", "the item has been written under another lock");
    }
    if (_database.Integer("SELECT count(*) FROM cloud_items WHERE player = ? AND key != ?", call.Player, key) >=
        MaxItemsPerPlayer) {
        throw Refusal::BadRequest("this player has too many items");
    }

    const std::string lock = Os::RandomHex(LockBytes);
    _database.Run("INSERT INTO cloud_items (player, key, lock, call, caller_lock, abandoned, value, writer) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, FALSE, ?6, ?7) ON CONFLICT DO UPDATE "
                  "SET lock = ?3, call = ?4, caller_lock = ?5, abandoned = FALSE, value = ?6, writer = ?7",
                  call.Player, key, lock, call.Id, heldLock, value, writer);
    Hold(call.Player, writer);
    return {{"lock", lock}};
}

std::optional<std::string> CloudItems::Holder(const std::string& player) {
    return _database.Text("SELECT install FROM cloud_holders WHERE player = ?", player);
}

void CloudItems::Hold(const std::string& player, const std::string& install) {
    _database.Run("INSERT INTO cloud_holders VALUES (?1, ?2) ON CONFLICT DO UPDATE SET install = ?2", player, install);
}

void CloudItems::Abandon(const std::string& player, const std::string& callId) {
    _database.Run("UPDATE cloud_items SET abandoned = TRUE WHERE player = ? AND call = ?", player, callId);
}

} // namespace Noruk::Backend
