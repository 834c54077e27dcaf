#pragma once

#include "os/Crypto.h"
#include "os/FileSystem.h"
#include "services/UpdateService.h"
#include "support/HttpRig.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Noruk::Testing {

/// Version 1.2 of the game, whose updater talks real HTTP to a publisher on loopback.
struct UpdateRig {
    /// The manifest of a sound release, with some fields changed.
    [[nodiscard]] nlohmann::json Manifest(const nlohmann::json& changes = nlohmann::json::object()) const {
        nlohmann::json manifest{{"version", "1.10"},
                                {"file", Files.Url("/game.zip")},
                                {"size", Archive.size()},
                                {"sha256", Os::Sha256Hex(Archive)}};
        manifest.merge_patch(changes);
        return manifest;
    }

    /// A run of the game, up to the end of its check.
    void Check(const nlohmann::json& manifest) {
        const LoopbackServer publisher({{"/latest.json", LoopbackServer::Answer(200, manifest.dump())}});
        CheckAt(publisher.Url("/latest.json"));
    }

    void CheckAt(std::string url) {
        Told.clear();
        Options.ManifestUrl = std::move(url);
        Updater.emplace(Http.Tasks, Http.Client, Options);
        Listening += Updater->Notice.Subscribe([this](const std::string& text) { Told.push_back(text); });
        Listening +=
            Updater->Staged.Subscribe([this](const std::string& version) { Told.push_back("staged " + version); });
        Http.Time.Advance(Game::UpdateService::StartDelaySeconds);
        while (Updater->IsChecking()) {
            Http.Step();
        }
    }

    /// Every file under the temporary folder, of which the data folder is a part.
    [[nodiscard]] std::set<std::string> FilesLeft() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root.Path())) {
            if (entry.is_regular_file()) {
                const std::string prefix = entry.path().parent_path() == Folder ? "" : "stray ";
                names.insert(prefix + Os::ToText(entry.path().filename()));
            }
        }
        return names;
    }

    /// More than is hashed in one frame.
    const std::string Archive = std::string(1'500'000, 'z') + std::string("\0\r\n", 3);
    const LoopbackServer Files{{
        {"/game.zip", LoopbackServer::Answer(200, Archive)},
        {"/cut.zip", LoopbackServer::Answer(200, Archive).substr(0, 9000)},
        {"/endless.zip", "HTTP/1.1 200 OK\r\n\r\n" + Archive + Archive + LoopbackServer::Stall},
        {"/gone.zip", LoopbackServer::Answer(404, "gone")},
    }};
    LogCapture Log;
    TempFolder Root;
    const Os::Path Folder = Root.Path() / "local" / "data" / "update";
    HttpRig Http;
    Game::UpdateService::Options Options{.CurrentVersion = "1.2", .DataFolder = Folder.parent_path()};
    std::optional<Game::UpdateService> Updater;
    std::vector<std::string> Told;
    Base::Subscriptions Listening;
};

} // namespace Noruk::Testing
