#include "panel/SpecSheet.h"

#include "base/Math.h"
#include "core/L.h"
#include "session/GameSession.h"
#include "session/PetName.h"
#include "session/WidgetMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Noruk::Game {

namespace {

using Base::Format;
using Base::Grouped;
using Core::PetEffect;
using std::to_string;
using WidgetMenu::Percent;

std::string Num(double value) {
    return Base::FormatNumber(value, "0.##");
}

/// 0.25 is "25%".
std::string Share(double ratio) {
    return Num(ratio * 100) + "%";
}

/// 0.25 is "+25%".
std::string Pct(double ratio) {
    return (ratio < 0 ? "-" : "+") + Share(std::abs(ratio));
}

std::string Mult(double factor) {
    return "×" + Base::FormatNumber(factor, "0.###");
}

std::string CritText(double chance, double damage) {
    return chance > 0 ? Share(chance) + " ×" + Num(damage) : L::T("없음");
}

SpecLine Header(std::string name) {
    return {.Name = std::move(name)};
}

/// Words the rows, a function for each.
class SheetWriter {
public:
    explicit SheetWriter(const GameSession& session) : _session(session) {}

    [[nodiscard]] std::vector<SpecLine> Write() const {
        std::vector<SpecLine> lines{Header(L::T("전투")), Job(), BasicAttack(), DamageMultiplier(), WeaponAttack()};
        AddSkill(lines);
        lines.insert(lines.end(), {Crit(), BossDamage(), BattlePet(), SureBossDamage()});
        lines.insert(lines.end(), {Header(L::T("보상")), Exp(), KillGold(), BoxDrops(), EggDrops(), Idle(), Steps(),
                                   CounterLoss(), BossLimit()});
        lines.insert(lines.end(), {Header(L::T("진행")), Stage(), Pace(), WeaponCodex(), PetCodex(), BattlePetCodex(),
                                   Mastery(), Kills()});
        return lines;
    }

private:
    [[nodiscard]] std::string FromPets(PetEffect effect) const { return Pct(_session.PetTotals().Total(effect)); }
    [[nodiscard]] std::string FromMastery(PetEffect effect) const {
        return Pct(_session.MasteryTotals().Total(effect));
    }

    // Combat

    [[nodiscard]] SpecLine Job() const {
        const std::string name = _adventure.CurrentJob() ? _job.Name : _state.Job();
        const std::string traits = _job.TraitLine();
        return {L::T("직업"), Format("{0} Lv.{1}", name.empty() ? "?" : name, _state.Level()),
                L::T("플레이어 Lv.") + to_string(_adventure.PlayerLevel()) + L::T("  공격력 레벨 ") +
                    to_string(_adventure.DamageLevel()) + L::T("\n다음 레벨까지 경험치 ") +
                    Format("{0:N0}/{1:N0}", _state.Exp(), _adventure.ExpToNextLevel()) +
                    (traits.empty() ? "" : "\n" + name + ": " + traits)};
    }

    [[nodiscard]] SpecLine BasicAttack() const {
        const double factors = _job.BasicDamage * (_modifiers.DamageMultiplier * _modifiers.WeaponAttackMultiplier);
        const double levelAttack = static_cast<double>(_adventure.HeroDamage()) / std::max(1e-9, factors);
        return {L::T("기본 공격"), Grouped(_adventure.HeroDamage()),
                L::T("레벨 공격력 ") + Grouped(Base::RoundEven(levelAttack)) + L::T(" × 공격력 배율 ") +
                    Mult(_modifiers.DamageMultiplier) + L::T(" × 무기 ") + Pct(_session.Enhance().AttackOf(_weapon)) +
                    (_job.BasicDamage != 1 ? L::T(" × 직업 기본 공격 ") + Mult(_job.BasicDamage) : "")};
    }

    [[nodiscard]] SpecLine DamageMultiplier() const {
        return {L::T("공격력 배율"), Mult(_modifiers.DamageMultiplier),
                L::T("무기 도감 ") + Pct(_session.Codex().DamageBonus()) + L::T(" × 전투펫 도감 ") +
                    Pct(_session.BattlePets().CodexBonus()) + L::T(" × 공격력 훈련 Lv.") +
                    to_string(_save.attackLevel) + " " + Pct(_session.Attack().Multiplier(_save.attackLevel) - 1) +
                    L::T(" × (펫 ") + FromPets(PetEffect::Attack) + L::T(" + 숙련도 ") +
                    FromMastery(PetEffect::Attack) + ")"};
    }

