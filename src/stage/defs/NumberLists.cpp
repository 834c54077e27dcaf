#include "stage/defs/NumberLists.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Noruk::Game::NumberLists {
namespace {

template <class Number, class Parser>
std::vector<Number> ParseList(std::string_view text, std::string_view owner, char separator, Parser parse) {
    std::vector<Number> numbers;
    for (const std::string_view piece : Base::Split(text, separator)) {
        const auto number = parse(piece);
        if (!number) {
            throw Base::FormatError(Base::Format("목록에 숫자가 아닌 값이 있다: {0} '{1}'", owner, text));
        }
        numbers.push_back(static_cast<Number>(*number));
    }
    return numbers;
}

} // namespace

std::vector<int> ParseInts(std::string_view text, std::string_view owner, char separator) {
    return ParseList<int>(text, owner, separator, Base::ParseInt);
}

std::vector<float> ParseFloats(std::string_view text, std::string_view owner) {
    return ParseList<float>(text, owner, '|', Base::ParseDouble);
}

} // namespace Noruk::Game::NumberLists
