#pragma once

#include "services/online/OnlineServices.h"
#include "services/online/SignInFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace Noruk::Engine {
class Host;
}

namespace Noruk::Game {

/// The online services, joined to their back end: the server at an address, or without one, a back end in this process
/// on a file in the data folder. It needs no tick, since the host's scheduler drives it, and touches neither disk nor
/// network before the first call. It must outlive the clients that use it.
class OnlineConnection {
public:
    /// `balanceCsv` and `frontierCsv` are the texts of the tables "Balance" and "Frontier".
    OnlineConnection(Engine::Host& host, std::string_view address, std::string balanceCsv, std::string frontierCsv);
    ~OnlineConnection();

    [[nodiscard]] OnlineServices& Services() { return _services; }

private:
    std::string _address;
    std::unique_ptr<Transport> _transport;
    SignInFile _signIn;
    OnlineServices _services;
};

} // namespace Noruk::Game
