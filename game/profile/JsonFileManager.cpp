#include "profile/JsonFileManager.h"

#include "content/EnumNames.h"
#include "content/TalentConfig.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/io/TextExcerpt.h"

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

// A bad value as a log line shows it: scalars cut short, containers one
// level deep with nested ones as [...] and {...}. Never recursive, so a
// value of any depth costs a few dozen bytes.
std::string excerpt(const json& value) {
    if (value.is_string()) return "\"" + eng::excerpt(value.get_ref<const std::string&>()) + "\"";
    if (!value.is_structured()) return eng::excerpt(value.dump());
    const bool array = value.is_array();
    std::string shown = array ? "[" : "{";
    size_t listed = 0;
    for (auto it = value.begin(); it != value.end() && shown.size() < 60; ++it, ++listed) {
        if (listed) shown += ", ";
        if (!array) shown += "\"" + eng::excerpt(it.key(), 20) + "\": ";
        shown += it->is_array() ? "[...]" : it->is_object() ? "{...}" : eng::excerpt(it->dump(), 20);
    }
    if (listed < value.size()) shown += listed ? ", ..." : "...";
    return shown + (array ? "]" : "}");
}

// Entries skipped from one list, logged as one line when the list has been
// read: the count and the first few, however long the list is.
class SkipLog {
public:
    explicit SkipLog(const char* key) : _key(key) {}
    void skip(const json& entry, const std::string& reason) {
        if (_count++ < kShown) _shown += (_shown.empty() ? "" : "; ") + excerpt(entry) + " (" + reason + ")";
    }
    // Logs the line when anything was skipped, and tells whether it was.
    bool flush(size_t entries) const {
        if (_count == 0) return false;
        warn("skipped " + std::to_string(_count) + " of " + std::to_string(entries) + " entries in \"" + _key +
             "\": " + _shown + (_count > kShown ? "; ..." : ""));
        return true;
    }

private:
    static constexpr size_t kShown = 8;
    const char* _key;
    size_t _count = 0;
    std::string _shown;
};

// True when arrays and objects nest deeper than `limit` in what the parser
// reads: its own events, up to where it stops (at the end of the value or
// at the first byte that is not JSON), so bytes past that point count for
// nothing. Builds no value: it runs before the real parse so that nothing
// later walks a deep one.
class DepthProbe : public nlohmann::json_sax<json> {
public:
    explicit DepthProbe(int limit) : _limit(limit) {}
    bool tooDeep() const { return _tooDeep; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool open() {
        _tooDeep = ++_depth > _limit;
        return !_tooDeep; // false stops the parser here
    }
    bool close() {
        --_depth;
        return true;
    }
    int _limit;
    int _depth = 0;
    bool _tooDeep = false;
};

bool nestedDeeperThan(std::string_view text, int limit) {
    DepthProbe probe(limit);
    json::sax_parse(text, &probe);
    return probe.tooDeep();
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
    warn(std::string("key \"") + key + "\" is not a whole number from 0 (" + excerpt(*it) + "); read as missing");
    repaired = true;
    return 0;
}

// The array under `key`, or nullptr when it is missing or of the wrong type.
const json* readArray(const json& object, const char* key, bool& repaired) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (it->is_array()) return &*it;
    warn(std::string("key \"") + key + "\" is not an array (" + excerpt(*it) + "); read as missing");
    repaired = true;
    return nullptr;
}

// Stored identifiers: each must be a value of its enumeration other than
// Non (nothing stores "none"); anything else is skipped. `quietNon`: a Non
// that older builds wrote themselves (finds without a book page) is dropped
// without calling the file repaired.
template <class E>
std::vector<E> readIdList(const json& object, const char* key, bool& repaired, bool quietNon) {
    std::vector<E> ids;
    const json* array = readArray(object, key, repaired);
    if (!array) return ids;
    SkipLog skips(key);
    for (const json& entry : *array) {
        const std::optional<int32_t> raw = asInt32(entry);
        if (quietNon && raw == 0) continue;
        if (raw && *raw != 0 && isValidEnumValue<E>(*raw))
            ids.push_back(static_cast<E>(*raw));
        else
            skips.skip(entry, "not a known identifier");
    }
    if (skips.flush(array->size())) repaired = true;
    return ids;
}

