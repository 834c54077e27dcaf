#include "base/Text.h"
#include "platform/x11/InstanceLock.h"
#include "platform/x11/LineEditor.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace Noruk::Platform {
namespace {

TEST(LineEditor, EditsAtTheCaretWithinItsLimit) {
    LineEditor editor("처음", 5);
    const auto text = [&] { return Base::ToUtf8(editor.Text()); };
    editor.Insert("가\n다");
    EXPECT_EQ(text(), "가다");

    editor.MoveLeft();
    editor.Insert("나😀😀b");
    EXPECT_EQ(text(), "가나😀다");

    editor.DeleteBackward();
    editor.DeleteForward();
    editor.DeleteForward();
    editor.MoveRight();
    EXPECT_EQ(text(), "가나");

    editor.SelectAll();
    editor.MoveLeft();
    editor.DeleteBackward();
    editor.Insert("a");
    EXPECT_EQ(text(), "a가나");

    editor.SelectAll();
    editor.DeleteBackward();
    EXPECT_EQ(text(), "");
}

TEST(InstanceLock, IsHeldByOneAndNotInheritedByARelaunch) {
    const Testing::TempFolder folder;
    std::optional<InstanceLock> first(folder / "lock");
    const InstanceLock second(folder / "lock");
    ASSERT_TRUE(first->Acquire(0));
    EXPECT_FALSE(second.Acquire(60));

    // The child runs until its output is no longer read.
    FILE* child = popen("yes", "r");
    ASSERT_EQ(std::fgetc(child), 'y');
    first.reset();
    EXPECT_TRUE(second.Acquire(0));
    pclose(child);
}

TEST(InstanceLock, LetsTheGameRunWhereNoLockCanBeMade) {
    const Testing::TempFolder folder;
    EXPECT_TRUE(InstanceLock(folder / "missing" / "lock").Acquire(0));
}

} // namespace
} // namespace Noruk::Platform
