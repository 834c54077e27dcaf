#include "server/HttpServer.h"

#include "backend/Refusal.h"
#include "base/TaggedLog.h"
#include "server/BackendThread.h"
#include "server/RefusalTally.h"
#include "server/SourceAddress.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace Noruk::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Backend::Answer;
using Backend::HttpStatus;
using Backend::Refusal;
using Tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr Base::TaggedLog Log{"Server"};

constexpr std::string_view OperationPrefix = "/v1/";
constexpr std::string_view BearerPrefix = "Bearer ";
constexpr std::string_view CrowdOperation = "chat/poll";
constexpr std::string_view ForwardedFor = "X-Forwarded-For";

constexpr auto LingerTime = 2s;
constexpr auto AcceptPause = 200ms;
constexpr auto LastAnswersTime = 50ms;

/// The code of a refusal's answer.
std::string CodeOf(const Answer& answer) {
    const nlohmann::json refusal = nlohmann::json::parse(answer.Body, nullptr, false);
    const auto code = refusal.is_object() ? refusal.find("code") : refusal.end();
    return code != refusal.end() && code->is_string() ? code->get<std::string>() : "?";
}

/// One chat line answers every listener at once. Those answers go out a few at a time, between the other players' calls
/// and not ahead of them all.
class CrowdLane {
public:
    explicit CrowdLane(asio::io_context& network) : _network(network) {}

    /// From any thread.
    void Add(std::function<void()> job) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        if (_jobs.size() == 1) {
            asio::post(_network, [this] { RunSome(); });
        }
    }

private:
    static constexpr std::size_t JobsPerTurn = 32;

    void RunSome() {
        for (const std::function<void()>& job : TakeSome()) {
            job();
        }
    }

    std::vector<std::function<void()>> TakeSome() {
        const std::scoped_lock lock(_mutex);
        std::vector<std::function<void()>> some;
        for (; some.size() < JobsPerTurn && !_jobs.empty(); _jobs.pop_front()) {
            some.push_back(std::move(_jobs.front()));
        }
        if (!_jobs.empty()) {
            asio::post(_network, [this] { RunSome(); });
        }
        return some;
    }

    asio::io_context& _network;
    std::mutex _mutex;
    std::deque<std::function<void()>> _jobs;
};

/// What all connections share. The order matters: the later members hold connections, which need the first.
struct Shared {
    Shared(const Listening& listening, Backend::Options options)
        : IdleLimit(listening.IdleLimit), Worker(std::move(options)) {
        for (const std::string& proxy : listening.TrustedProxies) {
            TrustedProxies.push_back(Plain(asio::ip::make_address(proxy)));
        }
    }

    /// An IPv4 address mapped into IPv6 reads as itself.
    static asio::ip::address Plain(const asio::ip::address& address) {
        if (address.is_v6() && address.to_v6().is_v4_mapped()) {
            return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
        }
        return address;
    }

    asio::io_context Network{1};
    std::chrono::milliseconds IdleLimit;
    std::vector<asio::ip::address> TrustedProxies;
    RefusalTally Refusals; ///< On the network's thread.
    CrowdLane Crowd{Network};
    BackendThread Worker;
};

