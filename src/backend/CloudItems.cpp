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

} // namespace

Json CloudItems::Load(const Call& call) {
    Rows item = _database.Query("SELECT value, lock FROM cloud_items WHERE player = ? AND key = ?", call.Player,
                                call.Args.Id("key"));
    return {{"item", item.Next() ? Json{{"value", item.Text(0)}, {"lock", item.Text(1)}} : Json()}};
}

Json CloudItems::Save(const Call& call) {
    const std::string& key = call.Args.Id("key");
    const std::string& value = call.Args.Text("value", MaxValueBytes);
    const std::string heldLock = call.Args.Has("lock") ? call.Args.Text("lock", 2 * LockBytes) : AnyLock;

    // A machine that slept between two attempts repeats a call that the call log has forgotten.
    if (heldLock != AnyLock && _database.Integer("SELECT 1 FROM cloud_items WHERE player = ?1 AND key = ?2 "
                                                 "AND lock != ?3 AND NOT (abandoned AND caller_lock = ?3) "
                                                 "AND NOT (?4 != '' AND call = ?4)",
                                                 call.Player, key, heldLock, call.Id)) {
        throw Refusal(HttpStatus::Conflict, "write_conflict", "the item has been written under another lock");
    }
    if (_database.Integer("SELECT count(*) FROM cloud_items WHERE player = ? AND key != ?", call.Player, key) >=
        MaxItemsPerPlayer) {
        throw Refusal::BadRequest("this player has too many items");
    }

    const std::string lock = Os::RandomHex(LockBytes);
    _database.Run("INSERT INTO cloud_items VALUES (?1, ?2, ?3, ?4, ?5, FALSE, ?6) ON CONFLICT DO UPDATE "
                  "SET lock = ?3, call = ?4, caller_lock = ?5, abandoned = FALSE, value = ?6",
                  call.Player, key, lock, call.Id, heldLock, value);
    return {{"lock", lock}};
}

void CloudItems::Abandon(const std::string& player, const std::string& callId) {
    _database.Run("UPDATE cloud_items SET abandoned = TRUE WHERE player = ? AND call = ?", player, callId);
}

} // namespace Noruk::Backend
