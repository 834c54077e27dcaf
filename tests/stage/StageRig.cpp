#include "stage/StageRig.h"

#include "base/Text.h"

namespace Noruk::Testing {
namespace {

using Engine::Color;
namespace Ui = Game::UiFactory;

constexpr auto Heroes = R"(id,name,walkFps,attackFps,idleFootMargin,walkFootMargin,attackFootMargin,hitFx,hitFxSeconds
knight,기사,10,12,4,4,4,fx_cut,0.05
mage,마법사,10,12,4,4,4,fx_hitSpark,0.05
)";

constexpr auto Skills = R"(id,motionId,motionFootMargin,playback,frameSeconds,impactFrames
slash,knight,4,0|1,0.25|0.25,1
storm,knight_spin,4,-3|1|9,0.25|0.25|0.5,0|1|2
)";

constexpr auto Effects = R"(id,frames
fx_hitSpark,4
fx_cut,4
fx_cut_mask,4
)";

constexpr auto Skins = R"(id,name,heroId,accent,glow
sword,검,knight,E22430,Embers
wand,지팡이,mage,08F,Aura
)";

constexpr auto Poses = R"(skinId,kind,gripX,gripY,tipX,tipY
sword,idle,50,60,80,60
sword,idle,50,60,80,60
sword,idle,50,60,80,60
sword,idle,50,60,80,60
sword,spin,50,60,80,60
)";

constexpr auto MonsterAttacks = R"(id,samples,duration,impact
bat,0:-1:0:0;250:1:-20:8;500:7:-10:0,0.75,0.25
)";

const Core::IdMap<std::string> PlainCue{{"id", "cue"},
                                        {"skillId", "storm"},
                                        {"spriteId", "fx_cut"},
                                        {"maskSpriteId", ""},
                                        {"requireElement", "false"},
                                        {"startSlot", "0"},
                                        {"stopSlot", "-1"},
                                        {"loop", "false"},
                                        {"anchor", "Enemy"},
                                        {"x", "0"},
                                        {"y", "0"},
                                        {"pivotX", "0.5"},
                                        {"pivotY", "0.5"},
                                        {"midpoint", "0.5"},
                                        {"bossScale", "false"},
                                        {"delaySeconds", "0"},
                                        {"targetX", "0"},
                                        {"targetY", "0"},
                                        {"layer", "Front"},
                                        {"flipX", "false"},
                                        {"flipY", "false"},
                                        {"scale", "1"},
                                        {"arcHeight", "0"},
                                        {"tileWidth", "0"},
                                        {"fallStyle", ""},
                                        {"playback", ""},
                                        {"frameSeconds", "0.1|0.1|0.1|0.1"}};

constexpr struct {
    const char* Path;
    int Size;
    int Frames;
    Color Hue;
} Art[] = {
    {"Heroes/knight_idle", 88, 4, Ui::Water},
    {"Heroes/knight_walk", 88, 6, Ui::Water},
    {"Heroes/knight_attack", 88, 6, Ui::Water},
    {"Heroes/mage_idle", 88, 4, Ui::Dark},
    {"Motions/knight", 88, 6, Ui::Water},
    {"Motions/knight_spin", 88, 3, Ui::Water},
    {"Skins/knight_idle_bare", 88, 4, Ui::InkDim},
    {"Skins/knight_spin_bare", 88, 3, Ui::InkDim},
    {"Skins/knight_attack_bare", 88, 6, Ui::InkDim},
    {"Skins/sword_idle", 88, 4, Ui::Gold},
    {"Skins/sword_idle_aura", 88, 4, Ui::Paper},
    {"Skins/sword_idle_aura2", 88, 4, Ui::Paper},
    {"Skins/sword_spin", 88, 3, Ui::Gold},
    {"Pets/Cat", 32, 4, Ui::Gold},
    {"BattlePets/slime", 48, 4, Ui::Wind},
    {"BattlePets/slime_attack", 48, 4, Ui::Wind},
    {"Monsters/slime", 48, 4, Ui::Wind},
    {"Monsters/slime_attack", 48, 4, Ui::Wind},
    {"Monsters/slime+", 64, 4, Ui::Fire},
    {"Monsters/slime+_attack", 64, 4, Ui::Fire},
    {"Monsters/bat", 48, 4, Ui::Dark},
    {"Monsters/bat_attack", 48, 4, Ui::Dark},
    {"Monsters/raid_obsidian_sovereign", 96, 4, Ui::Ink},
    {"Fx/fx_hitSpark", 24, 4, Ui::Gold},
    {"Fx/fx_cut", 24, 4, Ui::Red},
    {"Fx/fx_cut_mask", 24, 4, Engine::Colors::White},
    {"Props/prop_weapon_box", 24, 2, Ui::Gold},
    {"Props/prop_egg", 32, 4, Ui::PaperLine},
    {"Props/prop_tree", 72, 1, Ui::Wind},
    {"Props/prop_tree_round", 56, 1, Ui::Wind},
    {"Props/fx_box_seal_v2", 48, 6, Engine::Colors::White},
    {"Props/fx_box_release_v2", 48, 4, Engine::Colors::White},
};

} // namespace

