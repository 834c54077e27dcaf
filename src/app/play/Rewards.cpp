#include "app/play/Rewards.h"

#include "app/DriverLog.h"
#include "base/Text.h"
#include "core/L.h"
#include "panel/ResultText.h"
#include "session/PetName.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

namespace {

template <class Item>
std::string Holding(const Item& item, int copies) {
    return Base::Format("{0} ({1}) 보관 {2}개", item.Id, Core::NameOf(item.Grade), copies);
}

std::string Holding(const PetRollResult& result) {
    return Holding(*result.Pet, result.Copies) + (result.Equipped ? " · 동행" : "");
}

void LogBoxResults(std::span<const BoxResult> results) {
    constexpr std::size_t BoxLogLimit = 10;
    std::vector<std::string> shown;
    for (const BoxResult& result : results.first(std::min(results.size(), BoxLogLimit))) {
        shown.push_back(Holding(*result.Weapon, result.Copies));
    }
    const std::size_t others = results.size() - shown.size();
    DriverLog.Info("무기 상자 → {0}{1}", Base::Join(shown, " · "),
                   others > 0 ? Base::Format(" … 외 {0}개(모두 {1}개)", others, results.size()) : "");
}

} // namespace

void Rewards::OpenBoxes(int count) {
    const OpenedBoxes opened = _presenter.IsRevealing() ? OpenedBoxes{} : _session.OpenBoxes(count);
    if (opened.Results.empty()) {
        return;
    }
    LogBoxResults(opened.Results);
    for (const BoxResult& result : opened.Results) {
        AnnounceWeapon(*result.Weapon);
    }
    _presenter.Panel.PlayBoxResults(opened.Results, _presenter.Now());
    if (opened.Equipped) {
        _presenter.ShowWeapon();
    }
}

void Rewards::RollPet() {
    if (const auto result = _presenter.IsRevealing() ? std::nullopt : _session.TryRollPet()) {
        DriverLog.Info("펫 뽑기 → {0}", Holding(*result));
        RevealPet(*result);
    }
}

void Rewards::RollPetTicket() {
    if (_presenter.IsRevealing()) {
        return;
    }
    if (_session.PetTickets() <= 0) {
        _presenter.Tell(L::T("펫 뽑기권 없음"));
        return;
    }
    const auto prize = _session.TryRollPetTicket();
    if (!prize) {
        return;
    }

    const int left = _session.PetTickets();
    if (const auto* pet = std::get_if<PetRollResult>(&*prize)) {
        DriverLog.Info("뽑기권 → 펫 {0} · 남은 뽑기권 {1}", Holding(*pet), left);
        RevealPet(*pet);
    } else {
        const Core::BattlePetInfo& egg = *std::get<const Core::BattlePetInfo*>(*prize);
        DriverLog.Info("뽑기권 → {0} 알 · 남은 뽑기권 {1} · 알 {2}개", egg.Id, left, _session.BattlePets().TotalEggs());
        _presenter.Stage.ShowEggNotice(egg.Name + L::T(" 알 +1"), _presenter.Now());
        _presenter.Panel.ShowFeedback(L::F("뽑기권  {0}  남은 {1}장", egg.EggName(), left));
    }
}

void Rewards::Fuse(const Core::JobInfo& job, Core::WeaponGrade grade) {
    const auto fused = _presenter.IsRevealing() ? std::nullopt : _session.Fuse(job, grade);
    if (!fused) {
        return;
    }
    const Core::FusionResult& result = fused->Result;
    DriverLog.Info("합성 {0} {1} ×{2} → {3} · 도감 보상 +{4:0.##}", job.Id, Core::NameOf(grade),
                   result.Materials.size(), Holding(*result.Weapon, result.Copies), _session.Codex().DamageBonus());
    _presenter.Panel.ShowFusionResult(result);
    AnnounceWeapon(*result.Weapon);
    _presenter.Notice(ResultText(result));
    if (fused->Equipped) {
        _presenter.ShowWeapon();
    }
}

void Rewards::EnhanceWeapon(const Core::WeaponInfo& weapon) {
    const bool refused = _presenter.IsRevealing() || _presenter.Panel.IsEnhancingWeapon();
    const auto result = refused ? std::nullopt : _session.EnhanceWeapon(weapon);
    if (!result) {
        return;
    }
    DriverLog.Info("강화 {0} +{1} → {2} ({3}) 여분 {4} · 무기 공격력 ×{5:0.##}", weapon.Id, result->Before,
                   result->Success ? "성공 +" + std::to_string(result->After) : "실패",
                   WidgetMenu::Percent(result->Chance), result->SparesLeft,
                   _session.Adventure().Modifiers().WeaponAttackMultiplier);
    _saves.Persist(); // Before the card plays, so that killing the game cannot undo a failure.
    _presenter.Panel.PlayEnhance(*result, _presenter.Now(),
                                 [this](const Core::EnhanceResult& revealed) { NoticeEnhance(revealed); });
}

void Rewards::RevealPet(const PetRollResult& result) {
    // The card first, so that the stage holds the new companion back until the card shows it.
    _presenter.Stage.PlayPetReveal(result, _presenter.Now());
    if (result.Equipped) {
        _presenter.ShowPet();
    }
    _presenter.Panel.ShowPetResult(result);
    if (result.IsNew() && result.Pet->Id.ends_with('+')) {
        _presenter.Announced.Raise("[" + result.GradeName + "] " + PetName(result.Pet->Id) + L::T(" 펫 획득!"));
    }
}

void Rewards::AnnounceWeapon(const Core::WeaponInfo& weapon) {
    if (weapon.Grade == Core::WeaponGrade::Legendary) {
        _presenter.Announced.Raise("[" + _session.Gacha().GradeName(weapon.Grade) + "] " + weapon.Name +
                                   L::T(" 획득!"));
    }
}

void Rewards::NoticeEnhance(const Core::EnhanceResult& result) {
    _presenter.Panel.ShowEnhanceResult(result);
    _presenter.Notice(ResultText(result) + (result.Maxed ? L::T("  최대") : ""));
}

} // namespace Noruk::Game
