#include "profile/JsonFileManager.h"

#include "content/EnumNames.h"
#include "content/TalentConfig.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <type_traits>

namespace cf {
namespace {
using json = nlohmann::json;

constexpr int kIndent = 4;
const char* const kLogPrefix = "JsonFileManager: ";

void warn(const std::string& line) { eng::logWarning(kLogPrefix + line); }

// Log lines quote at most this much of a bad entry.
std::string excerpt(const std::string& text) {
    constexpr std::size_t kMax = 60;
    std::string shown = text.size() > kMax ? text.substr(0, kMax) + "..." : text;
    for (char& c : shown) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    return shown;
}

// A whole number that fits the int32 fields of the file.
std::optional<int32_t> asInt32(const json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

// Counters (gold, costs, lifetime statistics) are whole numbers from 0; any
// other value, like a key of the wrong type, reads as missing.
int32_t readCounter(const json& object, const char* key, bool& repaired) {
    auto it = object.find(key);
    if (it == object.end()) return 0;
    const std::optional<int32_t> v = asInt32(*it);
    if (v && *v >= 0) return *v;
    warn(std::string("key \"") + key + "\" is not a whole number from 0 (" + excerpt(it->dump()) +
         "); read as missing");
    repaired = true;
    return 0;
}

// The array under `key`, or nullptr when it is missing or of the wrong type.
const json* readArray(const json& object, const char* key, bool& repaired) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (it->is_array()) return &*it;
    warn(std::string("key \"") + key + "\" is not an array (" + excerpt(it->dump()) + "); read as missing");
    repaired = true;
    return nullptr;
}

// Stored identifiers: each must be a value of its enumeration other than
// Non (nothing stores "none"); anything else is skipped.
template <class E>
std::vector<E> readIdList(const json& object, const char* key, bool& repaired) {
    std::vector<E> ids;
    const json* array = readArray(object, key, repaired);
    if (!array) return ids;
    for (const json& entry : *array) {
        const std::optional<int32_t> raw = asInt32(entry);
        if (raw && *raw != 0 && isValidEnumValue<E>(*raw)) {
            ids.push_back(static_cast<E>(*raw));
            continue;
        }
        warn(std::string("skipped ") + excerpt(entry.dump()) + " in \"" + key + "\": not a known identifier");
        repaired = true;
    }
    return ids;
}

std::vector<std::string> readTalentInfoList(const json& object, const char* key, bool& repaired) {
    std::vector<std::string> entries;
    const json* array = readArray(object, key, repaired);
    if (!array) return entries;
    for (const json& entry : *array) {
        if (!entry.is_string()) {
            warn("skipped talent entry " + excerpt(entry.dump()) + ": not a string");
            repaired = true;
            continue;
        }
        const std::string& text = entry.get_ref<const std::string&>();
        if (JsonFileManager::parseTalentInfo(text))
            entries.push_back(text);
        else
            repaired = true;
    }
    return entries;
}

// --- the file's keys ---------------------------------------------------------
// One row per key, in file order: its name, how it is read into the record
// (forgiving, logged) and how it is written. A new key is one row.
struct SaveKey {
    const char* name;
    void (*read)(const json& object, const char* key, GameData& data, bool& repaired);
    void (*write)(const GameData& data, nlohmann::ordered_json& out);
};

template <auto Member>
void readCounterField(const json& object, const char* key, GameData& data, bool& repaired) {
    data.*Member = readCounter(object, key, repaired);
}

template <auto Member>
void readIdField(const json& object, const char* key, GameData& data, bool& repaired) {
    using List = std::remove_reference_t<decltype(data.*Member)>;
    data.*Member = readIdList<typename List::value_type>(object, key, repaired);
}

void readTalentField(const json& object, const char* key, GameData& data, bool& repaired) {
    data.talentInfoList = readTalentInfoList(object, key, repaired);
}

// Counters and the talent texts are written as they are; identifiers as
// their numbers.
using ordered_json = nlohmann::ordered_json;
ordered_json fileValue(int32_t counter) { return counter; }
ordered_json fileValue(const std::vector<std::string>& texts) { return texts; }
template <class E>
ordered_json fileValue(const std::vector<E>& ids) {
    ordered_json array = ordered_json::array();
    for (E id : ids) array.push_back(static_cast<int32_t>(id));
    return array;
}

template <auto Member>
void writeField(const GameData& data, nlohmann::ordered_json& out) {
    out = fileValue(data.*Member);
}

template <auto Member>
constexpr SaveKey counterKey(const char* name) {
    return {name, readCounterField<Member>, writeField<Member>};
}
template <auto Member>
constexpr SaveKey idListKey(const char* name) {
    return {name, readIdField<Member>, writeField<Member>};
}

const SaveKey kSaveKeys[] = {
    counterKey<&GameData::gold>("gold"),
    counterKey<&GameData::talentCost>("talentCost"),
    idListKey<&GameData::ownHeroList>("ownHeroList"),
    idListKey<&GameData::unlockAchievementList>("unlockAchievementList"),
    idListKey<&GameData::unlockHeroList>("unlockHeroList"),
    idListKey<&GameData::unlockWeaponList>("unlockWeaponList"),
    idListKey<&GameData::unlockWeaponItemList>("unlockWeaponItemList"),
    {"talentInfoList", readTalentField, writeField<&GameData::talentInfoList>},
    idListKey<&GameData::bookList>("bookList"),
    counterKey<&GameData::destroyCandlestickAmount>("destroyCandlestickAmount"),
    counterKey<&GameData::killMonsterAmount>("killMonsterAmount"),
};

void logDamaged(const std::filesystem::path& file, const std::string& reason, bool keptAside) {
    eng::logError(kLogPrefix + std::string("save file ") + file.string() + " is damaged (" + reason + ")" +
                  (keptAside ? "; kept aside as " + JsonFileManager::damagedPath().string() : "") +
                  "; the profile starts from the defaults");
}

// A damaged file is moved out of the way before any save can replace it;
// when it cannot be moved (a read-only folder, say) a copy is tried.
bool setDamagedFileAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::rename(file, JsonFileManager::damagedPath(), ec);
    if (!ec) return true;
    std::filesystem::copy_file(file, JsonFileManager::damagedPath(), std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (!ec) return true;
    eng::logError(kLogPrefix + std::string("could not keep the damaged save aside: ") + ec.message());
    return false;
}

// A file that loaded only in part is still in use, so it is copied: the
// next save rewrites it without the parts that were skipped.
void keepCopyOfRepairedFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::copy_file(file, JsonFileManager::damagedPath(), std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec) {
        eng::logError(kLogPrefix + std::string("could not keep a copy of the repaired save: ") + ec.message());
        return;
    }
    eng::logWarning(kLogPrefix + std::string("kept the original save as ") + JsonFileManager::damagedPath().string());
}

std::optional<std::filesystem::path>& cachedPath() {
    static std::optional<std::filesystem::path> file;
    return file;
}
} // namespace

