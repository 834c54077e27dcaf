#include "support/posix/PasswordFlood.h"

#include "support/posix/LoopbackClient.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace Noruk::Testing {
namespace {

using Json = nlohmann::json;

constexpr auto BeforeTryingAgain = std::chrono::seconds(1);

Json SignInBody(const std::string& username, const char* password, const std::string& secret) {
    return {{"username", username}, {"password", password}, {"secret", secret}};
}

} // namespace

PasswordFlood::PasswordFlood(std::uint16_t port, std::string source, int loops, int firstPlayer)
    : _port(port), _source(std::move(source)), _firstPlayer(firstPlayer) {
    for (int number = 0; number < loops; ++number) {
        _loops.emplace_back(&PasswordFlood::Loop, this, number);
    }
}

PasswordFlood::PasswordFlood(std::uint16_t port, std::string source, int loops, int firstPlayer,
                             std::function<std::string(int)> forwardedFor)
    : _port(port),
      _source(std::move(source)),
      _firstPlayer(firstPlayer),
      _loopCount(loops),
      _forwardedFor(std::move(forwardedFor)) {
    for (int number = 0; number < loops; ++number) {
        _loops.emplace_back(&PasswordFlood::SignInLoop, this, number);
    }
}

void PasswordFlood::WaitForASignUp() const {
    while (_signedUp < 0 && !_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PasswordFlood::WaitForSignUps(int count) const {
    while (_signUps < count && !_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PasswordFlood::Stop() {
    _stop = true;
    _loops.clear();
}

void PasswordFlood::Loop(int number) {
    LoopbackClient client(_port, _source.c_str());
    const Backend::Answer player = client.Call(LoopbackClient::SignIn(_firstPlayer + number));
    const Json link = {{"username", fmt::format("flood{}", number)}, {"password", Password}};
    if (player.Status == 200 &&
        client.Call({"player/link", link.dump(), Json::parse(player.Body).at("token"), "link"}).Status == 200) {
        _signedUp = number;
        ++_signUps;
    }
    WaitForASignUp();
    const int target = _signedUp == number ? number : _signedUp.load();
    const std::string guess = SignInBody(fmt::format("flood{}", target), "guess", std::string(64, 'b')).dump();
    while (!_stop) {
        const int status = client.Call({"auth/password", guess}).Status;
        _wrong += status == 401 ? 1 : 0;
        _refused += status == 429 ? 1 : 0;
    }
}

void PasswordFlood::SignInLoop(int number) {
    LoopbackClient client(_port, _source.c_str());
    client.Headers = "X-Forwarded-For: " + _forwardedFor(number) + "\r\n";
    const Backend::Answer player = client.Call(LoopbackClient::SignIn(_firstPlayer + number));
    const std::string username = fmt::format("swarm{}", number);
    const Json link = {{"username", username}, {"password", Password}};
    while (!_stop &&
           client.Call({"player/link", link.dump(), Json::parse(player.Body).at("token"), "link"}).Status != 200) {
        std::this_thread::sleep_for(BeforeTryingAgain);
    }
    ++_signUps;
    WaitForSignUps(_loopCount);
    const std::string signIn = SignInBody(username, Password, fmt::format("{:064}", _firstPlayer + number)).dump();
    while (!_stop) {
        const int status = client.Call({"auth/password", signIn}).Status;
        _signedIn += status == 200 ? 1 : 0;
        _refused += status == 429 ? 1 : 0;
    }
}

SignInTimes::SignInTimes(std::uint16_t port, const char* source, const std::string& username, int count) {
    const std::string signIn = SignInBody(username, PasswordFlood::Password, std::string(64, 'a')).dump();
    for (int i = 0; i < count; ++i) {
        LoopbackClient client(port, source);
        const auto start = std::chrono::steady_clock::now();
        const Backend::Answer answer = client.Call({"auth/password", signIn});
        Milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        Refused += answer.Status == 200 ? 0 : 1;
    }
    std::ranges::sort(Milliseconds);
}

} // namespace Noruk::Testing
