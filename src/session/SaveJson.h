#pragma once

#include "session/WidgetSaveData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save record's text, in the file and in the cloud: one compact JSON object keyed by the record's field names.
namespace Noruk::Game::SaveJson {

/// Holds every number to what `Read` takes, so that the text is read back as it was written.
[[nodiscard]] std::string Write(const WidgetSaveData& data);

// What play can make of a member, with room to spare, so that anything past it was made by something else. A test holds
// the shipped tables' ids and longest absence to them.

/// The most entries that a list of the tables' ids keeps. No table has near as many rows.
inline constexpr std::size_t MostEntries = 1000;
/// The fastest honest player is short of 3,000 stages after a year.
inline constexpr int MostStage = 1'000'000;
/// Of a job, an upgrade, an enhancement or a battle pet: each level costs more than the one before.
inline constexpr int MostLevel = 1'000'000;
/// Of copies, eggs, boxes, tickets, kills towards a boss and the like: fewer than the presses of years.
inline constexpr int MostCount = 1'000'000'000;
/// Of play and of away time that no server has confirmed yet, and of the debt that the away time may become. Each start
/// without a server grants up to the longest absence, however many starts there are, so an honest player's come to
/// the time since a server last answered.
inline constexpr double MostUnverifiedSeconds = 365 * 24 * 3600.0;
/// Of a boss's time left: the balance's limit with every bonus is a minute or two.
inline constexpr double MostBossSeconds = 3600;
/// The last second of the year 9999, for the clocks.
inline constexpr std::int64_t LatestUnixSeconds = 253'402'300'799;
/// The raid's day as year, month and day: 9999-12-31.
inline constexpr int LatestDay = 99'991'231;

/// The record as it was written, not migrated; nothing for a blank text. Unknown members are ignored and absent ones
/// keep their defaults. A member that the record cannot hold costs only itself: a number beyond its range takes the
/// nearest bound (the version and the stage take their defaults: a bound there would run the migrations or raise the
/// best stage), a value of another kind or a text that is no id the default; a list leaves out entries of another kind
/// and keeps its newest entries, those at its end, up to its bound. `repaired` gets the names of those members
/// ("eggs.count" for one inside a list's entries), once each. Throws when the text is no JSON object or nests deeper
/// than any record.
[[nodiscard]] std::optional<WidgetSaveData> Read(std::string_view text, std::vector<std::string>& repaired);
[[nodiscard]] std::optional<WidgetSaveData> Read(std::string_view text);

} // namespace Noruk::Game::SaveJson
