#include "support/posix/NestedDesktop.h"

#include "base/Text.h"
#include "support/Folders.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <thread>

namespace Noruk::Testing {
namespace {

using Platform::MouseButton;
using Platform::ScreenPoint;
using Platform::ScreenRect;
using Platform::WindowId;

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

constexpr const char* WindowsBuildVariable = "NORUK_WINDOWS_BUILD";

/// A finger's pace. The game asks where the pointer is when it hears of a press, so the pointer must still be there.
constexpr std::chrono::milliseconds FingerPause{60};

/// Long enough for a program at its slowest frame rate to read its events.
constexpr std::chrono::milliseconds WineCatchUp{300};

void Require(bool holds, const std::string& failure) {
    if (!holds) {
        throw std::runtime_error(failure);
    }
}

Connection Connect(const std::string& name) {
    Connection display(XOpenDisplay(name.c_str()), XCloseDisplay);
    Require(display != nullptr, "cannot open display " + name);
    return display;
}

std::vector<std::string> ScriptCommand() {
    std::vector<std::string> command{SourceFolder() / "scripts/desktop"};
    if (NestedDesktop::RunsWindowsBuild()) {
        command.emplace_back("--windows");
    }
    return command;
}

/// The property's items, where each is a `char` or a `long`.
template <class Item>
std::vector<Item> Property(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, AnyPropertyType, &type,
                       &format, &count, &remaining, &data);
    const std::span items(reinterpret_cast<const Item*>(data), count);
    std::vector<Item> copy(items.begin(), items.end());
    XFree(data);
    return copy;
}

struct Pointer {
    ScreenPoint Position;
    unsigned int Buttons = 0;
};

Pointer QueryPointer(Display* display) {
    Pointer pointer;
    Window ignored = None;
    XQueryPointer(display, DefaultRootWindow(display), &ignored, &ignored, &pointer.Position.X, &pointer.Position.Y,
                  &pointer.Position.X, &pointer.Position.Y, &pointer.Buttons);
    return pointer;
}

unsigned int Number(MouseButton button) {
    constexpr std::array Numbers{Button1, Button3, Button2, 8};
    return Numbers.at(static_cast<std::size_t>(button));
}

} // namespace

struct NestedDesktop::Servers {
    Connection Hardware;
    Connection Desktop;
};

NestedDesktop::NestedDesktop() : _script(ScriptCommand()) {
    if (!_script.Says("NORUK_DATA_FOLDER=")) {
        Stop();
        throw std::runtime_error("the desktop did not start: " + _script.Output());
    }
    // Windows come and go while they are being looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    _servers =
        std::make_unique<Servers>(Servers{Connect(Variable("NORUK_HARDWARE_DISPLAY")), Connect(Variable("DISPLAY"))});
}

NestedDesktop::~NestedDesktop() {
    Stop();
}

/// Asked this way, the script takes its servers and its files with it.
void NestedDesktop::Stop() {
    _servers.reset();
    _script.CloseInput();
    _script.WaitForExit();
}

bool NestedDesktop::RunsWindowsBuild() {
    return std::getenv(WindowsBuildVariable) != nullptr;
}

std::filesystem::path NestedDesktop::ProgramFile(std::string_view program) {
    const char* windowsBuild = std::getenv(WindowsBuildVariable);
    return windowsBuild ? (std::filesystem::path(windowsBuild) / program).concat(".exe") : BuildFolder() / program;
}

std::unique_ptr<ChildProcess> NestedDesktop::Start(std::string_view program, const std::vector<std::string>& arguments,
                                                   const std::vector<std::string>& variables) const {
    std::vector<std::string> command{ProgramFile(program)};
    if (RunsWindowsBuild()) {
        command.insert(command.begin(), SourceFolder() / "scripts/wine");
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = Variables();
    environment.insert(environment.end(), variables.begin(), variables.end());
    return std::make_unique<ChildProcess>(std::move(command), environment);
}

std::unique_ptr<ChildProcess> NestedDesktop::StartWineProgram(std::string_view program,
                                                              const std::vector<std::string>& arguments) const {
    Require(RunsWindowsBuild(), "no Wine to start " + std::string(program) + " in");
    std::vector<std::string> command{SourceFolder() / "scripts/wine", std::string(program)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(std::move(command), Variables());
}

std::string NestedDesktop::RunTool(std::vector<std::string> command) const {
    ChildProcess tool(std::move(command), Variables());
    const bool succeeded = tool.WaitForExit() == 0;
    Require(succeeded, tool.Output());
    return tool.Output();
}

std::filesystem::path NestedDesktop::DataFolder() const {
    return Variable("NORUK_DATA_FOLDER");
}

std::vector<WindowId> NestedDesktop::Windows(std::string_view title) const {
    Display* display = _servers->Desktop.get();
    std::vector<WindowId> found;
    // The window manager's frames are the root's children; a window that it does not manage is one itself.
    const std::function<void(Window)> search = [&](Window window) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
            return;
        }
        if (std::ranges::equal(Property<char>(display, window, "_NET_WM_NAME"), title)) {
            found.push_back(static_cast<WindowId>(window));
            return;
        }
        Window ignored = None;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, window, &ignored, &ignored, &children, &count);
        std::ranges::for_each(std::span(children, count), search);
        XFree(children);
    };
    search(DefaultRootWindow(display));
    return found;
}

