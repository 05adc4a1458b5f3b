/*
 * Checks which control app::chooseAward picks on a level-up screen. upgradeScreen turns each
 * case's offer into JSON, chooseAward gets that and the number of weapons held, and the name of
 * the chosen element is compared with the expected one. The cases share one loop that goes on
 * after a failure, so the reason text is what tells them apart in the output.
 */
#include "AwardChoice.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A level-up screen as the state dump shows it: one row per award, its
// label "NEW" or the level it leads to, and its name among the texts.
struct Row {
    const char* label;
    const char* name;
};
// Rows count from 0 but the elements are named from Award1, and y falls by 242 a row: 978, 736,
// 494. With names shown, the texts after the heading come in threes (label, name, effect), so the
// name of row i is at index 3 * i + 2; without names they come in pairs.
nlohmann::json upgradeScreen(const std::vector<Row>& rows, bool reroll = true, bool namesShown = true) {
    nlohmann::json elements = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array({"LEVEL UP"});
    for (size_t i = 0; i < rows.size(); ++i) {
        elements.push_back({{"name", "Award" + std::to_string(i + 1)},
                            {"label", rows[i].label},
                            {"interactable", true},
                            {"rect", {{"x", 58}, {"y", 978 - 242 * static_cast<int>(i)}, {"w", 632}, {"h", 220}}}});
        texts.push_back(rows[i].label);
        if (namesShown) texts.push_back(rows[i].name);
        texts.push_back("Damage<color=#f8fc01>+5</color>");
    }
    if (reroll)
        elements.push_back({{"name", "ChangeButton"},
                            {"label", "REROLL"},
                            {"interactable", true},
                            {"rect", {{"x", 210}, {"y", 349}, {"w", 330}, {"h", 112}}}});
    return {{"name", "UpgradeUI"}, {"elements", elements}, {"texts", texts}};
}

// The pilot weighs each row by what it does for staying alive, and falls
// back to a plain first row when it cannot read the offer.
TEST(AutoplayAwardChoice, TakesTheRowThatKeepsTheHeroAliveLongest) {
    struct Case {
        const char* why;
        std::vector<Row> rows;
        // Handed over separately, as the screen built here carries no such count.
        int weaponsHeld;
        bool reroll, namesShown;
        const char* expected; // the control tapped, or "" for none
    };
    // The case with unreadable names repeats the first two rows of the first case: with names the
    // knife wins as Award2, without them the answer falls to Award1. Where nothing is worth
    // taking, the presence of ChangeButton decides between the reroll and an award.
    const Case cases[] = {
        {"the knife's second level slashes both sides: before a new pistol",
         {{"NEW", "M1911"}, {"Lv.2", "Damascus Knife"}, {"Lv.2", "Ammo Pack"}},
         3,
         true,
         true,
         "Award2"},
        {"with one weapon held a new coil spreads the damage",
         {{"Lv.3", "AK-47"}, {"NEW", "Tesla Coil"}},
         1,
         true,
         true,
         "Award2"},
        {"with five held, levels of held weapons come first",
         {{"NEW", "Tesla Coil"}, {"Lv.4", "M1911"}},
         5,
         true,
         true,
         "Award2"},
        {"the intercoms reach across the screen: before another level of the coil",
         {{"Lv.5", "Tesla Coil"}, {"Lv.3", "Intercoms"}},
         4,
         true,
         true,
         "Award2"},
        {"with two held, new intercoms before the field's next level",
         {{"Lv.3", "Magnetic field generator"}, {"NEW", "Intercoms"}},
         2,
         true,
         true,
         "Award2"},
        {"armour before another weapon level",
         {{"Lv.4", "M1911"}, {"NEW", "Bulletproof Vest"}},
         4,
         true,
         true,
         "Award2"},
        {"nothing worth taking: the reroll",
         {{"NEW", "Doomsday"}, {"NEW", "Vault Key"}, {"NEW", "Clover"}},
         4,
         true,
         true,
         "ChangeButton"},
        {"nothing worth taking and the reroll spent: the best of them",
         {{"NEW", "Doomsday"}, {"NEW", "Vault Key"}},
         4,
         false,
         true,
         "Award2"},
        {"names that cannot be read: the first row",
         {{"NEW", "M1911"}, {"Lv.2", "Damascus Knife"}},
         3,
         true,
         false,
         "Award1"},
        {"no award rows (nothing left to learn)", {}, 6, false, true, ""},
    };
    for (const Case& c : cases) {
        const nlohmann::json screen = upgradeScreen(c.rows, c.reroll, c.namesShown);
        const nlohmann::json* chosen = app::chooseAward(screen, c.weaponsHeld);
        // A null choice turns into an empty string, which is what the case without rows expects.
        EXPECT_EQ(chosen ? (*chosen)["name"].get<std::string>() : std::string(), c.expected) << c.why;
    }
}

} // namespace
