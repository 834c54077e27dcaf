#include "support/PanelRig.h"

#include "base/Format.h"
#include "core/L.h"
#include "core/LotteryRules.h"
#include "panel/SessionBinding.h"
#include "support/Folders.h"
#include "ui/UiFactory.h"

#include <cmath>
#include <stdexcept>

namespace Noruk::Testing {

namespace {

constexpr int WindowHeight = PanelRig::StripHeight + Game::WidgetPanel::Height;

Engine::Node& AddPanelRoot(Engine::Canvas& canvas) {
    Engine::Node& frame = Game::UiFactory::CreateImage("Frame", canvas.Root(), Game::UiFactory::Ink);
    Engine::Node& root = Game::UiFactory::CreateLayer("Panel", frame);
    root.SetOffsets({2, PanelRig::StripHeight}, {-2, -2});
    return root;
}

} // namespace

PanelRig::LanguageScope::LanguageScope(std::string_view language) {
    if (language != L::Korean) {
        L::Load(ShippedTable("Strings"));
        L::Use(language);
    }
}

PanelRig::LanguageScope::~LanguageScope() {
    L::Reset();
}

PanelRig::PanelRig(const PanelSetup& setup)
    : Resources(ResourceFolder()),
      _language(setup.Language),
      Canvas(setup.Length, WindowHeight, setup.Scale,
             setup.Language == L::Japanese ? Engine::FontFace::Japanese : Engine::FontFace::Korean),
      Root(AddPanelRoot(Canvas)),
      Sheets(Resources),
      Session(setup.Save, setup.Tables, Game::PetDef::ParseAll(setup.Tables("Pets"))),
      Panel(Root, Sheets, Session.Gacha(), [this] { return Time; }) {
    NoteRequests();
    Game::BindSession(Panel, Session);
    Panel.BindLottery(Core::LotteryRules::Parse(setup.Tables("Balance")));
    Frame();
}

void PanelRig::StartOn(Game::PanelTab tab) {
    Panel.Open(tab);
    Frame();
    Requests.clear();
}

void PanelRig::Frame(double seconds) {
    Time += seconds;
    const Game::WidgetSaveData& save = Session.Save();
    Panel.RefreshDrop(save.dropLevel);
    Panel.RefreshShop(save.attackLevel, save.moveLevel, save.weaponBoxes, save.critLevel);
    Panel.RefreshGame(Session.Weapon(), save.idleLevel, save.AvailableStacks(), Session.PetIndex(),
                      Session.BattlePetIndex(), Session.BattlePets().Version(), Session.PetTickets());
    Panel.RefreshMastery(Session.MasteryLevels(), Session.Mastery().ExpOf(Session.Weapon()));
    Panel.Tick(save.weaponBoxes);
}

void PanelRig::NoteRequests() {
    const auto note = [this](std::string_view format) {
        return [this, format](const auto&... values) { Requests.push_back(Base::Format(format, values...)); };
    };
    _listening += Panel.OpenChanged.Subscribe([note](bool open) { note(open ? "open" : "close")(); });
    _listening += Panel.CommandRequested.Subscribe(note("command {0}"));
    _listening += Panel.StageSelected.Subscribe(note("stage {0}"));
    _listening += Panel.WindowSettingRequested.Subscribe(
        [note](auto setting) { note("setting {0}")(static_cast<int>(setting)); });
    _listening += Panel.LanguageRequested.Subscribe(note("language {0}"));
    _listening += Panel.TransparencyChanged.Subscribe(note("transparency {0}"));
    _listening += Panel.TransparencyCommitted.Subscribe(note("commit"));
    _listening += Panel.ChatFocusRequested.Subscribe(note("focus"));
    _listening += Panel.ChatSendRequested.Subscribe(note("send"));
    _listening += Panel.ChatMuteRequested.Subscribe([note](const auto& line) { note("mute {0}")(line.Text); });
    _listening += Panel.ChatReportRequested.Subscribe([note](const auto& line) { note("report {0}")(line.Text); });
    _listening += Panel.MailClaimRequested.Subscribe(note("claim {0}"));
    _listening += Panel.LotteryBuyRequested.Subscribe(note("buy {0}"));
}

void PanelRig::SetLength(int length) {
    Canvas.Resize(static_cast<int>(std::lround(static_cast<float>(length) * Canvas.Scale())), Canvas.PixelHeight());
    Frame();
}

void PanelRig::ClickAt(Engine::Vec2 screen) {
    Panel.PointerMove(screen, true);
    if (Panel.PointerDown(screen)) {
        Panel.PointerUp(screen, true);
    }
    Frame();
}

void PanelRig::Hover(std::string_view path) {
    Panel.PointerMove(CenterOf(path), true);
    Frame();
}

void PanelRig::Wheel(int notches) {
    Panel.Wheel(notches);
    Frame();
}

bool PanelRig::Shows(std::string_view path) const {
    return Root.IsActive() && FindVisible(Root, path) != nullptr;
}

Engine::Node& PanelRig::Node(std::string_view path) const {
    if (!Shows(path)) {
        throw std::out_of_range("The panel does not show " + std::string(path));
    }
    return *FindVisible(Root, path);
}

Engine::Label& PanelRig::Label(std::string_view path) const {
    auto* label = dynamic_cast<Engine::Label*>(&Node(path));
    return label ? *label : dynamic_cast<Engine::Label&>(Node(std::string(path) + "/Label"));
}

std::string PanelRig::TooltipOf(std::string_view path) {
    Panel.PointerMove({}, false);
    Hover(path);
    Frame(0.5);
    std::string text = Shows("Tooltip") ? Text("Tooltip/Text") : "";
    Panel.PointerMove({}, false);
    return text;
}

bool PanelRig::Redraws() {
    if (_surface.Width != Canvas.PixelWidth()) {
        _surface = Engine::Picture(Canvas.PixelWidth(), Canvas.PixelHeight());
    }
    return !Canvas.Render(_surface.AsSurface()).empty();
}

void PanelRig::Screenshot(std::string_view name, int zoom) {
    WritePng(Canvas.Snapshot(), BuildFolder() / "pictures" / "panel" / (std::string(name) + ".png"), zoom);
}

} // namespace Noruk::Testing
