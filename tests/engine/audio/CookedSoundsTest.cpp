// Every sound the cooker made, decoded as the game decodes it.
#include "engine/audio/SoundFile.h"
#include "engine/io/FileIO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kAssets = CF_ASSET_DIR;

// A missing file gives a null value and malformed text a discarded one, since parse is told not to
// throw. Neither is an object, so the callers' is_object() check stops both before they ask for
// rows.
nlohmann::json manifest() {
    auto text = eng::FileIO::readAllText(kAssets + "/sounds.json");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// Samples of one channel as floats of full scale 1.
std::vector<float> mono(const eng::Pcm& pcm) {
    // Samples are interleaved, so stepping by the channel count picks the first channel of each
    // frame: in stereo, frame 3 is sample 6. Dividing by 32768 maps -32768 to -1 and 32767 to just
    // under 1.
    std::vector<float> out(pcm.frames());
    for (size_t i = 0; i < out.size(); ++i) out[i] = pcm.samples[i * pcm.channels] / 32768.0f;
    return out;
}

// The row's file, decoded as the game decodes it.
::testing::AssertionResult decode(const nlohmann::json& row, eng::Pcm& pcm) {
    std::string error;
    if (eng::loadSoundFile(kAssets + "/" + row.value("file", std::string()), pcm, error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error;
}

float rms(const std::vector<float>& s) {
    // Summed in double because a long track adds up very many small squares, which a float sum
    // would round away. An empty clip gives 0 instead of dividing by zero.
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

TEST(CookedSounds, TheManifestNamesEverySoundTheGamePlays) {
    const nlohmann::json m = manifest();
    ASSERT_TRUE(m.is_object()) << "no sounds.json in " << kAssets;
    std::set<std::string> names;
    for (const auto& row : m["sounds"]) names.insert(row.value("name", std::string()));
    for (const char* name : {"fire_blade",     "fire_pistol", "fire_rifle", "fire_rocket", "explosion",  "fire_zap",
                             "fire_bolt",      "fire_hum",    "fire_chirp", "hit",         "kill",       "gem",
                             "gold",           "heal",        "magnet",     "level_up",    "award",      "reroll",
                             "box_drop",       "box_open",    "count_tick", "tap",         "tab",        "hurt",
                             "low_health",     "boss",        "death",      "results",     "music_menu", "music_run",
                             "music_run_layer"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST(CookedSounds, EachIsAudibleWithinItsLimitAndStartsAndEndsAtZero) {
    const nlohmann::json m = manifest();
    ASSERT_TRUE(m.is_object());
    for (const auto& row : m["sounds"]) {
        SCOPED_TRACE(row.value("name", std::string()));
        eng::Pcm pcm;
        ASSERT_TRUE(decode(row, pcm));
        const std::vector<float> s = mono(pcm);
        ASSERT_GT(s.size(), 100u);
        const double seconds = static_cast<double>(s.size()) / pcm.rate;
        // Decoded as long as the cooker made it (Vorbis trims its last page).
        EXPECT_NEAR(seconds, row.value("seconds", 0.0), 0.002);
        // A row without a limit falls back to 0 and so fails, because the clip is known to hold
        // samples by now.
        EXPECT_LE(seconds, row.value("limit", 0.0));
        EXPECT_GT(rms(s), 0.03f);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 0.999f);                                    // headroom: nothing cooked at full scale
        if (row.value("group", std::string()) == "music") continue; // loops: the seam test below
        EXPECT_LT(std::fabs(s.front()), 0.01f);
        EXPECT_LT(std::fabs(s.back()), 0.01f);
    }
}

// A loop clicks where its end meets its start: that step must be no larger
// than the steps the music makes anyway.
TEST(CookedSounds, MusicLoopsWithoutAClickAtTheSeam) {
    const nlohmann::json m = manifest();
    ASSERT_TRUE(m.is_object());
    // Counted so that a manifest whose music rows went missing or changed group fails at the end
    // instead of passing with nothing checked.
    int loops = 0;
    for (const auto& row : m["sounds"]) {
        if (row.value("group", std::string()) != "music") continue;
        ++loops;
        SCOPED_TRACE(row.value("name", std::string()));
        eng::Pcm pcm;
        ASSERT_TRUE(decode(row, pcm));
        const std::vector<float> s = mono(pcm);
        // n samples make n - 1 steps; the step from the last sample back to the first is not among
        // them, being the seam itself.
        std::vector<float> steps(s.size() - 1);
        for (size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::fabs(s[i + 1] - s[i]);
        // nth_element puts in place only the value that sorting would leave there: with 1000 steps
        // that is index 990, with 9 steps behind it. The order of the steps in time is lost, which
        // nothing below needs.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float usual = steps[steps.size() * 99 / 100];
        const float seam = std::fabs(s.front() - s.back());
        // The floor of 0.01 keeps quiet music, whose usual steps are tiny, from failing over a
        // seam no larger than the level other sounds may start and end at.
        EXPECT_LE(seam, std::max(usual, 0.01f)) << "seam " << seam << " against the 99th-percentile step " << usual;
    }
    EXPECT_EQ(loops, 3);
}

TEST(SoundFile, RefusesWhatIsNotASound) {
    const std::string dir = ::testing::TempDir();
    struct Case {
        const char* file;
        // A std::string because some cases hold zero bytes: built with an explicit length they are
        // kept whole, where a plain C string would end at the first zero.
        std::string bytes;
    } cases[] = {
        {"empty.wav", ""},
        {"text.wav", "hello, not a wave"},
        {"float.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x03\0\x01\0\x22\x56\0\0\0\0\0\0\x04\0\x20\0", 36)},
        {"short.wav", std::string("RIFF\xff\0\0\0WAVEdata\xff\xff\0\0", 20)},
        {"noise.ogg", "OggS but nothing of Vorbis"},
        {"missing.wav", ""},
    };
    for (const Case& c : cases) {
        const std::string path = dir + "/" + c.file;
        // The missing case is not written, so the loader meets a path with no file, while
        // empty.wav has the same bytes but does exist.
        if (std::string(c.file) != "missing.wav") eng::FileIO::writeAllTextAtomic(path, c.bytes);
        eng::Pcm pcm;
        std::string error;
        EXPECT_FALSE(eng::loadSoundFile(path, pcm, error)) << c.file;
        EXPECT_FALSE(error.empty()) << c.file;
    }
}

} // namespace
