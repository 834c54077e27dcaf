#include "services/UpdateService.h"

#include "base/TaggedLog.h"
#include "core/L.h"
#include "os/FileSystem.h"
#include "services/update/ApplyScript.h"
#include "services/update/ArchiveCheck.h"

namespace Noruk::Game {

using Core::UpdateManifest;

namespace {

constexpr Base::TaggedLog Log{"UpdateService"};

} // namespace

UpdateService::UpdateService(Engine::Scheduler& scheduler, Engine::Http& http, Options options)
    : _scheduler(scheduler),
      _http(http),
      _options(std::move(options)),
      _folder(_options.DataFolder),
      _tasks(scheduler) {
    if (!_options.ManifestUrl.empty()) {
        _tasks.Run(Run());
    }
}

bool UpdateService::Apply(bool relaunch) {
    if (!_stagedVersion || _applying) {
        return false;
    }
    try {
        if (!_options.Executable.has_parent_path()) {
            throw std::runtime_error("게임 폴더를 알 수 없다");
        }
        _options.StartProcess(ApplyScript::Command({.Script = _folder.Script(),
                                                    .ProcessId = Os::ProcessId(),
                                                    .Archive = _folder.Archive(*_stagedVersion),
                                                    .Executable = _options.Executable,
                                                    .Log = _folder.ScriptLog(),
                                                    .Relaunch = relaunch}));
    } catch (const std::exception& error) {
        Log.Warning("적용 스크립트를 못 띄웠다 — {0}", error.what());
        return false;
    }
    _applying = true;
    Log.Info("적용 스크립트 시작({0}) → {1}", relaunch ? "다시 띄움" : "끝내고 덮기", Os::ToText(_folder.ScriptLog()));
    return true;
}

Engine::Task<> UpdateService::Run() {
    co_await _scheduler.Delay(StartDelaySeconds);
    const std::optional<UpdateManifest> manifest = co_await ReadManifest();
    if (!manifest) {
        co_return;
    }
    if (!manifest->IsNewerThan(_options.CurrentVersion)) {
        Log.Info("최신 판 {0} · 지금 {1} — 그대로", manifest->Version, _options.CurrentVersion);
        _folder.CleanOld({});
        co_return;
    }

    const Os::Path archive = _folder.Archive(manifest->Version);
    _folder.Create();
    _folder.CleanOld(archive);
    bool ready = co_await VerifyArchive(_scheduler, archive, *manifest);
    if (!ready) {
        UpdateFolder::TryDelete(archive);
        ready = co_await Download(*manifest, archive);
    }
    if (ready) {
        Stage(manifest->Version);
    }
}

Engine::Task<std::optional<UpdateManifest>> UpdateService::ReadManifest() {
    const Engine::HttpRequest request{.Url = _options.ManifestUrl, .TimeoutSeconds = ManifestTimeoutSeconds};
    const Engine::HttpResponse response = co_await _http.Send(request);
    if (!response.Succeeded()) {
        Log.Info("latest.json을 못 읽었다 — {0}", response.Error);
        co_return std::nullopt;
    }
    auto manifest = UpdateManifest::Parse(response.Body);
    if (!manifest) {
        Log.Warning("latest.json 모양이 다르다");
    }
    co_return manifest;
}

// The HTTP client refuses any address but HTTPS and loopback, and removes the file of a download that fails.
Engine::Task<bool> UpdateService::Download(UpdateManifest manifest, Os::Path archive) {
    Notice.Raise(L::T("새 버전 ") + manifest.Version + L::T(" 내려받는 중"));
    Log.Info("{0} 내려받기 {1}", manifest.Version, manifest.File);

    const Os::Path part = Os::WithSuffix(archive, ".part");
    const Engine::HttpRequest request{.Url = manifest.File,
                                      .TimeoutSeconds = DownloadTimeoutSeconds,
                                      .MaxBytes = manifest.Size > 0 ? manifest.Size : MaxArchiveBytes};
    const Engine::HttpResponse response = co_await _http.Download(request, part);
    if (!response.Succeeded()) {
        Log.Warning("내려받기 실패 — {0}", response.Error);
        Notice.Raise(L::T("업데이트 내려받기 실패"));
        co_return false;
    }

    const bool verified = co_await VerifyArchive(_scheduler, part, manifest);
    if (!verified) {
        Log.Warning("내려받은 zip이 안내와 다르다(크기·SHA-256) — 버린다");
        Notice.Raise(L::T("업데이트 파일 확인 실패"));
        UpdateFolder::TryDelete(part);
        co_return false;
    }
    Os::Disk().Move(part, archive);
    co_return true;
}

void UpdateService::Stage(const std::string& version) {
    Os::Disk().Replace(_folder.Script(), ApplyScript::LocalizedScript());
    _stagedVersion = version;
    Log.Info("{0} 준비됨 → {1}", version, Os::ToText(_folder.Archive(version)));
    Staged.Raise(version);
}

} // namespace Noruk::Game
