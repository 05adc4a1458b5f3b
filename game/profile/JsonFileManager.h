#pragma once

#include "profile/GameData.h"
#include "profile/SaveTalentInfo.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace cf {

// The save file: text form of GameData, and reading and writing it under
// the data folder. The reader is forgiving: whatever part of a file is
// valid is kept, and everything skipped is logged.
class JsonFileManager {
public:
    JsonFileManager() = delete;

    // <data folder>/data.json, fixed on first use: the file that was read is
    // the one every later save writes (the app sets --data-dir before the
    // profile is first touched).
    static std::filesystem::path path();
    // Where damaged saves are kept: <data folder>/data.json.damaged for the
    // newest (age 0), then data.json.damaged.1 and on up to
    // kDamagedCopiesKept - 1; the oldest beyond is dropped.
    static std::filesystem::path damagedPath(size_t age = 0);
    static constexpr size_t kDamagedCopiesKept = 5;
    // A real profile is under 2 KiB even with everything unlocked; a larger
    // file is damage, refused before it is read whole.
    static constexpr size_t kMaxFileBytes = 256 * 1024;
    // The file nests two levels (the object, its lists); deeper is damage.
    static constexpr int kMaxDepth = 16;

    // The stored record, or nothing when there is no file, it is damaged
    // (too large, nested too deep, not JSON, not an object) or it cannot be
    // read. A damaged file is moved aside to damagedPath() so the next save
    // cannot destroy it; one that cannot be read (permissions, a read
    // error) may be whole, so it stays where it is and no save of this
    // process replaces it.
    static std::optional<GameData> load();
    // Logs "JsonFileManager: 存档路径 <path>" and replaces the file
    // atomically; a failed write is logged and leaves the old file whole.
    // The live profile keeps what was not written, and the next save
    // writes it all again.
    static bool save(const GameData& data);
    // Whether the last save did not reach the file (it failed, or the file
    // could not be read and is kept): progress lives only in memory.
    static bool unsaved();

    // The record as the file's JSON object (keys in file order).
    static nlohmann::ordered_json toJson(const GameData& data);
    // Indented text, as written to the file.
    static std::string toText(const GameData& data);
    static std::string toText(const SaveTalentInfo& info);

    // Reads a parsed file into a record: a key of the wrong type reads as
    // missing and identifiers outside their enumeration are skipped, each
    // with a log line. `repaired` tells whether anything was skipped.
    static GameData fromJson(const nlohmann::json& object, bool& repaired);
    // One talentInfoList entry, or nothing when it cannot be parsed or names
    // no talent row or a level outside 1..maxLevel: the reason goes to
    // `*whyNot` when given, else to the log.
    static std::optional<SaveTalentInfo> parseTalentInfo(const std::string& text, std::string* whyNot = nullptr);
};

} // namespace cf
