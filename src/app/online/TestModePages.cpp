#include "app/online/TestModePages.h"

#include "core/L.h"
#include "core/LotterySnapshot.h"
#include "services/MailSnapshot.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

TestModePages::TestModePages(Presenter& presenter)
    : _presenter(presenter),
      _account{.SaveStatus = L::T("개발 실행: 계정 없음")},
      _mail(MailSnapshot::Status(L::T("개발 실행: 우편 없음"))),
      _lottery(std::make_shared<Core::LotterySnapshot>(Core::LotterySnapshot::Status(L::T("개발 실행: 복권 없음")))),
      _chat(L::T("개발 실행: 채팅 없음")) {}

void TestModePages::ClaimMail(const std::string&) {
    _presenter.Panel.ShowFeedback(*_mail->StatusText);
}

void TestModePages::BuyLottery(int) {
    _presenter.Panel.ShowFeedback(*_lottery->StatusText);
}

void TestModePages::MuteChat(const ChatLine&) {
    _presenter.Panel.ShowFeedback(L::T("채팅 없음"));
}

void TestModePages::ReportChat(const ChatLine&) {
    _presenter.Panel.ShowFeedback(L::T("채팅 없음"));
}

void TestModePages::OpenPrompt(int command) {
    switch (command) {
    case WidgetMenu::RenamePlayer: return _presenter.Notice(L::T("개발 실행: 랭킹 없음"));
    case WidgetMenu::SignUp: return _presenter.Notice(L::T("서버 연결 후 가입 가능"));
    default: return _presenter.Notice(L::T("서버 연결 후 로그인 가능"));
    }
}

void TestModePages::Tick(double) {
    WidgetPanel& panel = _presenter.Panel;
    panel.SetAccount(_account);
    panel.SetMail(_mail, 0);
    panel.SetLottery(_lottery, 0);
    panel.SetChat(_chat, 0);
}

} // namespace Noruk::Game
