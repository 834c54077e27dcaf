#include "support/FakeWindow.h"

namespace Noruk::Testing {
namespace {

int FindId(std::span<const Platform::WidgetMenuItem> items, std::string_view label) {
    for (const Platform::WidgetMenuItem& item : items) {
        if (const int id = item.Label == label ? item.Id : FindId(item.Children, label)) {
            return id;
        }
    }
    return 0;
}

} // namespace

void FakeWindow::ApplyWidgetStyle() {
    IsWidget = true;
    Visible = false;
    Focusable = false;
}

Platform::ScreenRect FakeWindow::WorkArea() {
    const Platform::ScreenPoint middle{(Rect.Left + Rect.Right) / 2, (Rect.Top + Rect.Bottom) / 2};
    for (const Platform::ScreenRect monitor : Monitors) {
        if (monitor.Contains(middle)) {
            return monitor;
        }
    }
    return Work;
}

void FakeWindow::Place(Platform::ScreenRect bounds) {
    Rect = bounds;
    if (OnPlaced) {
        OnPlaced(bounds);
    }
}

std::optional<std::string> FakeWindow::AskText(const Platform::TextQuestion& question) {
    Questions.push_back(question);
    InFrontAsAsked.push_back(InFront);
    DialogsOpened += DialogUp ? 0 : 1;
    DialogUp = true;
    RunModal();
    if (Answers.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(Answers.front());
    Answers.pop_front();
    return answer;
}

int FakeWindow::TrackMenu(std::span<const Platform::WidgetMenuItem> items, Platform::ScreenPoint /*at*/) {
    LastMenu.assign(items.begin(), items.end());
    RunModal();
    return FindId(items, MenuChoice);
}

void FakeWindow::RunModal() {
    InFront = Own;
    if (WhileModal) {
        WhileModal();
    }
}

} // namespace Noruk::Testing
