#pragma once

#include "content/EnumNames.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace cf {

// The run in progress, kept in its own file beside the save (run.json) so
// that a run outlives the process: the system may close the game in the
// background, a tab may be reloaded. The save file's format is untouched.
//
// The file holds one JSON object with "version" and "phase":
// - "running": a snapshot of the run (the run controller writes and reads
//   its other members); at the next start the player may continue it or
//   end it, which banks it.
// - "ending": the run's end has begun. It holds what banking needs (the
//   run's gold and statistics as they were before the end) and the digest
//   of the save file as the end writes it. At the next start a save with
//   that digest means the gold is in; any other means it is not, and the
//   end is done again. So whatever moment the process dies at, the gold is
//   banked exactly once.
class RunFile {
public:
    RunFile() = delete;

    static constexpr int32_t kVersion = 1;
    // A snapshot is a few kilobytes; more is damage, refused before it is read whole.
    static constexpr size_t kMaxFileBytes = 256 * 1024;

    // <data folder>/run.json
    static std::filesystem::path path();
    // The kept record, or nothing: no file, or one that is damaged (not a
    // JSON object, too large) or of another version, which is set aside as
    // run.json.damaged with a log line.
    static std::optional<nlohmann::json> load();
    // Replaces the file atomically with `record` (its version added).
    static bool write(nlohmann::json record);
    static void remove();
    // A record that turned out unusable: logged and moved aside.
    static void setAside(const std::string& reason);

    // The run's achievement statistics and the lifetime counters they feed,
    // as a JSON object; restoreStatistics puts them back (false, and
    // nothing changed, when the object does not hold them).
    static nlohmann::json statistics();
    static bool restoreStatistics(const nlohmann::json& object);

    // Ends the run for the profile: its achievements are met and `gold`
    // joins the profile's gold, which is saved; the run file goes.
    // When that save cannot be written, the run file stays until a later
    // save reaches the disk (onSaved) or another record replaces it.
    static void bank(int32_t gold);
    // Called by every save that reached the disk.
    static void onSaved();
    // At start-up: a run whose end had begun is finished (banked if its
    // gold is not in the save yet). True when such a record was settled.
    static bool settleEnding(const nlohmann::json& record);

    // An identifier as the run file (and the run dump) stores it: its number.
    template <class E>
    static int32_t numberOf(E value) {
        return static_cast<int32_t>(value);
    }

    // An identifier read back from the run file: a value outside its
    // enumeration throws (std::out_of_range), as a member of the wrong shape
    // does (nlohmann's type_error), and the reader refuses the record.
    template <class E>
    static E idOf(const nlohmann::json& value) {
        const int32_t raw = value.get<int32_t>();
        if (!isValidEnumValue<E>(raw))
            throw std::out_of_range("an identifier outside its table: " + std::to_string(raw));
        return static_cast<E>(raw);
    }

    // FNV-1a of the text, as 16 hex digits: the save file's digest.
    static std::string digest(const std::string& text);
};

} // namespace cf
