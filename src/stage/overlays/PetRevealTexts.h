#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "stage/overlays/CardTextColumn.h"
#include "stage/overlays/PetRevealScript.h"

#include <string>

namespace Noruk::Game {

/// What the pet card says about a draw: grade, name, what the draw did and, for a pet with levels, its level and
/// effect as they count up.
class PetRevealTexts {
public:
    explicit PetRevealTexts(Engine::Node& card);

    void Write(const PetRollResult& result);
    void Tick(const PetRevealScript& script, const PetRevealScript::Moment& moment, float cardWidth);

private:
    /// A duplicate of a pet that has no levels.
    [[nodiscard]] bool IsStored() const { return !_result.IsNew() && _result.Level <= 0; }
    [[nodiscard]] int LevelBefore() const { return _result.Level - (_result.LeveledUp() ? 1 : 0); }
    [[nodiscard]] std::string Verdict() const;
    [[nodiscard]] std::string Detail() const;

    void WriteCount(float count);
    void ShowStored(const CardTextColumn& column, const PetRevealScript& script);
    void ShowLevelled(const CardTextColumn& column, const PetRevealScript& script,
                      const PetRevealScript::Moment& moment);

    Engine::Label& _grade;
    Engine::Label& _name;
    Engine::Label& _detail;
    Engine::Label& _equipped;
    Engine::Image& _levelTrack;
    Engine::Image& _levelFill;
    Engine::Label& _level;
    Engine::Label& _effect;

    PetRollResult _result;
    float _writtenCount = 0;
};

} // namespace Noruk::Game
