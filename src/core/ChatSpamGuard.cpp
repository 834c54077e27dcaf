#include "core/ChatSpamGuard.h"

#include "base/Text.h"
#include "core/L.h"

namespace Noruk::Core {

CheckedText ChatSpamGuard::Check(std::string_view raw, double now) const {
    const std::string_view text = Base::Trim(raw);
    if (text.empty()) {
        return CheckedText::Refuse({});
    }
    if (Base::Length(text) > MaxLength) {
        return CheckedText::Refuse(L::F("{0}자까지 입력 가능", MaxLength));
    }
    if (now - _lastTime < MinIntervalSeconds) {
        return CheckedText::Refuse(L::T("너무 빠릅니다"));
    }
    if (text == _lastText && now - _lastTime < RepeatWindowSeconds) {
        return CheckedText::Refuse(L::T("같은 메시지는 연속으로 보낼 수 없습니다"));
    }
    if (_recent.size() == BurstCount && now - _recent.front() < BurstWindowSeconds) {
        return CheckedText::Refuse(L::T("잠시 후 다시 보낼 수 있습니다"));
    }
    return CheckedText::Accept(std::string(text));
}

void ChatSpamGuard::Sent(std::string_view text, double now) {
    _lastText = text;
    _lastTime = now;
    _recent.push_back(now);
    if (_recent.size() > BurstCount) {
        _recent.pop_front();
    }
}

void ChatSpamGuard::Unsent(std::string_view text) {
    if (text == _lastText) {
        _lastText.clear();
    }
}

} // namespace Noruk::Core
