#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Noruk::Testing {

/// Loops at one address of 127.0.0.0/8, from construction to destruction, that each make a player, sign up with a
/// username of its own and guess at its password, or at another loop's when their sign-up was refused: one address that
/// keeps the server hashing.
class PasswordFlood {
public:
    static constexpr const char* Password = "Tr0ub4dor&3";

    /// Player numbers from `firstPlayer` on are the flood's.
    PasswordFlood(std::uint16_t port, std::string source, int loops, int firstPlayer);
    /// Loops that call through the proxy at `source`, each from an address of its own that the proxy forwards
    /// (`forwardedFor` of the loop's number), and each signs up, and once all have, signs in to its own account again
    /// and again with the right password: many addresses that keep the server hashing.
    PasswordFlood(std::uint16_t port, std::string source, int loops, int firstPlayer,
                  std::function<std::string(int)> forwardedFor);
    ~PasswordFlood() { Stop(); }
    PasswordFlood(const PasswordFlood&) = delete;
    PasswordFlood& operator=(const PasswordFlood&) = delete;

    /// Until a loop has signed up, and so the guesses have begun.
    void WaitForASignUp() const;
    /// Until so many loops have signed up.
    void WaitForSignUps(int count) const;
    void Stop();

    /// Guesses that were checked, sign-ins let in, and calls refused as too fast, so far.
    [[nodiscard]] int WrongPasswords() const { return _wrong; }
    [[nodiscard]] int SignedIn() const { return _signedIn; }
    [[nodiscard]] int Refused() const { return _refused; }

private:
    void Loop(int number);
    void SignInLoop(int number);

    std::uint16_t _port;
    std::string _source;
    int _firstPlayer;
    int _loopCount = 0;
    std::function<std::string(int)> _forwardedFor;
    std::atomic<bool> _stop = false;
    std::atomic<int> _signedUp = -1; ///< The number of a loop whose username was taken, once one was.
    std::atomic<int> _signUps = 0;
    std::atomic<int> _wrong = 0;
    std::atomic<int> _signedIn = 0;
    std::atomic<int> _refused = 0;
    std::vector<std::jthread> _loops; ///< Last, since they use the fields above.
};

/// Milliseconds of one sign-in after another with the flood's password, each on a connection of its own, and how many
/// were refused.
struct SignInTimes {
    SignInTimes(std::uint16_t port, const char* source, const std::string& username, int count);

    std::vector<double> Milliseconds; ///< Sorted; of the refused ones too.
    int Refused = 0;

    [[nodiscard]] double Median() const { return Milliseconds[Milliseconds.size() / 2]; }
    [[nodiscard]] double Worst() const { return Milliseconds.back(); }
};

} // namespace Noruk::Testing
