// probe [milliseconds to wait for another copy]

#include "programs/Probe.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/sdl/SdlHost.h"
#include "os/Process.h"
#include "platform/DesktopWidgetWindow.h"
#include "platform/DisplayErrors.h"
#include "platform/GlobalInputHook.h"
#include "platform/IWidgetPointer.h"
#include "platform/PlatformDiagnostics.h"
#include "platform/SingleInstance.h"
#include "platform/SystemDesktop.h"

#include <map>

namespace Noruk::Testing::Probe {
namespace {

using Engine::Vec2;

class ProbeApplication final : public Engine::Application, public Platform::IWidgetPointer {
public:
    explicit ProbeApplication(Engine::SdlHost& host) : _host(host), _desktop(Platform::OpenSystemDesktop(host)) {}

    void OnStart() override {
        const auto& arguments = _host.Info().Arguments;
        Say("lock", "asked");
        if (!Platform::SingleInstance::TryAcquire(*_desktop, arguments.empty() ? 0 : std::stoi(arguments[0]))) {
            Say("lock", "refused");
            _host.Quit();
            return;
        }
        Draw();
        _widget = Platform::DesktopWidgetWindow::TryCreate(*_desktop, _hook, {360, StripHeight, 12});
        _listening += _widget->Resized.Subscribe([this] { _host.GetCanvas().SetScale(_widget->ContentScale()); });
        _listening += _widget->SettingsChanged.Subscribe(
            [this] { Say("saved", Base::Format("{0:0.##} {1}", _widget->Scale(), _widget->Length())); });
        _listening += _widget->QuitRequested.Subscribe([this] { _host.Quit(); });
        _widget->SetTypingArea([](Vec2 screen) { return ButtonAt(screen) == Button::Keyboard; });
        _host.GetCanvas().SetScale(_widget->ContentScale());
        _hook.Start(10, 1000);
        Platform::PlatformDiagnostics::LogEnvironment(*_desktop);
        Say("uptime", Base::Format("{0:0}", _desktop->UptimeSeconds()));
    }

    void OnFrame() override {
        if (!_widget) {
            return;
        }
        _widget->Tick(this);
        // The press on the button may have taken the keyboard as it landed, before its click arrives.
        if (_widget->HasKeyboardFocus() && !_typing) {
            TakeKeyboard();
        }
        const Engine::InputFrame& input = _host.GetInput().Frame();
        if (_typing && input.EscapePressed) {
            ReturnKeyboard();
        }
        _typed += input.TypedText;
        Say("typed", _typed);
        Say("dragging", _widget->IsDragging() ? "yes" : "no");
        Say("presses", Base::Format("{0} real, {1} injected", _hook.AcceptedPresses(), _hook.InjectedPresses()));
    }

    void PointerMove(Vec2 screen, bool inside) override {
        Say("over", inside ? std::to_string(static_cast<int>(ButtonAt(screen))) : "nothing");
    }

    bool PointerDown(Vec2 screen) override {
        Say("down", Base::Format("{0},{1}", screen.X, screen.Y));
        return ButtonAt(screen) < Button::Count;
    }

    void PointerUp(Vec2 screen, bool /*inside*/) override {
        switch (ButtonAt(screen)) {
        case Button::AskName: Ask("처음", false); break;
        case Button::AskPassword: Ask("", true); break;
        case Button::Keyboard:
            if (!_typing) {
                TakeKeyboard();
            }
            break;
        case Button::Topmost:
            _widget->ToggleTopmost();
            Say("topmost", _widget->Topmost() ? "yes" : "no");
            break;
        case Button::Menu:
            _widget->ShowMenuAtCursor();
            Say("menu", _widget->Topmost() ? "closed, on top" : "closed, not on top");
            break;
        default: break;
        }
    }

    void Wheel(int notches) override { _widget->SetTransparency(_widget->Transparency() + 10 * notches); }

    bool RightClick(Vec2 /*screen*/) override {
        SetOpen(true);
        return true;
    }

    void OutsideClick() override { SetOpen(false); }

private:
    static constexpr int StripHeight = 136;

    static Button ButtonAt(Vec2 screen) {
        constexpr int Border = 6;
        const bool inRow = screen.Y > Border && screen.Y < ButtonSize && screen.X > Border;
        return inRow ? static_cast<Button>(static_cast<int>(screen.X) / ButtonSize) : Button::Count;
    }

    void Draw() {
        auto& root = _host.GetCanvas().Root().Add<Engine::Image>("Panel", Engine::Color::Hex(PanelColor));
        auto& strip = root.Add<Engine::Image>("Strip", Engine::Color::Hex(StripColor));
        strip.SetAnchors(Engine::Anchor::BottomLeft, Engine::Anchor::BottomRight);
        strip.SetOffsets({}, {0, StripHeight});
        root.Add<Engine::Image>("Mark", Engine::Color::Hex(MarkColor))
            .Pin(Engine::Anchor::TopRight, {}, {MarkSize, MarkSize});
    }

    void SetOpen(bool open) {
        _hook.SetReportOutsideClicks(open);
        _widget->SetPanelHeight(open ? 332 : 0);
    }

    void Ask(std::string initial, bool password) {
        const auto answer =
            _widget->PromptText("Question", "닉네임을 입력하세요", std::move(initial), NameLength, password);
        Say("answer", answer.value_or("(none)"));
    }

    void TakeKeyboard() {
        _widget->BeginKeyboardFocus();
        _typing = true;
        _host.GetInput().SetTyping(true);
        Say("keyboard", "taken");
    }

    void ReturnKeyboard() {
        _widget->EndKeyboardFocus();
        _typing = false;
        _host.GetInput().SetTyping(false);
        Say("keyboard", "returned");
    }

    /// Logs a value when it has changed.
    void Say(const std::string& name, const std::string& value) {
        if (std::exchange(_said[name], value) != value) {
            Base::Log::Info(name + ": " + value);
        }
    }

    Engine::SdlHost& _host;
    std::unique_ptr<Platform::Desktop> _desktop;
    Platform::GlobalInputHook _hook{*_desktop};
    std::unique_ptr<Platform::DesktopWidgetWindow> _widget;
    std::map<std::string, std::string> _said;
    std::string _typed;
    bool _typing = false;
    Base::Subscriptions _listening;
};

} // namespace
} // namespace Noruk::Testing::Probe

int main(int argc, char** argv) {
    using namespace Noruk;
    Platform::IgnoreDisplayErrors();
    Engine::SdlHost host({
        .Title = "Noruk",
        .ResourceFolder = Os::ExecutablePath().parent_path().parent_path() / "bin" / "Resources",
        .Info = {.Arguments = Os::CommandLineArguments(argc, argv), .DataFolder = Os::DataFolder()},
    });
    Testing::Probe::ProbeApplication probe(host);
    return host.Run(probe);
}
