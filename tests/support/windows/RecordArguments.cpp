#include "base/Text.h"
#include "os/FileSystem.h"
#include "os/Process.h"

// Writes its arguments, one a line, to "arguments.txt" in its working folder.
int main(int argc, char** argv) {
    using namespace Noruk;
    Os::Disk().Replace(std::filesystem::absolute("arguments.txt"),
                       Base::Join(Os::CommandLineArguments(argc, argv), "\n"));
}
