#include "core/Protocol.h"
#include "session/SaveService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace Noruk::Game {

TEST(SaveFaults, LeaveAWholeRecordWhenTheWriterIsKilled) {
    const Testing::TempFolder folder;
    SaveService service(folder.Path(), [] { return 0; });
    const auto recordNumber = [](std::int64_t number) {
        return WidgetSaveData{
            .totalStacks = number,
            .chatMuted = std::vector<std::string>(Core::Protocol::MaxMutedPlayers, std::to_string(number) + "-muted"),
            .raidBest = number};
    };
    service.Save(recordNumber(0));

    std::mt19937 random(1);
    std::int64_t last = 0;
    for (int round = 0; round < 40; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (std::int64_t number = last + 1; number < last + 10'000; ++number) {
                service.Save(recordNumber(number));
                close(std::exchange(saved[1], -1));
            }
            _exit(0);
        }
        close(saved[1]);
        char none = 0;
        EXPECT_EQ(read(saved[0], &none, 1), 0); // Returns once the first save is done.
        close(saved[0]);
        usleep(static_cast<useconds_t>(random() % 10'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto loaded = service.Load();
        ASSERT_GT(loaded.Data.totalStacks, last);
        last = loaded.Data.totalStacks;
        ASSERT_EQ(loaded.Data, recordNumber(last));
    }
    EXPECT_FALSE(Os::Disk().Exists(folder / "save.json.broken"));
}

} // namespace Noruk::Game
