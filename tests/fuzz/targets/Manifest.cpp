#include "base/Text.h"
#include "core/UpdateManifest.h"
#include "fuzz/Targets.h"
#include "services/update/UpdateFolder.h"

namespace Noruk::Fuzz {

void Manifest(std::string_view input) {
    using Core::UpdateManifest;
    const std::string notes = Base::ReplaceAll(Base::ReplaceAll(input, "\\", "\\\\"), "\"", "\\\"");
    const auto noted = UpdateManifest::Parse(R"({"notes":")" + notes + R"(","version":"2","file":"f"})");
    Require(noted && noted->Notes == input, "the notes hold any text");
    Require(noted->Version == "2" && noted->File == "f" && noted->Sha256.empty(), "the notes set nothing else");

    const auto manifest = UpdateManifest::Parse(input);
    if (!manifest) {
        return;
    }
    const std::string& version = manifest->Version;
    Require(!version.empty() && !manifest->File.empty(), "a manifest has a version and a file");
    Require(!manifest->IsNewerThan(version), "no version updates to itself");
    Require(UpdateManifest::Compare(version, "1.2.3") == -UpdateManifest::Compare("1.2.3", version),
            "versions are in one order");

    const Game::UpdateFolder folder("data");
    Require(folder.Archive(version).lexically_normal().parent_path() == folder.Script().parent_path(),
            "the archive stays in its folder");
}

} // namespace Noruk::Fuzz
