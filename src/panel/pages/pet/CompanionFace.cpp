#include "panel/pages/pet/CompanionFace.h"

#include "core/L.h"
#include "session/PetName.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

namespace {

using WidgetMenu::PetEffectText;

bool HasEffect(const Core::PetInfo& pet) {
    return pet.Effect != Core::PetEffect::None;
}

std::string LevelLines(const Core::PetBook& book, const Core::PetInfo& pet) {
    if (pet.IsStarter()) {
        return L::T("\nLv 1  기본 펫");
    }
    if (book.MaxLevel() < 1) {
        return {};
    }
    const int level = book.LevelOf(pet.Id);
    const std::string now = Base::Format("\nLv {0}/{1}", level, book.MaxLevel());
    if (book.IsMaxed(pet.Id)) {
        return now + L::T("  최대");
    }
    return now + L::T("\n다음 Lv ") + std::to_string(level + 1) +
           (HasEffect(pet) ? "  " + PetEffectText(pet.Effect, book.EffectAt(pet, level + 1)) : "");
}

void AddLevel(PetFace& face, const Core::PetBook& book, const Core::PetInfo& pet) {
    const int level = book.LevelOf(pet.Id);
    face.Level = {.Text = Base::Format("Lv.{0}", level), .Ink = face.Chosen ? PanelUi::Success : PanelUi::Text};
    if (book.IsMaxed(pet.Id)) {
        face.Level.Ink = PanelUi::Accent;
        face.Level.Plate = PanelUi::AccentSurface;
    }
    if (!pet.IsStarter() && book.MaxLevel() > 0) {
        face.LevelShare = static_cast<double>(level) / book.MaxLevel();
    }
    face.Tooltip += LevelLines(book, pet);
}

void AddEffect(PetFace& face, const PetModel& model, const Core::PetInfo& pet) {
    const double value = face.Owned ? model.Book->EffectOf(pet.Id) : pet.EffectValue;
    const std::string effect = PetEffectText(pet.Effect, value);
    if (face.Owned) {
        face.Hint += "  " + effect;
    }
    face.Tooltip += L::T("\n동행 효과  ") + effect;
    if (model.CodexShare > 0) {
        face.Tooltip += L::T("\n패시브  ") + PetEffectText(pet.Effect, value * model.CodexShare);
    }
}

} // namespace

PetFace CompanionFace(const PetModel& model, int index) {
    const PetDef& def = model.Pets[index];
    const bool owned = model.OwnsPet(def);
    PetFace face{.Command = WidgetMenu::PetBase + index,
                 .Owned = owned,
                 .Chosen = index == model.CompanionIndex,
                 .Sheet = def.Sheet(),
                 .PortraitSize = 48,
                 .PortraitTop = 5,
                 .Faint = !owned};
    if (owned) {
        face.Label = PetName(def.Id);
        face.Hint = face.Label + (face.Chosen ? L::T("  동행 중") : "");
        face.Tooltip = face.Hint;
    } else {
        face.Hint = L::T("미획득");
        face.Tooltip = L::T("미획득\n펫 뽑기로 획득");
    }

    const Core::PetInfo* pet = model.Book ? model.Book->Find(def.Id) : nullptr;
    if (pet && owned) {
        AddLevel(face, *model.Book, *pet);
    }
    if (pet && HasEffect(*pet)) {
        AddEffect(face, model, *pet);
    }
    return face;
}

} // namespace Noruk::Game