WindowId NestedDesktop::WaitForWindow(std::string_view title) const {
    std::vector<WindowId> windows;
    Require(Eventually([&] { return !(windows = Windows(title)).empty(); }), "no window " + std::string(title));
    if (RunsWindowsBuild()) {
        // Behind a slow window manager, Wine can come to believe that a new window is at 0,0 and sends its clicks
        // astray. Any request makes the window manager say again where it is.
        XRaiseWindow(_servers->Desktop.get(), static_cast<Window>(windows.back()));
        XSync(_servers->Desktop.get(), False);
        std::this_thread::sleep_for(WineCatchUp);
    }
    return windows.back();
}

ScreenRect NestedDesktop::Bounds(WindowId window) const {
    Display* display = _servers->Desktop.get();
    XWindowAttributes attributes{};
    ScreenPoint origin;
    Window ignored = None;
    XGetWindowAttributes(display, static_cast<Window>(window), &attributes);
    XTranslateCoordinates(display, static_cast<Window>(window), DefaultRootWindow(display), 0, 0, &origin.X, &origin.Y,
                          &ignored);
    return ScreenRect::At(origin.X, origin.Y, attributes.width, attributes.height);
}

WindowId NestedDesktop::Focus() const {
    if (RunsWindowsBuild()) {
        return static_cast<WindowId>(std::stoul(RunAgent("foreground")->Last("foreground: ")));
    }
    Window focus = None;
    int ignored = 0;
    XGetInputFocus(_servers->Desktop.get(), &focus, &ignored);
    return static_cast<WindowId>(focus);
}

void NestedDesktop::Close(WindowId window) {
    Display* display = _servers->Desktop.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

Engine::Picture NestedDesktop::Screenshot(ScreenRect area) const {
    Display* display = _servers->Desktop.get();
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.Left, area.Top, area.Width(), area.Height(),
                              AllPlanes, ZPixmap);
    Require(image != nullptr, "the area is not on the screen");
    Engine::Picture picture(area.Width(), area.Height());
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            picture.Pixels[y * picture.Width + x] = static_cast<std::uint32_t>(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    return picture;
}

std::uint32_t NestedDesktop::RgbAt(ScreenPoint point) const {
    return Screenshot(ScreenRect::At(point.X, point.Y, 1, 1)).RgbAt(0, 0);
}

void NestedDesktop::MoveTo(ScreenPoint point) {
    XTestFakeMotionEvent(_servers->Hardware.get(), 0, point.X, point.Y, CurrentTime);
    XSync(_servers->Hardware.get(), False);
    Require(Eventually([&] { return QueryPointer(_servers->Desktop.get()).Position == point; }),
            "the pointer is stuck");
}

void NestedDesktop::ButtonDown(MouseButton button) {
    SendButton(Number(button), true);
}

void NestedDesktop::ButtonUp(MouseButton button) {
    SendButton(Number(button), false);
}

void NestedDesktop::Click(ScreenPoint point, MouseButton button) {
    MoveTo(point);
    ButtonDown(button);
    ButtonUp(button);
}

void NestedDesktop::TurnWheel(int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        SendButton(notches > 0 ? Button4 : Button5, true);
        SendButton(notches > 0 ? Button4 : Button5, false);
    }
}

void NestedDesktop::KeyDown(const char* name) {
    AimKeyboard();
    SendKey(KeyFor(XStringToKeysym(name)), true);
}

void NestedDesktop::KeyUp(const char* name) {
    SendKey(KeyFor(XStringToKeysym(name)), false);
}

