#include "support/pacing/Player.h"

#include "support/ShippedTable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace Noruk::Pacing {

using Game::GameSession;
using Save = Game::WidgetSaveData;

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int OfficeHours = 8;
constexpr int PressesPerHour = 20'000 / OfficeHours;

/// A burst of typing has a steady rate; both its rate and its length are drawn evenly from these ranges.
constexpr int SlowestBurst = 2;
constexpr int FastestBurst = 6;
constexpr int ShortestBurstSeconds = 3;
constexpr int LongestBurstSeconds = 40;

/// How income is shared out; boxes get the rest.
constexpr double TrackShare = 0.6;
constexpr double PetShare = 0.25;

template <auto Getter>
const Core::UpgradeTrack& RuleOf(const GameSession& session) {
    return (session.*Getter)();
}

/// The shipped tables, read once.
std::string CachedTables(std::string_view name) {
    static std::mutex guard;
    static std::map<std::string, std::string, std::less<>> texts;
    const std::scoped_lock lock(guard);
    auto found = texts.find(name);
    if (found == texts.end()) {
        found = texts.emplace(std::string(name), Testing::ShippedTable(name)).first;
    }
    return found->second;
}

/// Takes the price out of the purse when both the purse and the game agree to the purchase.
template <class Purchase>
bool Pay(double& purse, std::int64_t price, const Purchase& purchase) {
    const bool paid = purse >= static_cast<double>(price) && purchase();
    purse -= paid ? static_cast<double>(price) : 0;
    return paid;
}

/// Chooses each of `count` options in turn, and then the one that scored highest. `choose` scores a refusal 0.
template <class Choose>
double ChooseBest(std::size_t count, const Choose& choose) {
    int best = 0;
    double bestScore = 0;
    for (int option = 0; option < static_cast<int>(count); ++option) {
        if (const double score = choose(option); score > bestScore) {
            best = option;
            bestScore = score;
        }
    }
    return choose(best);
}

} // namespace

const std::array<Track, 5> Tracks{{
    {"attack", &Save::attackLevel, RuleOf<&GameSession::Attack>, &GameSession::UpgradeAttack},
    {"crit", &Save::critLevel, RuleOf<&GameSession::Crit>, &GameSession::UpgradeCrit},
    {"idle", &Save::idleLevel, RuleOf<&GameSession::Idle>, &GameSession::UpgradeIdle},
    {"drop", &Save::dropLevel, RuleOf<&GameSession::Drop>, &GameSession::UpgradeDrop},
    {"move", &Save::moveLevel, RuleOf<&GameSession::Move>, &GameSession::UpgradeMove},
}};

Player::Player(int seed, const Track* shunned, Style style)
    : _session({}, Testing::ShippedTable, Game::PetDef::ParseAll(Testing::ShippedTable("Pets")), {},
               std::make_unique<Core::SeededRandom>(seed)),
      _typing(~static_cast<std::uint64_t>(seed)),
      _shunned(shunned),
      _style(style) {}

// Time

void Player::PlaySecond(int presses) {
    _idleCarry += _session.IdleStacksPerSecond();
    const int idle = static_cast<int>(_idleCarry);
    _idleCarry -= idle;

    _session.AddPressGold(presses + idle);
    for (int press = 0; press < presses + idle; ++press) {
        _biggestHit = std::max(_biggestHit, _session.Press(_style.Clicks && press < presses).Result.Damage);
    }
    _session.Tick(1, presses + idle);
}

void Player::PlayOfficeDay(const std::function<void(int second)>& afterHour) {
    const auto tell = [&](int second) {
        if (afterHour) {
            afterHour(second);
        }
    };
    int heldStage = 0;
    for (int hour = 0; hour < OfficeHours; ++hour) {
        Visit();
        heldStage = BestStage();
        TypeForAnHour();
        tell((hour + 1) * SecondsPerHour);
    }
    Raid(heldStage);
    Visit();
    TakeLowestJob();
    _session.CatchUp((24 - OfficeHours) * SecondsPerHour);
    tell(24 * SecondsPerHour);
}

/// Each burst is followed by the pause that keeps the hour's presses evenly spread.
void Player::TypeForAnHour() {
    const auto between = [this](int least, int most) { return least + _typing.NextInt(most - least + 1); };
    int second = 0;
    for (int typed = 0; typed < PressesPerHour;) {
        const int rate = between(SlowestBurst, FastestBurst);
        for (int left = between(ShortestBurstSeconds, LongestBurstSeconds); left > 0 && typed < PressesPerHour;
             --left, ++second) {
            PlaySecond(rate);
            typed += rate;
        }
        for (; second < typed * SecondsPerHour / PressesPerHour; ++second) {
            PlaySecond(0);
        }
    }
}

/// The ledger only tells one day's number from another's.
int Player::Raid(int heldStage) {
    ++_day;
    int seconds = 0;
    while (_session.StartRaid(_day)) {
        for (; _session.Raid().Active(); ++seconds) {
            PlaySecond(_style.RaidPressesPerSecond);
            _session.TickRaid(1);
        }
        _raidRuns.push_back({.HeldStage = heldStage, .Damage = _session.RaidLedger().Last()});
    }
    return seconds;
}

