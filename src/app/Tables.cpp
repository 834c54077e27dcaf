#include "app/Tables.h"

#include "base/Errors.h"

namespace Noruk::Game {

namespace {

std::string PathOf(std::string_view name) {
    return "Data/" + std::string(name);
}

} // namespace

std::string LoadText(const Engine::Resources& resources, std::string_view name) {
    return resources.LoadText(PathOf(name)).value_or("");
}

std::string LoadTable(const Engine::Resources& resources, std::string_view name) {
    if (auto text = resources.LoadText(PathOf(name))) {
        return std::move(*text);
    }
    throw Base::MissingKeyError("표가 없다: Resources/" + PathOf(name) +
                                ".csv — scripts/build가 프로그램 옆에 만들어 둔다");
}

TableLoader TablesOf(const Engine::Resources& resources) {
    return [&resources](std::string_view name) { return LoadTable(resources, name); };
}

} // namespace Noruk::Game
