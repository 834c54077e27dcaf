#include "support/LoopbackServer.h"

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <unistd.h>
#endif

namespace Noruk::Testing {

namespace {

#ifdef _WIN32
using Socket = SOCKET;
constexpr int SendFlags = 0;

void Close(Socket socket) {
    closesocket(socket);
}

void StartSockets() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
}
#else
using Socket = int;
constexpr int SendFlags = MSG_NOSIGNAL;

void Close(Socket socket) {
    close(socket);
}

void StartSockets() {}
#endif

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool IsWhole(const std::string& request) {
    const std::string lengthName = "Content-Length: ";
    const std::size_t end = request.find("\r\n\r\n");
    const std::size_t length = request.find(lengthName);
    return end != std::string::npos &&
           (length > end || request.size() >= end + 4 + std::stoul(request.substr(length + lengthName.size(), 12)));
}

std::string ReadRequest(Socket client) {
    std::string request;
    char buffer[4096];
    while (!IsWhole(request)) {
        const auto count = recv(client, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return {};
        }
        request.append(buffer, count);
    }
    return request;
}

} // namespace

LoopbackServer::LoopbackServer(std::map<std::string, std::string> answers) : _answers(std::move(answers)) {
    StartSockets();
    const Socket listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 || getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    _listener = static_cast<std::intptr_t>(listener);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    _stopping = true;
    const Socket knock = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(_port);
    std::ignore = connect(knock, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    Close(knock);
    _thread.join();
    Close(static_cast<Socket>(_listener));
}

std::string LoopbackServer::Answer(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string LoopbackServer::Url(const std::string& path, const std::string& host) const {
    return "http://" + host + ":" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::Serve() {
    std::vector<Socket> waiting;
    while (!_stopping) {
        const Socket client = accept(static_cast<Socket>(_listener), nullptr, nullptr);
        const std::string request = ReadRequest(client);
        {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string& answer = _answers[request.substr(start, request.find(' ', start) - start)];
        send(client, answer.data(), static_cast<int>(answer.size()), SendFlags);
        if (answer.empty() || answer.back() == Stall) {
            waiting.push_back(client);
        } else {
            Close(client);
        }
    }
    for (const Socket client : waiting) {
        Close(client);
    }
}

} // namespace Noruk::Testing
