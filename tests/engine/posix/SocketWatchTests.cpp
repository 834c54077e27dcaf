#include "engine/http/SocketWatch.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace Noruk::Engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// Two connected ends; the test writes to the far one and watches the near one.
struct SocketPair {
    SocketPair() {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            throw std::runtime_error("socketpair failed");
        }
        Near = ends[0];
        Far = ends[1];
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;
    ~SocketPair() {
        close(Near);
        close(Far);
    }

    int Near = -1;
    int Far = -1;
};

TEST(SocketWatch, ReportsWhatAWatchedSocketWaitsForUntilItIsRemoved) {
    SocketWatch watch;
    EXPECT_TRUE(watch.IsEmpty());
    EXPECT_THAT(watch.Wait(0), IsEmpty());

    const SocketPair sockets;
    watch.Watch(sockets.Near, CURL_POLL_IN);
    EXPECT_FALSE(watch.IsEmpty());
    EXPECT_THAT(watch.Wait(0), IsEmpty()) << "nothing to read yet";
    ASSERT_EQ(write(sockets.Far, "x", 1), 1);
    EXPECT_THAT(watch.Wait(0), ElementsAre(FieldsAre(sockets.Near, CURL_CSELECT_IN)));

    watch.Watch(sockets.Near, CURL_POLL_INOUT);
    EXPECT_THAT(watch.Wait(0), ElementsAre(FieldsAre(sockets.Near, CURL_CSELECT_IN | CURL_CSELECT_OUT)));
    watch.Watch(sockets.Near, CURL_POLL_OUT);
    EXPECT_THAT(watch.Wait(0), ElementsAre(FieldsAre(sockets.Near, CURL_CSELECT_OUT)));

    watch.Watch(sockets.Near, CURL_POLL_REMOVE);
    EXPECT_TRUE(watch.IsEmpty());
    EXPECT_THAT(watch.Wait(0), IsEmpty());
}

TEST(SocketWatch, WatchesANewSocketThatGotTheNumberOfOneClosedUnannounced) {
    SocketWatch watch;
    auto first = std::make_unique<SocketPair>();
    const int number = first->Near;
    watch.Watch(number, CURL_POLL_IN);
    first.reset();

    const SocketPair second;
    ASSERT_TRUE(second.Near == number || second.Far == number) << "the system gave the number to another file";
    const int near = number;
    const int far = second.Near == number ? second.Far : second.Near;
    watch.Watch(near, CURL_POLL_IN);
    ASSERT_EQ(write(far, "x", 1), 1);
    EXPECT_THAT(watch.Wait(0), ElementsAre(FieldsAre(near, CURL_CSELECT_IN)));
    watch.Watch(near, CURL_POLL_REMOVE);
    EXPECT_TRUE(watch.IsEmpty());
}

TEST(SocketWatch, TellsOfAPeerThatHungUp) {
    SocketWatch watch;
    auto sockets = std::make_unique<SocketPair>();
    watch.Watch(sockets->Near, CURL_POLL_IN);
    close(sockets->Far);
    sockets->Far = -1;
    const std::vector<SocketWatch::Stir> stirred = watch.Wait(0);
    ASSERT_EQ(stirred.size(), 1U);
    EXPECT_NE(stirred[0].Events & CURL_CSELECT_IN, 0) << "reading is how libcurl learns of the end";
}

} // namespace
} // namespace Noruk::Engine
