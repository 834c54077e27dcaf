#include "stage/defs/WeaponSkin.h"

#include "base/Format.h"
#include "core/CsvTable.h"
#include "core/L.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Noruk::Game {

// Found by CsvTable::GetEnum through the enumeration's namespace.
static Core::EnumNames NamesOf(WeaponSkin::GlowKind) {
    static constexpr std::string_view Members[] = {"None", "Aura", "Pulse", "Embers"};
    return {"GlowKind", Members};
}

namespace {

/// RGB, RGBA, RRGGBB or RRGGBBAA.
Engine::Color ParseAccent(std::string_view hex) {
    const bool isShort = hex.size() == 3 || hex.size() == 4;
    std::string digits;
    for (const char digit : hex) {
        digits.append(isShort ? 2 : 1, digit);
    }
    if (digits.size() == 6) {
        digits += "FF";
    }

    std::uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return Engine::Colors::White;
    }
    return Engine::Color::Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xFFU) / 255);
}

void AttachPoses(std::vector<WeaponSkin>& skins, const Core::CsvTable& table) {
    for (int row = 0; row < table.RowCount(); ++row) {
        const auto number = [&](std::string_view column) { return static_cast<float>(table.GetDouble(row, column)); };
        const WeaponSkin::Pose pose{{number("gripX"), number("gripY")}, {number("tipX"), number("tipY")}};
        const auto skin = std::ranges::find(skins.rbegin(), skins.rend(), table.Get(row, "skinId"), &WeaponSkin::Id);
        if (skin != skins.rend()) {
            skin->Poses[table.Get(row, "kind")].push_back(pose);
        }
    }
}

} // namespace

std::vector<WeaponSkin> WeaponSkin::ParseAll(std::string_view skinsCsv, std::string_view posesCsv) {
    std::vector<WeaponSkin> skins;
    const auto table = Core::CsvTable::Parse(skinsCsv);
    skins.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        skins.push_back({.Id = table.Get(row, "id"),
                         .Name = L::T(table.Get(row, "name")),
                         .HeroId = table.Get(row, "heroId"),
                         .Accent = ParseAccent(table.Get(row, "accent")),
                         .Glow = table.GetEnum<GlowKind>(row, "glow")});
    }
    AttachPoses(skins, Core::CsvTable::Parse(posesCsv));
    return skins;
}

std::string WeaponSkin::BareSheet(std::string_view kind) const {
    return Base::Format("Sheets/Skins/{0}_{1}_bare", HeroId, kind);
}

std::string WeaponSkin::WeaponSheet(std::string_view kind) const {
    return Base::Format("Sheets/Skins/{0}_{1}", Id, kind);
}

std::optional<std::string_view> WeaponSkin::MotionKind(std::string_view motionId) const {
    if (motionId == HeroId) {
        return AttackKind;
    }
    if (motionId.starts_with(HeroId) && motionId[HeroId.size()] == '_') {
        return motionId.substr(HeroId.size() + 1);
    }
    return std::nullopt;
}

std::optional<WeaponSkin::Pose> WeaponSkin::TryGetPose(std::string_view kind, int frame) const {
    const auto poses = Poses.find(kind);
    if (poses == Poses.end() || frame < 0 || frame >= std::ssize(poses->second)) {
        return std::nullopt;
    }
    return poses->second[frame];
}

} // namespace Noruk::Game
