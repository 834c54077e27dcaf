#include "services/update/ApplyScript.h"

#include "base/Text.h"
#include "core/L.h"

namespace Noruk::Game::ApplyScript {

namespace {

/// Each stands in the script between single quotes.
constexpr std::array ScriptTexts{
    L::Key("Noruk"),
    L::Key("새 버전 적용 중"),
    L::Key("게임이 끝나기를 기다리는 중…"),
    L::Key("닫기"),
    L::Key("압축 푸는 중 "),
    L::Key("게임 폴더에 덮는 중…"),
    L::Key("정리하는 중…"),
    L::Key("게임 폴더에 덮는 중 "),
    L::Key("다 됐어요 · 게임을 다시 켭니다"),
    L::Key("다 됐어요 · 다음에 켤 때 새 버전이에요"),
    L::Key("적용하지 못했어요"),
    L::Key("게임은 그대로예요 · "),
};

/// The text as a PowerShell literal, which a typographic single quote ends just as a plain one does.
std::string Literal(std::string_view text) {
    constexpr std::u32string_view SingleQuotes = U"'\u2018\u2019\u201A\u201B";
    std::string literal = "'";
    for (const char32_t character : Base::ToUtf32(text)) {
        Base::AppendCharacter(literal, character);
        if (SingleQuotes.find(character) != std::u32string_view::npos) {
            Base::AppendCharacter(literal, character);
        }
    }
    return literal + "'";
}

} // namespace

std::string LocalizedScript() {
    std::string script = "\uFEFF" + std::string(Source);
    for (const std::string_view text : ScriptTexts) {
        script = Base::ReplaceAll(script, Literal(text), Literal(L::T(text)));
    }
    return script;
}

Os::Launch Command(const Arguments& arguments) {
    const auto quoted = [](const Os::Path& path) { return Os::QuoteArgument(Os::ToText(path)); };
    std::string line = Base::Format("-NoProfile -ExecutionPolicy Bypass -WindowStyle Hidden -File {0} -ProcessId {1} "
                                    "-Zip {2} -Target {3} -Exe {4} -Log {5}{6}",
                                    quoted(arguments.Script), arguments.ProcessId, quoted(arguments.Archive),
                                    quoted(arguments.Executable.parent_path()), quoted(arguments.Executable),
                                    quoted(arguments.Log), arguments.Relaunch ? " -Relaunch" : "");
    return {.Program = "powershell.exe",
            .ArgumentLine = std::move(line),
            .WorkingFolder = arguments.Script.parent_path(),
            .Hidden = true};
}

} // namespace Noruk::Game::ApplyScript
