#pragma once

#include "core/EventManager.h"
#include "engine/core/EngineContext.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "profile/GameInfo.h"
#include "profile/JsonFileManager.h"
#include "profile/SaveManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::profiletest {

// Every profile test runs in its own engine context (so without a profile,
// with an empty bus) and with its own data folder, and leaves nothing behind
// for the next test.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { eng::DataFolder::setOverride(dataDir.path()); }
    void TearDown() override { eng::DataFolder::setOverride({}); }

    // As in a new process: a fresh context, whose profile is made again from
    // the save file.
    void forgetProcessState() {
        _process.reset();
        _process.emplace();
    }

    GameInfo& profile() { return GameInfo::instance(); }

    // A new process: the profile is created again and reads the file.
    GameInfo& restart() {
        forgetProcessState();
        return GameInfo::instance();
    }

    std::filesystem::path saveFile() const { return dataDir.path() / "data.json"; }
    std::filesystem::path damagedFile() const { return dataDir.path() / "data.json.damaged"; }

    void writeSave(std::string_view text) const { ASSERT_TRUE(eng::FileIO::writeAllTextAtomic(saveFile(), text)); }
    static std::string fixture(const std::string& name) {
        auto text = eng::FileIO::readAllText(std::filesystem::path(CF_TEST_FIXTURES) / "save" / name);
        EXPECT_TRUE(text.has_value()) << "missing fixture " << name;
        return text.value_or("");
    }
    void installFixture(const std::string& name) const { writeSave(fixture(name)); }

    std::string saveText() const { return eng::FileIO::readAllText(saveFile()).value_or(""); }
    nlohmann::json savedJson() const { return nlohmann::json::parse(saveText()); }

    // The live profile as the save file would hold it.
    static nlohmann::json liveRecord() {
        return nlohmann::json::parse(JsonFileManager::toText(SaveManager::collect()));
    }

    std::optional<eng::ScopedEngineContext> _process{std::in_place};
    testsupport::TempDir dataDir;
};

// Writes "Name" (or "Name:value" for an integer or identifier payload) to a
// journal each time its event is raised; one type per event so a shared
// journal shows the order of different events.
template <GameEvent E>
struct Tap {
    std::vector<std::string>* lines;
    const char* name;

    void hit(const Payload& payload) {
        const bool numeric = payload.kind() == Payload::Kind::Int || payload.kind() == Payload::Kind::Enum;
        lines->push_back(numeric ? std::string(name) + ":" + std::to_string(payload.asInt()) : std::string(name));
    }
    void attach() { EventManager::instance().addListener(E, Listener::of<&Tap::hit>(this)); }
};

} // namespace cf::profiletest
