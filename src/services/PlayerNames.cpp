#include "services/PlayerNames.h"

#include "base/Text.h"
#include "core/L.h"

namespace Noruk::Game::PlayerNames {

using Core::CheckedText;

std::string ShortName(std::string_view name) {
    if (Base::IsBlank(name)) {
        return L::T("이름 없음");
    }
    const std::size_t suffix = name.rfind('#');
    return std::string(suffix == 0 ? name : name.substr(0, suffix));
}

CheckedText ValidateName(std::string_view raw) {
    const std::string_view name = Base::Trim(raw);
    if (const int length = Base::Length(name); length < NameMinLength || length > NameMaxLength) {
        return CheckedText::Refuse(L::F("닉네임은 {0}~{1}자", NameMinLength, NameMaxLength));
    }
    for (const char32_t character : Base::ToUtf32(name)) {
        if (!Base::IsLetterOrDigit(character) && character != '-' && character != '_') {
            return CheckedText::Refuse(Base::IsWhiteSpace(character) ? L::T("띄어쓰기 불가")
                                                                     : L::T("글자, 숫자, _, -만 가능"));
        }
    }
    return CheckedText::Accept(std::string(name));
}

} // namespace Noruk::Game::PlayerNames