    [[nodiscard]] SpecLine WeaponAttack() const {
        const Core::WeaponEnhance& enhance = _session.Enhance();
        std::string detail = _weapon.Name;
        if (const int level = enhance.LevelOf(_weapon); level > 0) {
            detail += Format(" +{0}", level) + L::T(" 강화(") + Pct(_weapon.Attack) + " × " +
                      Mult(enhance.Multiplier(level)) + ")";
        }
        detail += "  " + _session.Gacha().GradeName(_weapon.Grade) + L::T("  숙련도 ") +
                  Format("{0}/{1}", _session.Mastery().LevelOf(_weapon), _session.Mastery().MaxLevel());
        return {L::T("무기 공격력"), Pct(enhance.AttackOf(_weapon)), detail};
    }

    void AddSkill(std::vector<SpecLine>& lines) const {
        const Core::SkillInfo* skill = _adventure.Skill();
        if (!skill) {
            lines.push_back({L::T("기술"), L::T("없음"), L::T("장착 무기에 기술 없음")});
            return;
        }
        const int cooldown = _adventure.SkillCooldownPresses(*skill);
        const int left = _adventure.SkillCooldownLeft();
        const std::string detail =
            L::F("{0}  {1}타  재사용 {2}타마다", skill->Name, skill->Hits, cooldown) +
            L::F("\n기술 피해 배율 {0} (펫 {1}  숙련도 {2})", Pct(_modifiers.SkillDamageMultiplier - 1),
                 FromPets(PetEffect::SkillDamage), FromMastery(PetEffect::SkillDamage)) +
            (_job.SkillDamage != 1 ? L::T("  직업 기술 ") + Mult(_job.SkillDamage) : "") +
            (_job.SkillCooldown != 1 ? L::T("  직업 재사용 ") + Mult(_job.SkillCooldown) : "");
        lines.push_back({L::T("기술 한 방"), Grouped(_adventure.SkillDamage(*skill)), detail});
        lines.push_back(
            {L::T("기술 재사용"), L::F("{0}타", cooldown) + (left > 0 ? L::F("  남은 {0}", left) : ""), detail});
    }

    [[nodiscard]] SpecLine Crit() const {
        const double proc = _adventure.ClickSkillProcChance();
        return {L::T("치명타"), CritText(_adventure.CritChance(), _adventure.CritDamage()),
                L::T("직업 ") + CritText(_job.CritChance, _job.CritDamage) + L::T(" + 치명타 강화 Lv.") +
                    Format("{0} {1}%p\n", _save.critLevel, Num(_session.Crit().Bonus(_save.critLevel) * 100)) +
                    L::T("클릭 공격 치명타 +") + Num(_adventure.ClickCritBonus() * 100) + "%p" +
                    (proc > 0 ? ", " + Num(proc * 100) + L::T("% 확률로 기술 추가 발동") : "")};
    }

    [[nodiscard]] SpecLine BossDamage() const {
        return {L::T("보스 피해"), Pct(_modifiers.BossDamageMultiplier - 1),
                L::T("펫 ") + FromPets(PetEffect::BossDamage) + L::T("  숙련도 ") + FromMastery(PetEffect::BossDamage) +
                    L::T("  전투펫 포함")};
    }

    [[nodiscard]] SpecLine BattlePet() const {
        const Core::BattlePetInfo* pet = _session.BattlePet();
        if (!pet) {
            return {L::T("전투펫"), L::T("없음"), L::T("출전 전투펫 없음")};
        }
        return {L::T("전투펫"), Grouped(_adventure.BattlePetDamage()),
                Format("{0} Lv.{1}", pet->Name, _session.BattlePets().LevelOf(pet->Id)) +
                    L::T("  공격마다 기본 공격의 ") + Num(_modifiers.BattlePetPower * 100) + L::T("% (치명타 없음)")};
    }

    [[nodiscard]] SpecLine SureBossDamage() const {
        const std::int64_t damage = _adventure.BossLimitDamage();
        if (damage == std::numeric_limits<std::int64_t>::max()) {
            return {L::T("보스 확정 피해"), L::T("제한 없음"), L::T("보스 제한 없음")};
        }
        const auto health = [this](int stage) { return Grouped(_adventure.MonsterMaxHp(stage, true)); };
        std::string detail = L::F("{0}번 안에 치명타 없이 넣는 피해\n추천 ST.{1} 보스 체력 {2}",
                                  _adventure.BossAttacksInLimit(), _recommended, health(_recommended));
        if (_recommended < _adventure.MaxSelectableStage()) {
            detail += Format("  ST.{0} {1}", _recommended + 1, health(_recommended + 1));
        }
        return {L::T("보스 확정 피해"), Grouped(damage), detail};
    }

