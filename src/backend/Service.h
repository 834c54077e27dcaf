#pragma once

#include "backend/Mail.h"
#include "backend/Messages.h"
#include "backend/Options.h"

#include <memory>
#include <string>

namespace Noruk::Backend {

/// The whole back end: a request in, an answer out (docs/server.md). It knows no network, and belongs to one thread at
/// a time. Calls are worked on as they come in, and answered by the next Flush, once what they wrote is stored.
class Service {
public:
    /// Throws when the file or the table cannot be used.
    explicit Service(const Options& options);
    ~Service();

    /// `reply` is called once, by a later Flush; never, if the service ends first.
    void Handle(const Request& request, const Reply& reply);

    /// Stores what has been written and gives the answers that are ready. Costs nothing when there are none.
    void Flush();

    /// Ends the chat polls that have waited long enough, before something on their way times out. A server calls it
    /// about once a second; without a network there is no need.
    void EndLongPolls();

    void PostMail(const std::string& player, const Mail& mail);

private:
    class Dispatcher;
    std::unique_ptr<Dispatcher> _dispatcher;
};

} // namespace Noruk::Backend
