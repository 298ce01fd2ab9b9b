#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "cli/program.h"

int main(int argc, char* argv[]) {
    // A standard stream that the shell closed (velmora-calc >&-) is held by
    // /dev/null, opened the other way round: every use of it still fails, as
    // it must, and a file the program opens cannot take its number and
    // receive what was meant for the closed stream.
    for (const int descriptor : {0, 1, 2}) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            const int opened = open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
            if (opened != descriptor && opened >= 0) {
                close(opened);
            }
        }
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return velmora::cli::RunProgram(args, {});
}
