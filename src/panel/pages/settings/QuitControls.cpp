#include "panel/pages/settings/QuitControls.h"

#include "panel/kit/PanelText.h"

namespace Noruk::Game {

namespace {

constexpr Spot Whole = SettingRow::Share(0, 1);
constexpr Spot LeftHalf = SettingRow::Share(0, 2);
constexpr Spot RightHalf = SettingRow::Share(1, 2);

} // namespace

QuitControls::QuitControls(const SettingRow& row)
    : _quit(row.AddButton("Quit", Whole, L::T("게임 끝내기"), L::T("저장 후 종료"), [this] { ArmQuit(true); })),
      _update(row.AddButton("Update", LeftHalf, L::T("새 버전 적용"), {}, row.Request(WindowSetting::ApplyUpdate),
                            UiButton::Kind::Primary)),
      _confirm(row.AddButton("Confirm", LeftHalf, L::T("정말 끝내기"), L::T("저장 후 종료"),
                             row.Request(WindowSetting::Quit), UiButton::Kind::Primary)),
      _cancel(row.AddButton("Cancel", RightHalf, L::T("취소"), {}, [this] { ArmQuit(false); })) {
    ArmQuit(false);
}

void QuitControls::SetUpdate(std::optional<std::string_view> version) {
    _updateReady = version.has_value();
    _update.SetTooltip(version ? L::T("새 버전 ") + PlainLine(*version) + L::T(" 적용 후 재시작") : "");
    (_updateReady ? RightHalf : Whole).ApplyTo(_quit.Rect());
    ArmQuit(_confirm.Rect().IsActive());
}

void QuitControls::ArmQuit(bool armed) {
    _quit.Rect().SetActive(!armed);
    _update.Rect().SetActive(!armed && _updateReady);
    _confirm.Rect().SetActive(armed);
    _cancel.Rect().SetActive(armed);
}

} // namespace Noruk::Game