void NestedDesktop::PressKey(const char* name, int times, bool aimed) {
    if (aimed) {
        AimKeyboard();
    }
    for (int i = 0; i < times; ++i) {
        Tap(XStringToKeysym(name));
    }
}

void NestedDesktop::Type(std::string_view text, bool aimed) {
    constexpr KeySym UnicodeSymbols = 0x01000000;
    if (aimed) {
        AimKeyboard();
    }
    for (const char32_t character : Base::ToUtf32(text)) {
        Tap(character < 0x100 ? character : UnicodeSymbols + character);
    }
}

// Wine takes all of the X server's input for real; only Windows' own call marks it as injected.
void NestedDesktop::InjectKey() {
    if (RunsWindowsBuild()) {
        RunAgent("key");
    } else {
        RunTool({"xdotool", "key", "i"});
    }
}

void NestedDesktop::InjectClick() {
    if (RunsWindowsBuild()) {
        RunAgent("click");
    } else {
        RunTool({"xdotool", "click", "1"});
    }
}

void NestedDesktop::SendButton(unsigned int button, bool down) {
    const auto buttons = [this] { return QueryPointer(_servers->Desktop.get()).Buttons; };
    const unsigned int before = buttons();
    XTestFakeButtonEvent(_servers->Hardware.get(), button, down, CurrentTime);
    XSync(_servers->Hardware.get(), False);
    Require(button > Button3 || Eventually([&] { return buttons() != before; }), "the button is stuck");
    std::this_thread::sleep_for(FingerPause);
}

void NestedDesktop::SendKey(unsigned int code, bool down) {
    XTestFakeKeyEvent(_servers->Hardware.get(), code, down, CurrentTime);
    XSync(_servers->Hardware.get(), False);
    std::this_thread::sleep_for(FingerPause);
}

/// Windows sends keys to its foreground window. Wine does not tell X11 when a program changes that, so this does.
void NestedDesktop::AimKeyboard() {
    if (RunsWindowsBuild()) {
        XSetInputFocus(_servers->Desktop.get(), static_cast<Window>(Focus()), RevertToPointerRoot, CurrentTime);
        XSync(_servers->Desktop.get(), False);
    }
}

void NestedDesktop::Tap(unsigned long symbol) {
    const unsigned int code = KeyFor(symbol);
    // Both at once, so that the key cannot start repeating however busy the machine is.
    XTestFakeKeyEvent(_servers->Hardware.get(), code, True, CurrentTime);
    SendKey(code, false);
}

std::unique_ptr<ChildProcess> NestedDesktop::RunAgent(const std::string& task) const {
    auto agent = Start("tests/agent", {task});
    const bool succeeded = agent->WaitForExit() == 0;
    Require(succeeded, "the agent failed at " + task + ": " + agent->Output());
    return agent;
}

/// The key that types a symbol without Shift. A symbol that has none is given a key that the keyboard does not use.
unsigned int NestedDesktop::KeyFor(unsigned long symbol) {
    Display* display = _servers->Desktop.get();
    int first = 0;
    int last = 0;
    int perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
    const auto find = [&](KeySym wanted) {
        int code = first + 1;
        while (code <= last && symbols[(code - first) * perKey] != wanted) {
            ++code;
        }
        return code <= last ? code : 0;
    };
    int code = find(symbol);
    if (code == 0 && (code = find(NoSymbol)) != 0) {
        std::array<KeySym, 2> levels{symbol, symbol};
        XChangeKeyboardMapping(display, code, levels.size(), levels.data(), 1);
        XSync(display, False);
    }
    XFree(symbols);
    Require(code != 0, "the keyboard has no spare key left");
    return static_cast<unsigned int>(code);
}

std::string NestedDesktop::Variable(std::string_view name) const {
    return _script.Last("export " + std::string(name) + "=");
}

std::vector<std::string> NestedDesktop::Variables() const {
    // Nothing of the developer's own desktop may leak in.
    std::vector<std::string> variables{"WAYLAND_DISPLAY",
                                       "XMODIFIERS",
                                       "SDL_VIDEODRIVER",
                                       "NORUK_SERVER_URL",
                                       "NORUK_UPDATE_URL",
                                       "NORUK_MOBILE",
                                       "DBUS_SESSION_BUS_ADDRESS=disabled:"};
    for (const std::string name : {"DISPLAY", "XDG_DATA_HOME", "NORUK_WINE_HOME"}) {
        variables.push_back(name + "=" + Variable(name));
    }
    return variables;
}

} // namespace Noruk::Testing