std::filesystem::path JsonFileManager::path() {
    if (!cachedPath()) cachedPath() = eng::DataFolder::path() / "data.json";
    return *cachedPath();
}

std::filesystem::path JsonFileManager::damagedPath() {
    std::filesystem::path file = path();
    file += ".damaged";
    return file;
}

void JsonFileManager::forgetPathForTests() { cachedPath().reset(); }

std::optional<GameData> JsonFileManager::load() {
    const std::filesystem::path file = path();
    if (!eng::FileIO::exists(file)) {
        eng::log(kLogPrefix + std::string("no save file at ") + file.string() + "; a new profile starts");
        return std::nullopt;
    }
    const std::optional<std::string> text = eng::FileIO::readAllText(file);
    if (!text) {
        logDamaged(file, "cannot be read", setDamagedFileAside(file));
        return std::nullopt;
    }
    const json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        logDamaged(file, parsed.is_discarded() ? "not JSON" : "not a JSON object", setDamagedFileAside(file));
        return std::nullopt;
    }
    bool repaired = false;
    GameData data = fromJson(parsed, repaired);
    if (repaired) keepCopyOfRepairedFile(file);
    return data;
}

bool JsonFileManager::save(const GameData& data) {
    const std::filesystem::path file = path();
    eng::log("存档路径 " + file.string());
    if (eng::FileIO::writeAllTextAtomic(file, toText(data))) return true;
    eng::logError(kLogPrefix + std::string("could not write the save file ") + file.string() +
                  "; the previous save is left as it was");
    return false;
}

nlohmann::ordered_json JsonFileManager::toJson(const GameData& data) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const SaveKey& key : kSaveKeys) key.write(data, out[key.name]);
    return out;
}

std::string JsonFileManager::toText(const GameData& data) { return toJson(data).dump(kIndent); }

std::string JsonFileManager::toText(const SaveTalentInfo& info) {
    nlohmann::ordered_json out;
    out["id"] = static_cast<int32_t>(info.id);
    out["level"] = info.level;
    return out.dump(kIndent);
}

GameData JsonFileManager::fromJson(const json& object, bool& repaired) {
    for (const auto& [key, value] : object.items()) {
        if (std::none_of(std::begin(kSaveKeys), std::end(kSaveKeys),
                         [&](const SaveKey& known) { return key == known.name; }))
            eng::log(kLogPrefix + std::string("ignored unknown key \"") + excerpt(key) + "\"");
    }
    GameData data;
    for (const SaveKey& key : kSaveKeys) key.read(object, key.name, data, repaired);
    return data;
}

std::optional<SaveTalentInfo> JsonFileManager::parseTalentInfo(const std::string& text) {
    const auto skip = [&](const std::string& reason) -> std::optional<SaveTalentInfo> {
        warn("skipped talent entry \"" + excerpt(text) + "\": " + reason);
        return std::nullopt;
    };
    const json entry = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (entry.is_discarded() || !entry.is_object()) return skip("not a JSON object");
    const auto idIt = entry.find("id");
    const auto levelIt = entry.find("level");
    if (idIt == entry.end() || levelIt == entry.end() || !asInt32(*idIt) || !asInt32(*levelIt))
        return skip("\"id\" and \"level\" must be whole numbers");
    const int32_t rawId = *asInt32(*idIt);
    const int32_t level = *asInt32(*levelIt);
    const TalentInfo* row =
        isValidEnumValue<TalentId>(rawId) ? TalentConfig::getTalentInfoById(static_cast<TalentId>(rawId)) : nullptr;
    if (!row) return skip("no talent " + std::to_string(rawId));
    if (level < 1 || level > row->maxLevel)
        return skip("level " + std::to_string(level) + " outside 1.." + std::to_string(row->maxLevel));
    return SaveTalentInfo(row->talentId, level);
}

} // namespace cf