/// Reads a request, waits for its answer, writes it, and again. It is kept alive by whatever it is waiting for.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, Shared& shared) : _stream(std::move(socket)), _shared(shared) {
        beast::error_code error;
        _peer = Shared::Plain(_stream.socket().remote_endpoint(error).address());
        _peerSource = Server::SourceOf(_peer.to_string()).value_or(_peer.to_string());
        _source = _peerSource;
    }

    void Read() {
        _parser.emplace().body_limit(Backend::MaxBodyBytes);
        _stream.expires_after(_shared.IdleLimit);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(beast::error_code error) {
        _keepAlive = !error && _parser->keep_alive();
        if (!error) {
            _buffer.shrink_to_fit();
            Route(_parser->release());
            return;
        }
        // A body is found too large once the whole header is read, whose fields name the caller behind a proxy.
        _source = error == http::error::body_limit ? CallerOf(_parser->get()) : _peerSource;
        if (error == http::error::body_limit || error == http::error::header_limit) {
            Write(Refusal::TooLarge().ToAnswer());
        } else if (error != http::error::end_of_stream &&
                   error.category() == make_error_code(http::error::bad_method).category()) {
            Write(Refusal::BadRequest("this is not an HTTP request").ToAnswer());
        }
    }

    void Route(http::request<http::string_body> request) {
        _source = CallerOf(request);
        const std::string_view target = request.target();
        if (target == "/health" && request.method() == http::verb::get) {
            Submit({.Operation = "hello"});
        } else if (!target.starts_with(OperationPrefix)) {
            Write(Refusal::UnknownOperation().ToAnswer());
        } else if (request.method() != http::verb::post) {
            Write(Refusal(HttpStatus::MethodNotAllowed, "bad_method", "operations take POST").ToAnswer());
        } else {
            const std::string_view authorization = request[http::field::authorization];
            const bool bearer = authorization.starts_with(BearerPrefix);
            Submit({.Operation = std::string(target.substr(OperationPrefix.size())),
                    .Body = std::move(request.body()),
                    .Token = bearer ? std::string(authorization.substr(BearerPrefix.size())) : "",
                    .CallId = std::string(request["Idempotency-Key"]),
                    .Source = _source,
                    .SourceBlocks = Server::BlocksOf(_source)});
        }
    }

    /// A trusted proxy appends the address that it was reached from to the last X-Forwarded-For; whatever stands before
    /// that, the caller may have written.
    [[nodiscard]] std::string CallerOf(const http::request<http::string_body>& request) const {
        if (std::ranges::find(_shared.TrustedProxies, _peer) == _shared.TrustedProxies.end()) {
            return _peerSource;
        }
        std::string_view forwarded;
        for (auto [field, end] = request.equal_range(ForwardedFor); field != end; ++field) {
            forwarded = field->value();
        }
        return ForwardedSource(forwarded).value_or(_peerSource);
    }

    void Submit(Backend::Request request) {
        const bool crowd = request.Operation == CrowdOperation;
        _shared.Worker.Submit(std::move(request), [self = shared_from_this(), crowd](Answer answer) {
            auto write = [self, answer = std::move(answer)]() mutable { self->Write(std::move(answer)); };
            if (crowd) {
                self->_shared.Crowd.Add(std::move(write));
            } else {
                asio::post(self->_shared.Network, std::move(write));
            }
        });
    }

    void Write(Answer answer) {
        if (answer.Status != static_cast<int>(HttpStatus::Ok)) {
            _shared.Refusals.Count(CodeOf(answer), _source);
        }
        _response = {};
        _response.result(static_cast<unsigned>(answer.Status));
        _response.set(http::field::content_type, "application/json");
        _response.keep_alive(_keepAlive);
        _response.body() = std::move(answer.Body);
        _response.prepare_payload();
        _stream.expires_after(_shared.IdleLimit);
        http::async_write(_stream, _response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->OnWritten(error);
        });
    }

    void OnWritten(beast::error_code error) {
        std::string().swap(_response.body());
        if (error) {
            return;
        }
        if (_keepAlive) {
            Read();
        } else {
            _stream.socket().shutdown(Tcp::socket::shutdown_send, error);
            _stream.expires_after(LingerTime);
            Linger();
        }
    }

    /// Closing with input unread would reset the connection, and the peer might never see why it was refused.
    void Linger() {
        constexpr std::size_t Gulp = 16384;
        _stream.async_read_some(_buffer.prepare(Gulp),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error) {
                                        self->Linger();
                                    }
                                });
    }

    beast::tcp_stream _stream;
    Shared& _shared;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    bool _keepAlive = false;
    asio::ip::address _peer;
    std::string _peerSource;
    std::string _source; ///< Of the request last read.
};

/// Throws, naming the address, when it cannot be listened on.
Tcp::acceptor ListenOn(asio::io_context& network, const Listening& listening) {
    try {
        const Tcp::endpoint endpoint =
            *Tcp::resolver(network).resolve(listening.Host, std::to_string(listening.Port)).begin();
        return {network, endpoint};
    } catch (const boost::system::system_error& error) {
        const bool ipv6 = listening.Host.find(':') != std::string::npos;
        const std::string host = ipv6 ? "[" + listening.Host + "]" : listening.Host;
        throw std::runtime_error(
            fmt::format("{}:{}에서 듣지 못했다: {}", host, listening.Port, error.code().message()));
    }
}

} // namespace

class HttpServer::Listener {
public:
    Listener(const Listening& listening, Backend::Options options)
        : _shared(listening, std::move(options)),
          _acceptor(ListenOn(_shared.Network, listening)),
          _port(_acceptor.local_endpoint().port()),
          _reportEvery(listening.ReportEvery) {
        Accept();
        ReportRefusals();
        _thread = std::thread([this] { _shared.Network.run(); });
    }

    ~Listener() {
        _shared.Worker.Stop();
        asio::post(_shared.Network, [this] {
            _acceptor.close();
            After(LastAnswersTime, [this] { _shared.Network.stop(); });
        });
        _thread.join();
    }

    [[nodiscard]] std::uint16_t Port() const { return _port; }

private:
    void Accept() {
        _acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (!_acceptor.is_open()) {
                return;
            }
            if (error) {
                // Most likely out of descriptors, which trying again at once would not mend.
                Log.Warning("연결을 받지 못했다: {0}", error.message());
                After(AcceptPause, [this] { Accept(); });
                return;
            }
            socket.set_option(Tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), _shared)->Read();
            Accept();
        });
    }

    /// Says, every so often, what was refused and where most of it came from, so that a flood is seen.
    void ReportRefusals() {
        _reportTimer.expires_after(_reportEvery);
        _reportTimer.async_wait([this](beast::error_code cancelled) {
            if (cancelled) {
                return;
            }
            if (const std::optional<std::string> report = _shared.Refusals.TakeReport()) {
                Log.Warning("지난 {0}초 동안 {1}", fmt::format("{:g}", _reportEvery.count() / 1000.0), *report);
            }
            ReportRefusals();
        });
    }

    /// Takes the place of an earlier one that is still waiting.
    void After(std::chrono::milliseconds time, std::function<void()> action) {
        _timer.expires_after(time);
        _timer.async_wait([action = std::move(action)](beast::error_code cancelled) {
            if (!cancelled) {
                action();
            }
        });
    }

    Shared _shared;
    Tcp::acceptor _acceptor;
    std::uint16_t _port;
    std::chrono::milliseconds _reportEvery;
    asio::steady_timer _timer{_shared.Network};
    asio::steady_timer _reportTimer{_shared.Network};
    std::thread _thread;
};

HttpServer::HttpServer(const Listening& listening, Backend::Options options)
    : _listener(std::make_unique<Listener>(listening, std::move(options))) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return _listener->Port();
}

} // namespace Noruk::Server
