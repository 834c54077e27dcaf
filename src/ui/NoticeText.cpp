#include "ui/NoticeText.h"

#include "core/L.h"
#include "engine/canvas/Label.h"

namespace Noruk::Game::NoticeText {

std::string Takeover(const std::optional<std::string>& device, int seconds) {
    const std::string who = device ? L::F("다른 PC({0})", Engine::Yielding(*device)) : L::T("다른 PC");
    return L::F("{0}에서 로그인  {1}초 뒤 닫힘", who, seconds);
}

std::string UpdateStaged(std::string_view version) {
    return Engine::Yielding(L::T("새 버전 ") + std::string(version)) + L::T("  설정에서 적용");
}

} // namespace Noruk::Game::NoticeText
