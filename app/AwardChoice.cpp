#include "AwardChoice.h"

#include "content/FireManagerType.h"
#include "content/WeaponConfig.h"
#include "content/WeaponItemConfig.h"
#include "content/WeaponItemType.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

using cf::FireManagerType;
using cf::WeaponItemType;

// What one more level of a weapon is worth (the knife's second level adds
// the slash on the other side). The knife, the coil and the field only hit
// what stands within two units of the hero, so a build of them alone is
// walked away from what it should kill: from the middle of the run on, the
// slow rings and the bosses with thousands of health. The intercoms drop
// their zones on monsters anywhere on the inner screen: the reach such a
// build lacks.
float weaponValue(FireManagerType type, int level) {
    switch (type) {
    case FireManagerType::DamascusKnife:
        return level == 2 ? 14.0f : 7.0f;
    case FireManagerType::Intercoms:
        return 9.0f;
    case FireManagerType::TeslaCoil:
        return 8.0f;
    case FireManagerType::MagneticFieldGenerator:
        return level == 2 || level == 5 || level == 8 ? 9.0f : 7.0f;
    case FireManagerType::M1911:
        return 7.0f;
    case FireManagerType::LightningRod:
        return 7.0f;
    case FireManagerType::AK47:
        return 5.0f; // it fires along the stick: away from what chases
    case FireManagerType::Type70Bazooka:
        return 4.5f;
    case FireManagerType::HandGrenade:
        return 4.5f;
    default:
        return 3.0f;
    }
}

float itemValue(WeaponItemType type) {
    switch (type) {
    case WeaponItemType::FangDanYi:
        return 11.0f; // armour: most monsters hit for 1 to 10
    case WeaponItemType::PaoXie:
        return 10.0f; // outwalking them
    case WeaponItemType::DanBaiFen:
        return 9.0f;
    case WeaponItemType::GuanTou:
        return 8.5f;
    case WeaponItemType::WuFengGangGuan:
        return 8.0f;
    case WeaponItemType::LuoSi:
        return 7.0f;
    case WeaponItemType::DanYaoBao:
        return 6.0f;
    case WeaponItemType::FangDaJing:
        return 6.0f;
    case WeaponItemType::SaoBa:
        return 5.5f;
    case WeaponItemType::YaLing:
        return 5.0f;
    case WeaponItemType::DianChi:
        return 4.0f;
    case WeaponItemType::HeiHuoYao:
        return 3.0f;
    case WeaponItemType::SiYeCao:
        return 1.0f;
    case WeaponItemType::JinKuYaoShi:
        return 1.0f;
    case WeaponItemType::ShenShangXianSu:
        return 1.0f;
    case WeaponItemType::MoRi:
        return 0.0f; // faster monsters
    default:
        return 1.0f;
    }
}

struct Award {
    bool weapon = false;
    FireManagerType weaponType = FireManagerType::Non;
    WeaponItemType itemType = WeaponItemType::Non;
};

// The award whose display name `text` is, if any.
bool awardNamed(std::string_view text, Award& award) {
    for (int t = 1; t <= static_cast<int>(FireManagerType::HandGrenade); ++t)
        if (const cf::WeaponInfo* w = cf::WeaponConfig::getWeaponInfoByFireManagerType(static_cast<FireManagerType>(t));
            w && w->name == text) {
            award = {true, w->type, WeaponItemType::Non};
            return true;
        }
    for (const cf::WeaponItemInfo& i : cf::WeaponItemConfig::list())
        if (i.name == text) {
            award = {false, FireManagerType::Non, i.type};
            return true;
        }
    return false;
}

// "Lv.3" -> 3; "NEW" and anything else -> 1.
int levelOf(const std::string& label) {
    if (label.rfind("Lv.", 0) != 0) return 1;
    try {
        return std::stoi(label.substr(3));
    } catch (...) {
        return 1;
    }
}

} // namespace

std::vector<const nlohmann::json*> awardRows(const nlohmann::json& screen) {
    std::vector<const nlohmann::json*> rows;
    for (const nlohmann::json& e : screen["elements"])
        if (e["interactable"].get<bool>() && e["name"].get_ref<const std::string&>().rfind("Award", 0) == 0)
            rows.push_back(&e);
    return rows;
}

const nlohmann::json* chooseAward(const nlohmann::json& screen, int weaponsHeld) {
    // The rows' names, in row order, as the screen shows them.
    std::vector<Award> named;
    for (const nlohmann::json& t : screen["texts"]) {
        Award a;
        if (t.is_string() && awardNamed(t.get_ref<const std::string&>(), a)) named.push_back(a);
    }
    const std::vector<const nlohmann::json*> rows = awardRows(screen);
    const nlohmann::json* reroll = nullptr;
    for (const nlohmann::json& e : screen["elements"])
        if (e["interactable"].get<bool>() && e["name"] == "ChangeButton") reroll = &e;
    if (rows.empty()) return nullptr;
    // Names and rows that do not pair up: the first row, as a player who
    // cannot read the offer would.
    if (named.size() != rows.size()) return rows.front();
    const nlohmann::json* best = nullptr;
    float bestValue = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string label = (*rows[i]).value("label", "");
        const bool isNew = label == "NEW";
        const int level = isNew ? 1 : levelOf(label);
        float value = named[i].weapon ? weaponValue(named[i].weaponType, level) : itemValue(named[i].itemType);
        // A new weapon spreads the damage while few are held; later the
        // levels of those held are worth more.
        if (isNew && named[i].weapon) value *= weaponsHeld <= 2 ? 1.1f : weaponsHeld <= 3 ? 0.85f : 0.6f;
        if (!isNew) value *= 1.1f;
        if (value > bestValue) {
            bestValue = value;
            best = rows[i];
        }
    }
    if (bestValue < 3.0f && reroll) return reroll;
    return best;
}

} // namespace app
