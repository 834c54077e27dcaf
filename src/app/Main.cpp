#include "app/WidgetBootstrap.h"
#include "engine/sdl/SdlHost.h"
#include "os/LogFile.h"
#include "platform/DisplayErrors.h"
#include "platform/SystemDesktop.h"

int main(int argc, char** argv) {
    using namespace Noruk;

    std::optional<Os::LogFile> log;
    try {
        const Os::Path dataFolder = Os::DataFolder();
        log.emplace(dataFolder / "Noruk.log");

        Platform::IgnoreDisplayErrors();
        Engine::SdlHost host({
            .Title = "Noruk",
            .Icon = "Sheets/Icon/32",
            .ResourceFolder = Os::ExecutablePath().parent_path() / "Resources",
            .Info = {.Arguments = Os::CommandLineArguments(argc, argv),
                     .Version = NORUK_VERSION,
                     .DataFolder = dataFolder},
        });
        const auto desktop = Platform::OpenSystemDesktop(host);
        Game::WidgetBootstrap game({.Host = host,
                                    .Desktop = *desktop,
                                    .DefaultServerUrl = NORUK_SERVER_URL,
                                    .DefaultUpdateUrl = NORUK_UPDATE_URL});
        return host.Run(game);
    } catch (const std::exception& error) {
        Game::WidgetBootstrap::LogFailedStart(error);
        return EXIT_FAILURE;
    }
}
