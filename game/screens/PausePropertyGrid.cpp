/*
 * Turns a talent into one line of the pause screen showing the run's current total. init stores
 * the talent and fills the row, and updateValue can then be called again to refresh the number
 * alone. The text comes from proValue, which finds the talent's statistic and format through rowOf
 * and reads the total from the property manager.
 */
#include "screens/PausePropertyGrid.h"

#include "content/TalentInfo.h"
#include "engine/core/GameObject.h"
#include "run/PlayerInfo.h"
#include "run/PropertyManager.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace cf {
namespace {

// Percentage totals are stored as fractions and multiplied by 100, Plain ones are shown as they
// are, and Integer drops any fraction.
enum class Format { Percentage, Plain, Integer };

struct Row {
    Stat stat;
    Format format;
};

// Ties a talent to the statistic it raises and to how that is written. A talent without a case
// here gives no row, and its value reads "-".
std::optional<Row> rowOf(TalentId id) {
    switch (id) {
    case TalentId::LiLiang:
        return Row{Stat::DamagePercentIncrease, Format::Percentage};
    case TalentId::HuJia:
        return Row{Stat::Def, Format::Plain};
    case TalentId::ZuiDaShengMingZhi:
        return Row{Stat::HpPercentIncrease, Format::Percentage};
    case TalentId::ZiYu:
        return Row{Stat::RecoverAmount, Format::Plain};
    case TalentId::LengQue:
        return Row{Stat::FireManagerCDPercentReduce, Format::Percentage};
    case TalentId::GongJiFanWei:
        return Row{Stat::AttackRangePercentIncrease, Format::Percentage};
    case TalentId::DanSu:
        return Row{Stat::BulletMoveSpeedPercentIncrease, Format::Percentage};
    case TalentId::ChiXuShiJian:
        return Row{Stat::SkillDurationPercentIncrease, Format::Percentage};
    case TalentId::ShuLiang:
        return Row{Stat::FireManagerFireAmountIncrease, Format::Integer};
    case TalentId::YiDongSuDu:
        return Row{Stat::MoveSpeedPercentIncrease, Format::Percentage};
    case TalentId::ShiQuFanWei:
        return Row{Stat::PickRangePercentIncrease, Format::Percentage};
    case TalentId::XingYunZhi:
        return Row{Stat::LuckPercent, Format::Percentage};
    case TalentId::JingYanZhiHuoQuLiang:
        return Row{Stat::ExpPercentIncrease, Format::Percentage};
    case TalentId::JinBiHuoQuLiang:
        return Row{Stat::GoldPercentIncrease, Format::Percentage};
    default:
        return std::nullopt;
    }
}

// A float as a player reads it: whole values without decimals (0.3 x 100 in
// float arithmetic is 30.000001 and shows as 30), others with at most two.
std::string numberText(float v) {
    const float whole = std::round(v);
    // The tolerance grows with the value, since float error does too: near 30 it is 0.03, so
    // 30.000001 counts as whole, while 12.5 is 0.5 away from a whole number and keeps its
    // decimals.
    if (std::fabs(v - whole) < 1e-3f * std::fmax(1.0f, std::fabs(v)))
        return std::to_string(static_cast<long long>(whole));
    char buffer[32];
    // Two decimals are written and the trailing zeros cut: 12.5 becomes "12.50", then "12.5".
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // When both decimals were zeros the point is left over: 0.002 is written as "0.00", cut to
    // "0." and ends as "0".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

} // namespace

void PausePropertyGrid::start() { transform().setLocalScale({1, 1, 1}); }

void PausePropertyGrid::init(const TalentInfo& talent) {
    // Only a pointer is kept, so the talent must outlive this row. It is set before updateValue,
    // which would otherwise show "-".
    info = &talent;
    updateValue();
    screenParts::setText(nameText, talent.name);
    const SpriteManager* sprites = SpriteManager::instance();
    screenParts::setSprite(icon, sprites ? sprites->getWeaponItemIconSprite(talent.weaponItemType) : nullptr);
}

void PausePropertyGrid::updateValue() { screenParts::setText(valueText, getProValue()); }

std::string PausePropertyGrid::getProValue() const {
    const PlayerInfo* run = PlayerInfo::current();
    // Without a talent or an initialised run there is no total to read.
    if (!info || !run || !run->isInitialised()) return "-";
    return proValue(*info, run->propertyManager());
}

std::string PausePropertyGrid::proValue(const TalentInfo& talent, const PropertyManager& totals) {
    std::optional<Row> row = rowOf(talent.talentId);
    if (!row) return "-";
    const float total = totals.stat(row->stat);
    if (total == 0.0f) return "-";
    switch (row->format) {
    case Format::Percentage:
        // A total of 0.125 reads "12.5%", and 0.3 reads "30%".
        return numberText(total * 100.0f) + "%";
    case Format::Plain:
        return numberText(total);
    case Format::Integer:
        return std::to_string(static_cast<long long>(total));
    }
    return "-";
}

} // namespace cf
