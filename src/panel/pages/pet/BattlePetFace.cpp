#include "panel/pages/pet/BattlePetFace.h"

#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"
#include "stage/kit/PropSheets.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

using Base::Format;

/// One species as the player has it, with the texts that its three faces share.
struct Species {
    Species(const Core::BattlePetBook& book, const Core::BattlePetInfo& info)
        : Info(info),
          Level(book.LevelOf(info.Id)),
          Eggs(book.EggsOf(info.Id)),
          Hatching(book.Incubating() == &info),
          FirstStage(2 * info.Order - 1),
          Progress(Format("{0}/{1}", book.IncubationPresses(), book.HatchPresses())),
          Power(ShortPercent(book.PowerAt(info, std::max(1, Level)))) {
        if (info.Effect != Core::PetEffect::None) {
            Passive = WidgetMenu::PetEffectText(info.Effect, book.PassiveAt(info, std::max(1, Level)));
        }
    }

    [[nodiscard]] std::string PassiveLine() const { return Passive.empty() ? "" : L::T("\n패시브  ") + Passive; }

    const Core::BattlePetInfo& Info;
    int Level;
    int Eggs;
    bool Hatching;
    int FirstStage; ///< Of the two whose monsters drop its eggs.
    std::string Progress;
    std::string Power; ///< As a hatchling's until it has hatched, like the passive.
    std::string Passive;
};

PetFace::Badge StateBadge(const Species& pet, bool deployed) {
    if (deployed || pet.Hatching) {
        return {deployed ? L::T("출전") : L::T("부화"), PanelUi::Background, PanelUi::Success};
    }
    if (pet.Eggs > 0) {
        return {L::T("대기"), PanelUi::Muted, PanelUi::Surface};
    }
    return {pet.Level > 0 ? "" : Format("ST.{0}", pet.FirstStage), PanelUi::Muted, PanelUi::Surface};
}

void ShowUndiscovered(PetFace& face, const Species& pet) {
    face.Faint = true;
    face.Hint = L::T("미발견  스테이지 ") + std::to_string(pet.FirstStage) + L::T(" 부근");
    face.Tooltip = L::T("미발견\n스테이지 ") + Format("{0}~{1}", pet.FirstStage, pet.FirstStage + 1) +
                   L::T(" 몬스터 드롭\n부화 시 공격력 +") + pet.Power + pet.PassiveLine();
}

void ShowEgg(PetFace& face, const Species& pet) {
    const std::string eggs = Format("{0} ×{1}", pet.Info.EggName(), pet.Eggs);
    face.Sheet = PropSheets::Egg;
    face.PortraitSize = 32;
    face.PortraitTop = 8;
    face.Wobbles = pet.Hatching;
    face.Label = L::T("알 ×") + std::to_string(pet.Eggs);
    face.Hint = eggs + (pet.Hatching ? L::T("  부화 중 ") + pet.Progress : L::T("  부화 대기"));
    face.Tooltip = eggs + "\n" + (pet.Hatching ? L::T("부화 중 ") + pet.Progress + L::T(" 누름") : L::T("부화 대기")) +
                   L::T("\n부화 시 공격력 +") + pet.Power + pet.PassiveLine();
}

void ShowHatched(PetFace& face, const Species& pet) {
    face.Owned = true;
    face.Level = {.Text = Format("Lv.{0}", pet.Level), .Ink = face.Chosen ? PanelUi::Success : PanelUi::Text};
    face.Label = pet.Info.Name;
    face.Hint = pet.Info.Name + (face.Chosen ? L::T("  출전 중") : "") + L::T("  공격력 +") + pet.Power +
                (pet.Passive.empty() ? "" : "  " + pet.Passive);
    face.Tooltip = pet.Info.Name + " " + face.Level.Text + L::T("\n공격력 +") + pet.Power + pet.PassiveLine();
    if (pet.Eggs > 0) {
        face.Hint += L::T("  알 ×") + std::to_string(pet.Eggs);
        face.Tooltip +=
            L::F("\n알 {0}개", pet.Eggs) + (pet.Hatching ? L::F("  부화 중 {0}", pet.Progress) : L::T("  대기"));
    }
    if (face.Chosen) {
        face.Tooltip += L::T("\n출전 중");
    }
}

} // namespace

PetFace BattlePetFace(const PetModel& model, int index) {
    const Species pet(*model.BattlePets, model.BattlePets->All()[index]);
    const bool deployed = index == model.DeployedIndex;
    PetFace face{.Command = WidgetMenu::BattlePetBase + index,
                 .Chosen = deployed,
                 .Sheet = pet.Info.Sheet(),
                 .PortraitSize = 40,
                 .PortraitTop = 2,
                 .State = StateBadge(pet, deployed)};
    if (pet.Level > 0) {
        ShowHatched(face, pet);
    } else if (pet.Eggs > 0) {
        ShowEgg(face, pet);
    } else {
        ShowUndiscovered(face, pet);
    }
    return face;
}

} // namespace Noruk::Game
