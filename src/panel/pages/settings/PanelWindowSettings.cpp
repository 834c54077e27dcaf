#include "panel/pages/settings/PanelWindowSettings.h"

#include "base/Math.h"
#include "core/L.h"
#include "platform/widget/WidgetSize.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

namespace {

using Platform::WidgetSize;

constexpr float FirstRowTop = 58;
constexpr float RowPitch = 28;
/// A scale this near a limit is at the limit.
constexpr float ScaleSlack = 0.001F;

void Stack(float top, std::initializer_list<const SettingRow*> rows) {
    for (const SettingRow* row : rows) {
        row->MoveTo(top);
        top += RowPitch;
    }
}

void AddLanguages(const SettingRow& row, const PanelEvents& events) {
    int index = 0;
    for (const std::string_view code : L::Supported) {
        const bool inUse = code == L::Language();
        row.AddButton("Lang" + std::string(code), SettingRow::Share(index++, L::Supported.size()),
                      std::string(L::NativeName(code)), inUse ? "" : L::T("다시 시작 후 적용"),
                      [&events, code] { events.LanguageRequested.Raise(code); })
            .SetSelected(inUse);
    }
}

} // namespace

PanelWindowSettings::PanelWindowSettings(Engine::Node& page, const PanelContext& context)
    : _transparency(page, context),
      _sizeRow(page, "Size", L::T("창 크기"), context),
      _lengthRow(page, "Length", L::T("창 길이"), context),
      _placeRow(page, "Place", L::T("위치"), context),
      _languageRow(page, "Language", L::T("언어"), context),
      _bossRow(page, "Boss", L::T("보스"), context),
      _quitRow(page, "QuitRow", L::T("종료"), context),
      _size(_sizeRow, {WindowSetting::ScaleDown, L::T("작게")}, {WindowSetting::ScaleUp, L::T("크게")}),
      _length(_lengthRow, {WindowSetting::LengthDown, L::T("짧게")}, {WindowSetting::LengthUp, L::T("길게")}),
      _topmost(_placeRow.AddButton("Topmost", SettingRow::Share(1, 2), {}, L::T("항상 다른 창 위에"),
                                   _placeRow.Request(WindowSetting::Topmost))),
      _autoBoss(_bossRow.AddButton("AutoBoss", SettingRow::Share(0, 1), {}, L::T("필드를 다 잡으면 자동으로 보스 도전"),
                                   context.Command(WidgetMenu::ToggleAutoBoss))),
      _quit(_quitRow) {
    _placeRow.AddButton("Snap", SettingRow::Share(0, 2), L::T("구석으로"), L::T("화면 오른쪽 아래로"),
                        _placeRow.Request(WindowSetting::Snap));
    AddLanguages(_languageRow, context.Events);
    Stack(FirstRowTop, {&_sizeRow, &_lengthRow, &_placeRow, &_languageRow, &_bossRow, &_quitRow});
    SetWindow(1, WidgetSize::MinLength, true);
    SetAutoBoss(true);
}

void PanelWindowSettings::SetWindow(float scale, int length, bool topmost) {
    if (!_drawnWindow.Update(scale, length, topmost)) {
        return;
    }
    _size.Show(std::to_string(Base::RoundEven(scale * 100)) + "%", scale > WidgetSize::MinScale + ScaleSlack,
               scale < WidgetSize::MaxScale - ScaleSlack);
    _length.Show(std::to_string(length), length > WidgetSize::MinLength, length < WidgetSize::MaxLength);
    _topmost.SetLabel(topmost ? L::T("항상 위 켬") : L::T("항상 위 끔"));
    _topmost.SetSelected(topmost);
}

void PanelWindowSettings::SetAutoBoss(bool on) {
    if (_drawnAutoBoss.Update(on)) {
        _autoBoss.SetLabel(on ? L::T("자동 도전 켬") : L::T("자동 도전 끔"));
        _autoBoss.SetSelected(on);
    }
}

void PanelWindowSettings::SetMobile() {
    _transparency.Hide();
    for (const SettingRow* row : {&_sizeRow, &_lengthRow, &_placeRow}) {
        row->Hide();
    }
    Stack(0, {&_languageRow, &_bossRow, &_quitRow});
}

} // namespace Noruk::Game