FixtureTables StageTables() {
    FixtureTables tables;
    tables.Set("Heroes", Heroes).Set("Skills", Skills).Set("Effects", Effects).Set("MonsterAttacks", MonsterAttacks);
    tables.Set("WeaponSkins", Skins).Set("WeaponSkinPoses", Poses).Set("SkillFx", CueTable({}));
    return tables;
}

std::string CueTable(const std::vector<Core::IdMap<std::string>>& changes) {
    std::vector<std::string> header;
    for (const auto& cell : PlainCue) {
        header.push_back(cell.first);
    }
    std::string text = Base::Join(header, ",");
    for (const auto& change : changes) {
        std::vector<std::string> cells;
        for (const auto& [column, plain] : PlainCue) {
            cells.push_back(change.contains(column) ? change.at(column) : plain);
        }
        text += "\n" + Base::Join(cells, ",");
    }
    return text;
}

Engine::TexturePtr BlockStrip(int size, int frames, Color color) {
    constexpr int FootMargin = 4;
    const int width = size * frames;
    const int top = size * 2 / 3;
    std::vector<Color> pixels(static_cast<std::size_t>(width) * size, Engine::Colors::Clear);
    for (int frame = 0; frame < frames; ++frame) {
        const Color shade = Color::Mix(color, Engine::Colors::White, 0.1F * static_cast<float>(frame));
        for (int y = FootMargin; y < top; ++y) {
            for (int x = size / 3; x < size * 2 / 3; ++x) {
                const bool eye = x < size / 3 + 3 && y >= top - 6 && y < top - 3;
                pixels[y * width + frame * size + x] = eye ? Ui::Paper : shade;
            }
        }
    }
    return Engine::Texture::FromColors(width, size, pixels);
}

StageRig::StageRig(int length, Engine::FontFace face) : canvas(length, 132, 1, face) {
    for (const auto& [path, size, frames, hue] : Art) {
        resources.SetTexture(std::string("Sheets/") + path, BlockStrip(size, frames, hue));
    }
}

void StageRig::Start(Core::AdventureState state) {
    balance.emplace(Core::AdventureBalance::Parse(tables("Balance")));
    roster.emplace(Core::MonsterRoster::Parse(tables("Monsters")));
    state.SetLevel(1); // A state without a level would be taken for a new game.
    adventure.emplace(*balance, *roster, std::move(state), random);
    definitions.emplace(Game::StageDefinitions::Load(tables, sheets));

    view.emplace(Ui::CreateImage("Stage", canvas.Root(), Ui::Paper), static_cast<float>(canvas.PixelWidth()),
                 static_cast<float>(canvas.PixelHeight()), sheets, *definitions);
    view->SetHero(definitions->HeroOrFirst("knight"));
    view->SetPet({.Id = "Cat", .FootMargin = 4});
    while (adventure->State().StepsToMonster > 0) {
        adventure->Press(false);
    }
    view->Reset(*adventure);
    Tick();
}

void StageRig::Tick(double seconds) {
    now += seconds;
    view->Tick(*adventure, boxes, now, static_cast<float>(seconds));
}

void StageRig::Run(double seconds) {
    for (const double end = now + seconds; now < end;) {
        Tick();
    }
}

Core::PressResult StageRig::Press() {
    const Core::PressResult result = adventure->Press(false);
    boxes += result.BoxDropped ? 1 : 0;
    Apply(result);
    return result;
}

void StageRig::WalkUp() {
    while (adventure->State().StepsToMonster > 0) {
        Press();
    }
    Run(1);
}

Core::PressResult StageRig::Blow(std::int64_t damage, const Core::SkillInfo* skill) const {
    return {
        .Kind = Core::PressResultKind::Hit, .Damage = damage, .Target = &adventure->CurrentMonster(), .Skill = skill};
}

int StageRig::FrameOf(std::string_view path, std::string_view sheet) {
    const Engine::Sprite& sprite = Get(path).GetSprite();
    const bool matches = Shows(path) && sprite.GetTexture() == resources.LoadTexture("Sheets/" + std::string(sheet));
    return matches ? static_cast<int>(sprite.Area().X / sprite.Width()) : -1;
}

} // namespace Noruk::Testing
