#pragma once

#include "core/MailItem.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Noruk::Game {

/// The mailbox as the mail tab shows it: either the unclaimed mails, or only a status text that says why there is no
/// list. A snapshot is replaced whole, so the same pointer means the same content.
struct MailSnapshot {
    std::vector<Core::MailItem> Mails;
    std::optional<std::string> StatusText;

    [[nodiscard]] static std::shared_ptr<const MailSnapshot> Status(std::string text) {
        auto snapshot = std::make_shared<MailSnapshot>();
        snapshot->StatusText = std::move(text);
        return snapshot;
    }
};

} // namespace Noruk::Game