    // Rewards

    [[nodiscard]] std::string KillRewardDetail(std::int64_t monster, std::int64_t boss, PetEffect effect) const {
        return Format("ST.{0}", _state.Stage) + L::T(" 몬스터 ") + Grouped(monster) + L::T("  보스 ") + Grouped(boss) +
               L::T(" (배율 전)") + L::T("\n펫 ") + FromPets(effect) + L::T("  숙련도 ") + FromMastery(effect);
    }

    [[nodiscard]] SpecLine Exp() const {
        return {L::T("경험치"), Pct(_modifiers.ExpMultiplier - 1),
                KillRewardDetail(_adventure.ExpFor(_state.Stage, false), _adventure.ExpFor(_state.Stage, true),
                                 PetEffect::Exp)};
    }

    [[nodiscard]] SpecLine KillGold() const {
        return {L::T("처치 골드"), Pct(_modifiers.GoldMultiplier - 1),
                KillRewardDetail(_adventure.GoldFor(_state.Stage, false), _adventure.GoldFor(_state.Stage, true),
                                 PetEffect::KillGold)};
    }

    [[nodiscard]] SpecLine BoxDrops() const {
        const auto both = [](double monster, double boss) { return Percent(monster) + " / " + Percent(boss); };
        return {L::T("상자 드롭률"),
                both(_adventure.BoxDropChance(_state.Stage, false), _adventure.BoxDropChance(_state.Stage, true)),
                L::T("몬스터 / 보스  기본 ") + both(_session.BoxDropChance(), _session.BoxEliteDropChance()) +
                    L::T(" × 드롭 강화 Lv.") + to_string(_save.dropLevel) + " " +
                    Mult(_session.Drop().Multiplier(_save.dropLevel)) + L::T(" × (펫 ") +
                    FromPets(PetEffect::DropRate) + L::T(" + 숙련도 ") + FromMastery(PetEffect::DropRate) +
                    L::T(") + 스테이지 보너스")};
    }

    [[nodiscard]] SpecLine EggDrops() const {
        const double monster = _adventure.EggDropChance(_state.Stage, false);
        const double boss = _adventure.EggDropChance(_state.Stage, true);
        return {L::T("알 드롭률"), Percent(monster) + (boss != monster ? " / " + Percent(boss) : ""),
                L::T("처치한 종의 알  ") + Grouped(_session.BattlePets().HatchPresses()) + L::T(" 누름마다 부화")};
    }

    [[nodiscard]] SpecLine Idle() const {
        const double rate = _session.IdleStacksPerSecond();
        if (rate <= 0) {
            return {L::T("Noruk"), L::T("없음"), L::T("Noruk 없음")};
        }
        return {L::T("Noruk"), Num(rate) + L::T("/초"),
                L::F("간격 {0}초(Noruk 강화 Lv.{1}) × Noruk 속도 {2} (펫 {3}  숙련도 {4})",
                     Num(_session.Idle().SecondsPerStack(_save.idleLevel)), _save.idleLevel,
                     Pct(_session.BonusTotals().IdleSpeedMultiplier() - 1), FromPets(PetEffect::IdleSpeed),
                     FromMastery(PetEffect::IdleSpeed))};
    }

    [[nodiscard]] SpecLine Steps() const {
        const Core::MoveUpgrade& move = _session.Move();
        return {L::T("걸음"), L::F("{0}걸음", _adventure.StepsBetweenMonsters()),
                L::T("기본 ") + to_string(move.Steps(0)) + L::T(" − 이동 강화 Lv.") +
                    Format("{0} {1}", _save.moveLevel, move.Reduction(_save.moveLevel)) + L::T(" − 펫·숙련도 ") +
                    to_string(_session.BonusTotals().StepsReduction())};
    }

    [[nodiscard]] SpecLine CounterLoss() const {
        if (_adventure.MonsterAttackEveryHits() < 1) {
            return {L::T("반격 손실"), L::T("없음"), L::T("반격 없음")};
        }
        return {L::T("반격 손실"), "-" + Share(1 - _modifiers.CounterLossMultiplier),
                L::F("{0}타마다 골드 {1} (보스 {2}) 손실\n펫 {3}  숙련도 {4} 감소", _adventure.MonsterAttackEveryHits(),
                     Grouped(_adventure.MonsterAttackStackLoss()), Grouped(_adventure.EliteAttackStackLoss()),
                     FromPets(PetEffect::CounterLoss), FromMastery(PetEffect::CounterLoss))};
    }

