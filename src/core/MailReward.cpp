#include "core/MailReward.h"

#include "base/Text.h"
#include "core/L.h"

#include <algorithm>

namespace Noruk::Core {

MailReward::MailReward(MailRewardKind kind, std::string id, std::int64_t count)
    : Kind(kind), Id(std::move(id)), Count(std::max<std::int64_t>(0, count)) {}

MailRewardKind MailReward::ParseKind(std::string_view type) {
    static constexpr std::pair<std::string_view, MailRewardKind> Words[] = {
        {"gold", MailRewardKind::Gold},
        {"box", MailRewardKind::Box},
        {"weapon", MailRewardKind::Weapon},
        {"pet", MailRewardKind::Pet},
        {"egg", MailRewardKind::Egg},
        {"petticket", MailRewardKind::PetTicket},
        {"pet_ticket", MailRewardKind::PetTicket},
        {"ticket", MailRewardKind::PetTicket},
    };
    for (const auto& [word, kind] : Words) {
        if (Base::EqualsIgnoreCase(Base::Trim(type), word)) {
            return kind;
        }
    }
    return MailRewardKind::Unknown;
}

MailReward MailReward::Parse(std::string_view type, std::string id, std::int64_t count) {
    return {ParseKind(type), std::move(id), count};
}

std::string MailReward::Describe(const NameSource& nameOf) const {
    const std::string known = nameOf ? nameOf(*this) : std::string();
    const std::string& name = known.empty() ? Id : known;
    const std::string count = Base::Grouped(Count);
    const std::string times = Count >= 2 ? " ×" + count : std::string();
    switch (Kind) {
    case MailRewardKind::Gold: return L::T("골드 +") + count;
    case MailRewardKind::Box: return L::T("무기 상자 +") + count;
    case MailRewardKind::Weapon: return name + times;
    case MailRewardKind::Pet: return name + L::T(" 펫") + times;
    case MailRewardKind::Egg: return name + L::T(" 알 +") + count;
    case MailRewardKind::PetTicket: return L::T("펫 뽑기권 +") + count;
    case MailRewardKind::Unknown: break;
    }
    return L::T("알 수 없는 보상");
}

} // namespace Noruk::Core
