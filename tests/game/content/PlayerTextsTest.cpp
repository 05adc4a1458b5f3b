// The English a player reads in the tables: sentences and lists spaced as
// written English is (the full-width comma the tables use stays as it is).
#include "content/AchievementConfig.h"
#include "content/BookConfig.h"
#include "content/TalentConfig.h"
#include "content/WeaponConfig.h"
#include "content/WeaponItemConfig.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace cf {
namespace {

// Collects names and descriptions from the five tables into one flat list, so that a spacing rule
// has to be written once and applies to weapons, items, talents, achievements and books alike.
std::vector<std::string> playerTexts() {
    std::vector<std::string> texts;
    for (int type = 1; type <= 9; ++type) {
        const WeaponInfo* w = WeaponConfig::getWeaponInfoByFireManagerType(static_cast<FireManagerType>(type));
        // A weapon id without a row is passed over here, as this test is about wording and not
        // about lookups.
        if (!w) continue;
        texts.push_back(w->name);
        texts.insert(texts.end(), w->levelDescList.begin(), w->levelDescList.end());
    }
    for (const WeaponItemInfo& i : WeaponItemConfig::list()) {
        texts.push_back(i.name);
        texts.insert(texts.end(), i.descList.begin(), i.descList.end());
    }
    for (const TalentInfo& t : TalentConfig::list()) {
        texts.push_back(t.name);
        texts.insert(texts.end(), t.descList.begin(), t.descList.end());
    }
    for (const AchievementInfo& a : AchievementConfig::list()) texts.push_back(a.desc);
    for (const BookInfo& b : BookConfig::list()) {
        texts.push_back(b.name);
        texts.push_back(b.desc);
    }
    return texts;
}

TEST(PlayerTexts, ReadAsPlainEnglishSpacing) {
    // Each pattern describes a fault, so a match fails the test. Two lowercase letters are
    // required before a full stop so that "0.2 HP" passes while "enemies.Then" is caught. The
    // count rule catches "2 item" and "10 minute" but lets "1 item" and "2 items" through, because
    // of the word boundary after the noun. The full-width comma is a different byte sequence from
    // "," and never matches the comma rule.
    struct Rule {
        const char* why;
        std::regex bad;
    } rules[] = {
        {"a sentence runs into the next", std::regex("[a-z]{2}\\.[A-Za-z]")},
        {"a comma without a space", std::regex(",[A-Za-z]")},
        {"a doubled space", std::regex("  ")},
        {"\"Recoverys\"", std::regex("Recoverys")},
        {"a count of more than one with a singular noun",
         std::regex("\\b([2-9]|[1-9][0-9]+) (minute|item|Firepit)\\b")},
    };
    for (const std::string& text : playerTexts())
        for (const Rule& r : rules) EXPECT_FALSE(std::regex_search(text, r.bad)) << r.why << ": \"" << text << "\"";
}

} // namespace
} // namespace cf