    [[nodiscard]] SpecLine BossLimit() const {
        std::string limits = _adventure.BossAttackLimit() > 0 ? L::F("{0}번", _adventure.BossAttackLimit()) : "";
        std::string detail = L::T("제한 안에 못 잡으면 후퇴");
        if (_adventure.BossTimeLimit() > 0) {
            limits += (limits.empty() ? "" : "  ") + L::F("{0}초", Num(_adventure.BossTimeLimit()));
            detail += L::F("\n펫, 숙련도 보스 시간 +{0}초  현재 속도 약 {1}번", Num(_modifiers.BossTimeBonus),
                           _adventure.BossAttacksInLimit());
        }
        return {L::T("보스 제한"), limits.empty() ? L::T("없음") : limits, detail};
    }

    // Progress

    [[nodiscard]] SpecLine Stage() const {
        return {L::T("스테이지"), Format("ST.{0}", _state.Stage) + L::T("  최고 ") + to_string(_state.BestStage),
                L::T("추천 ST.") + to_string(_recommended) + L::T("  선택 가능 최고 ST.") +
                    to_string(_adventure.MaxSelectableStage()) + L::T("  필드 ") +
                    Format("{0}/{1}", _state.FieldKills, _adventure.FieldKillsPerBoss()) +
                    (_state.BossActive ? L::T("  보스전") : "")};
    }

    [[nodiscard]] SpecLine Pace() const {
        return {L::T("누름 속도"), Num(_modifiers.PressesPerSecond) + L::T("/초"), L::T("최근 30초 누름 + Noruk")};
    }

    [[nodiscard]] SpecLine WeaponCodex() const {
        const Core::WeaponCodex& codex = _session.Codex();
        return {L::T("무기 도감"), Format("{0}/{1}", codex.RegisteredCount(), codex.TotalCount()),
                L::T("등급별 도감 보너스 합 ") + Pct(codex.DamageBonus())};
    }

    [[nodiscard]] SpecLine PetCodex() const {
        const Core::PetBook& book = _session.PetBook();
        const auto collectable = std::ranges::count(book.All(), false, &Core::PetInfo::IsStarter);
        return {L::T("펫 도감"), Format("{0}/{1}", book.RegisteredCount(), collectable),
                L::T("동행 ") + PetName(_session.Pet().Id) + L::T("  도감 펫 효과 ") + Share(_session.PetCodexShare())};
    }

    [[nodiscard]] SpecLine BattlePetCodex() const {
        const Core::BattlePetBook& book = _session.BattlePets();
        std::string detail = L::F("종마다 공격력 {0}  합 {1}  알 {2}개", Pct(book.CodexBonusPer()),
                                  Pct(book.CodexBonus()), book.TotalEggs());
        if (const Core::BattlePetInfo* egg = book.Incubating()) {
            detail += L::F("  부화 중 {0} {1}%", egg->Name, Num(book.IncubationProgress() * 100));
        }
        return {L::T("전투펫 도감"), Format("{0}/{1}", book.HatchedCount(), book.All().size()), detail};
    }

    [[nodiscard]] SpecLine Mastery() const {
        const auto most = _session.Mastery().MaxLevel() * std::ssize(_session.Weapons().All());
        return {L::T("숙련도"), Format("{0}/{1}", _session.MasteryLevels(), most),
                L::T("전체 숙련도 합  장착 무기 100%, 나머지 ") + Share(_session.MasteryShare())};
    }

    [[nodiscard]] SpecLine Kills() const {
        return {L::T("처치"), Grouped(_state.Kills), L::T("총 걸음 ") + Grouped(_state.TotalSteps)};
    }

    const GameSession& _session;
    const WidgetSaveData& _save = _session.Save();
    const Core::WeaponInfo& _weapon = _session.Weapon();
    const Core::Adventure& _adventure = _session.Adventure();
    const Core::AdventureState& _state = _adventure.State();
    const Core::CombatModifiers& _modifiers = _adventure.Modifiers();
    /// An unknown job is a neutral one.
    const Core::JobInfo _job = _adventure.CurrentJob() ? *_adventure.CurrentJob() : Core::JobInfo{};
    const int _recommended = _adventure.RecommendedStage();
};

} // namespace

std::vector<SpecLine> SpecSheet::Build(const GameSession& session) {
    return SheetWriter(session).Write();
}

} // namespace Noruk::Game
