#include "core/AccountRules.h"

#include "base/Text.h"
#include "core/L.h"

#include <algorithm>

namespace Noruk::Core::AccountRules {

namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsVisibleAscii(char c) {
    return c >= '!' && c <= '~';
}

bool IsSymbol(char c) {
    return IsVisibleAscii(c) && !IsLower(c) && !IsUpper(c) && !IsDigit(c);
}

bool FitsUsername(char c) {
    return IsLower(c) || IsDigit(c) || c == '.' || c == '-' || c == '@' || c == '_';
}

} // namespace

std::string UsernamePrompt() {
    return L::T("아이디 (3~20자, 영문, 숫자, . - @ _)");
}

std::string PasswordPrompt() {
    return L::T("비밀번호 (8~30자, 대문자, 소문자, 숫자, 기호 포함)");
}

std::string PasswordRepeatPrompt() {
    return L::T("비밀번호 다시 입력 (비밀번호 찾기 없음)");
}

CheckedText ValidateUsername(std::string_view raw) {
    std::string name = Base::ToLower(Base::Trim(raw));
    if (const int length = Base::Length(name); length < UsernameMin || length > UsernameMax) {
        return CheckedText::Refuse(L::F("아이디는 {0}~{1}자", UsernameMin, UsernameMax));
    }
    if (!std::ranges::all_of(name, FitsUsername)) {
        return CheckedText::Refuse(L::T("아이디는 영문, 숫자, . - @ _ 만 가능"));
    }
    return CheckedText::Accept(std::move(name));
}

CheckedText ValidatePassword(std::string_view raw) {
    if (const int length = Base::Length(raw); length < PasswordMin || length > PasswordMax) {
        return CheckedText::Refuse(L::F("비밀번호는 {0}~{1}자", PasswordMin, PasswordMax));
    }
    if (!std::ranges::all_of(raw, IsVisibleAscii)) {
        return CheckedText::Refuse(L::T("비밀번호는 영문, 숫자, 기호만 가능"));
    }
    for (const auto isOfClass : {IsLower, IsUpper, IsDigit, IsSymbol}) {
        if (std::ranges::none_of(raw, isOfClass)) {
            return CheckedText::Refuse(L::T("비밀번호에 대문자, 소문자, 숫자, 기호가 각각 하나 이상 필요"));
        }
    }
    return CheckedText::Accept(std::string(raw));
}

CheckedText ValidateNickname(std::string_view raw) {
    const std::string_view name = Base::Trim(raw);
    if (const int length = Base::Length(name); length < NicknameMin || length > NicknameMax) {
        return CheckedText::Refuse(L::F("닉네임은 {0}~{1}자", NicknameMin, NicknameMax));
    }
    for (const char32_t character : Base::ToUtf32(name)) {
        if (!Base::IsLetterOrDigit(character) && character != '-' && character != '_') {
            return CheckedText::Refuse(Base::IsWhiteSpace(character) ? L::T("띄어쓰기 불가")
                                                                     : L::T("글자, 숫자, _, -만 가능"));
        }
    }
    return CheckedText::Accept(std::string(name));
}

} // namespace Noruk::Core::AccountRules