std::int64_t Player::TryRaid() {
    static const std::string pets = Testing::ShippedTable("Pets");
    _session.CaptureSave();
    Game::GameSession copy(_session.Save(), CachedTables, Game::PetDef::ParseAll(pets), _session.Weapon().Id,
                           std::make_unique<Core::SeededRandom>(static_cast<std::uint64_t>(++_raidsTried)));
    if (!copy.StartRaid(_day + 1)) {
        return 0;
    }
    double idleCarry = _idleCarry;
    while (copy.Raid().Active()) {
        idleCarry += copy.IdleStacksPerSecond();
        const int idle = static_cast<int>(idleCarry);
        idleCarry -= idle;
        for (int press = 0; press < _style.RaidPressesPerSecond + idle; ++press) {
            copy.Press(_style.Clicks && press < _style.RaidPressesPerSecond);
        }
        copy.TickRaid(1);
    }
    return copy.RaidLedger().Last();
}

// The panel

void Player::Visit() {
    Spend();
    _boxesOpened += static_cast<int>(_session.OpenBoxes(_session.Save().weaponBoxes).Results.size());
    Forge();
    TakeStrongestJob();
    ChoosePets();
}

void Player::Spend() {
    const double income =
        static_cast<double>(_session.Save().AvailableStacks()) - _purse.Tracks - _purse.Pets - _purse.Boxes;
    const double petShare = _session.PetBook().AllMaxed() ? 0 : PetShare;
    _purse.Tracks += income * TrackShare;
    _purse.Pets += income * petShare;
    _purse.Boxes += income * (1 - TrackShare - petShare);

    const Track* track = CheapestTrack();
    while (track && Pay(_purse.Tracks, track->Price(_session), [&] { return (_session.*track->Buy)(); })) {
        track = CheapestTrack();
    }
    while (Pay(_purse.Pets, _session.PetGacha().CostAt(_session.PetBook().RegisteredCount()),
               [this] { return _session.TryRollPet().has_value(); })) {
    }
    while (Pay(_purse.Boxes, _session.BoxShop().Cost(), [this] { return _session.BuyWeaponBox(); })) {
    }
}

/// Null when none is left to buy.
const Track* Player::CheapestTrack() const {
    const Track* cheapest = nullptr;
    for (const Track& track : Tracks) {
        const bool wanted = &track != _shunned && !track.IsMaxed(_session);
        if (wanted && (cheapest == nullptr || track.Price(_session) < cheapest->Price(_session))) {
            cheapest = &track;
        }
    }
    return cheapest;
}

void Player::Forge() {
    for (const Core::JobInfo& job : _session.Jobs()) {
        for (const Core::WeaponGrade grade : _session.Gacha().Grades()) {
            while (_session.Codex().CanFuse(job.Id, grade)) {
                _session.Fuse(job, grade);
            }
        }
    }
    for (const Core::WeaponInfo& weapon : _session.Weapons().All()) {
        while (_session.Enhance().CanEnhance(weapon, _session.Weapons())) {
            _session.EnhanceWeapon(weapon);
        }
    }
}

void Player::ChoosePets() {
    ChooseBest(_session.Pets().size(), [this](int pet) {
        _session.ChangePet(pet);
        return _session.PetIndex() == pet ? Strength() : 0;
    });
    ChooseBest(_session.BattlePets().All().size(), [this](int pet) {
        _session.DeployBattlePet(pet);
        return _session.BattlePetIndex() == pet ? Strength() : 0;
    });
}

void Player::TakeStrongestJob() {
    ChooseBest(_session.Jobs().size(), [this](int index) { return TakeStrongestWeapon(_session.Jobs()[index]); });
    _dayJob = _session.Weapon().HeroId;
}

/// Every job's levels count for all, and a low job's are the cheapest.
void Player::TakeLowestJob() {
    TakeStrongestWeapon(*std::ranges::min_element(_session.Jobs(), {}, [this](const Core::JobInfo& job) {
        return _session.Adventure().State().LevelOf(job.Id);
    }));
}

double Player::TakeStrongestWeapon(const Core::JobInfo& job) {
    const auto& weapons = _session.Weapons().All();
    return ChooseBest(weapons.size(), [&](int index) {
        const Core::WeaponInfo& weapon = weapons[index];
        if (weapon.HeroId != job.Id || !_session.Weapons().Owns(weapon)) {
            return 0.0;
        }
        _session.EquipWeapon(weapon);
        return Strength();
    });
}

double Player::Strength() const {
    const Core::Adventure& hero = _session.Adventure();
    const double skillShare = 1.0 / hero.SkillCooldownPresses(*hero.Skill());
    const double blow = std::lerp(static_cast<double>(hero.HeroDamage()),
                                  static_cast<double>(hero.SkillDamage(*hero.Skill())), skillShare);
    const double critFactor = std::lerp(1.0, hero.CritDamage(), hero.CritChance());
    return (blow * critFactor + static_cast<double>(hero.BattlePetDamage())) * hero.Modifiers().BossDamageMultiplier;
}

} // namespace Noruk::Pacing