std::vector<std::string> readTalentInfoList(const json& object, const char* key, bool& repaired) {
    std::vector<std::string> entries;
    const json* array = readArray(object, key, repaired);
    if (!array) return entries;
    SkipLog skips(key);
    std::string why;
    for (const json& entry : *array) {
        if (!entry.is_string())
            skips.skip(entry, "not a string");
        else if (JsonFileManager::parseTalentInfo(entry.get_ref<const std::string&>(), &why))
            entries.push_back(entry.get_ref<const std::string&>());
        else
            skips.skip(entry, why);
    }
    if (skips.flush(array->size())) repaired = true;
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

template <auto Member, bool QuietNon>
void readIdField(const json& object, const char* key, GameData& data, bool& repaired) {
    using List = std::remove_reference_t<decltype(data.*Member)>;
    data.*Member = readIdList<typename List::value_type>(object, key, repaired, QuietNon);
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
template <auto Member, bool QuietNon = false>
constexpr SaveKey idListKey(const char* name) {
    return {name, readIdField<Member, QuietNon>, writeField<Member>};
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
    idListKey<&GameData::bookList, true>("bookList"),
    counterKey<&GameData::destroyCandlestickAmount>("destroyCandlestickAmount"),
    counterKey<&GameData::killMonsterAmount>("killMonsterAmount"),
};

void logDamaged(const std::filesystem::path& file, const std::string& reason, bool keptAside) {
    eng::logError(kLogPrefix + std::string("save file ") + file.string() + " is damaged (" + reason + ")" +
                  (keptAside ? "; kept aside as " + JsonFileManager::damagedPath().string() : "") +
                  "; the profile starts from the defaults");
}

// Each older damaged copy moves one number up and the oldest is dropped, so
// damagedPath(0) is free and a second damage never replaces the first.
void makeRoomForDamagedCopy() {
    std::error_code ec;
    std::filesystem::remove(JsonFileManager::damagedPath(JsonFileManager::kDamagedCopiesKept - 1), ec);
    for (size_t age = JsonFileManager::kDamagedCopiesKept - 1; age > 0; --age)
        std::filesystem::rename(JsonFileManager::damagedPath(age - 1), JsonFileManager::damagedPath(age), ec);
}

// A damaged file is moved out of the way before any save can replace it;
// when it cannot be moved (a read-only folder, say) a copy is tried.
bool setDamagedFileAside(const std::filesystem::path& file) {
    makeRoomForDamagedCopy();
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
    makeRoomForDamagedCopy();
    std::error_code ec;
    std::filesystem::copy_file(file, JsonFileManager::damagedPath(), std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec) {
        eng::logError(kLogPrefix + std::string("could not keep a copy of the repaired save: ") + ec.message());
        return;
    }
    eng::logWarning(kLogPrefix + std::string("kept the original save as ") + JsonFileManager::damagedPath().string());
}

// Worked out once per engine context (a test's own context reads the data
// folder afresh).
struct CachedSavePath {
    std::optional<std::filesystem::path> file;
    // The file could not be read (for a reason that may pass): it may hold
    // a profile, so nothing is saved over it in this process.
    bool leftUnread = false;
    // The live profile holds progress the file lacks: the last save failed.
    bool unsaved = false;
};
CachedSavePath& saveState() { return eng::EngineContext::current().service<CachedSavePath>(); }
std::optional<std::filesystem::path>& cachedPath() { return saveState().file; }
} // namespace

std::filesystem::path JsonFileManager::path() {
    if (!cachedPath()) cachedPath() = eng::DataFolder::path() / "data.json";
    return *cachedPath();
}

std::filesystem::path JsonFileManager::damagedPath(size_t age) {
    std::filesystem::path file = path();
    file += ".damaged";
    if (age > 0) file += "." + std::to_string(age);
    return file;
}

std::optional<GameData> JsonFileManager::load() {
    const std::filesystem::path file = path();
    if (!eng::FileIO::exists(file)) {
        eng::log(kLogPrefix + std::string("no save file at ") + file.string() + "; a new profile starts");
        return std::nullopt;
    }
    bool tooBig = false;
    std::error_code readError;
    const std::optional<std::string> text = eng::FileIO::readAllText(file, kMaxFileBytes, &tooBig, &readError);
    if (!text && !tooBig) {
        // Permissions, a read error: nothing says the file is damaged, and
        // it may read again next time, so it is neither set aside nor saved
        // over.
        saveState().leftUnread = true;
        eng::logError(kLogPrefix + std::string("save file ") + file.string() + " cannot be read (" +
                      readError.message() + "); the profile starts from the defaults and is not saved over it");
        return std::nullopt;
    }
    if (!text) {
        logDamaged(file, "larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB", setDamagedFileAside(file));
        return std::nullopt;
    }
    if (nestedDeeperThan(*text, kMaxDepth)) {
        logDamaged(file, "nested deeper than " + std::to_string(kMaxDepth) + " levels", setDamagedFileAside(file));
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
    ENG_LOG_DEBUG("JsonFileManager: 存档路径 " + file.string());
    CachedSavePath& state = saveState();
    if (state.leftUnread) {
        state.unsaved = true;
        return false;
    }
    state.unsaved = !eng::FileIO::writeAllTextAtomic(file, toText(data));
    if (!state.unsaved) return true;
    eng::logError(kLogPrefix + std::string("could not write the save file ") + file.string() +
                  "; the previous save is left as it was");
    return false;
}

bool JsonFileManager::unsaved() { return saveState().unsaved; }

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
    for (const auto& item : object.items()) {
        // A named key, not a structured binding: Clang 14's lambdas cannot
        // capture those.
        const std::string& key = item.key();
        if (std::none_of(std::begin(kSaveKeys), std::end(kSaveKeys),
                         [&](const SaveKey& known) { return key == known.name; }))
            eng::log(kLogPrefix + std::string("ignored unknown key \"") + eng::excerpt(key) + "\"");
    }
    GameData data;
    for (const SaveKey& key : kSaveKeys) key.read(object, key.name, data, repaired);
    return data;
}

std::optional<SaveTalentInfo> JsonFileManager::parseTalentInfo(const std::string& text, std::string* whyNot) {
    const auto skip = [&](const std::string& reason) -> std::optional<SaveTalentInfo> {
        if (whyNot)
            *whyNot = reason;
        else
            warn("skipped talent entry \"" + eng::excerpt(text) + "\": " + reason);
        return std::nullopt;
    };
    if (nestedDeeperThan(text, kMaxDepth)) return skip("not a JSON object");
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
