#include "app/play/PanelFeed.h"

#include "core/L.h"
#include "panel/SessionBinding.h"

#include <limits>

namespace Noruk::Game {

PanelFeed::PanelFeed(WidgetPanel& panel, const GameSession& session) : _panel(panel), _session(session) {
    BindSession(panel, session);
}

void PanelFeed::Refresh(const RaidStatus& raid) {
    const WidgetSaveData& save = _session.Save();
    _panel.RefreshDrop(save.dropLevel);
    _panel.RefreshShop(save.attackLevel, save.moveLevel, save.weaponBoxes, save.critLevel);
    _panel.RefreshGame(_session.Weapon(), save.idleLevel, save.AvailableStacks(), _session.PetIndex(),
                       _session.BattlePetIndex(), _session.BattlePets().Version(), _session.PetTickets());
    _panel.SetAutoBoss(_session.Adventure().AutoBoss());
    RefreshStage();
    _panel.SetRaid(raid);
    _panel.RefreshMastery(_session.MasteryLevels(), _session.Mastery().ExpOf(_session.Weapon()));
}

void PanelFeed::RefreshStage() {
    const Core::Adventure& adventure = _session.Adventure();
    const StageFacts facts{.HeroDamage = adventure.HeroDamage(),
                           .BossLimitDamage = adventure.BossLimitDamage(),
                           .BossAttacks = adventure.BossAttacksInLimit(),
                           .MaxStage = adventure.MaxSelectableStage(),
                           .Recommended = adventure.RecommendedStage(),
                           .BossSeconds = adventure.BossTimeLimit()};
    if (facts != _stageDetailKey) {
        _stageDetailKey = facts;
        _stageDetail = StageDetail(facts);
    }
    _panel.SetStage(adventure.State().Stage, facts.MaxStage, facts.Recommended, _stageDetail);
}

std::string PanelFeed::StageDetail(const StageFacts& facts) const {
    std::string text = L::T("기본 공격 ") + Base::Grouped(facts.HeroDamage);
    if (facts.BossLimitDamage == std::numeric_limits<std::int64_t>::max()) {
        return text;
    }

    const auto bossHp = [this](int stage) { return Base::Grouped(_session.Adventure().MonsterMaxHp(stage, true)); };
    const std::string limit =
        facts.BossSeconds > 0
            ? L::F("{0}초 (약 {1}번)", Base::FormatNumber(facts.BossSeconds, "0.#"), facts.BossAttacks)
            : L::F("{0}번", facts.BossAttacks);
    text += L::T("  보스 ") + limit + L::T(" 안에 최소 ") + Base::Grouped(facts.BossLimitDamage);
    text += L::T("\n스테이지 ") + std::to_string(facts.Recommended) + L::T(" 보스 체력 ") + bossHp(facts.Recommended);
    if (facts.Recommended < facts.MaxStage) {
        text += L::T("  스테이지 ") + std::to_string(facts.Recommended + 1) + L::T(" 보스 ") +
                bossHp(facts.Recommended + 1);
    }
    return text;
}

} // namespace Noruk::Game
