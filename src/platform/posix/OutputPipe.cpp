#include "platform/OutputPipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ecr {

void WidenStandardOutputPipe(std::size_t bytes) {
#ifdef F_SETPIPE_SZ
    struct stat status {};
    if (::fstat(STDOUT_FILENO, &status) != 0 || !S_ISFIFO(status.st_mode)) {
        return;
    }
    // A pipe is made to hold sixteen pages; one that holds another size was sized by its maker
    // for a reason of its own, and keeps it.
    const long usual = 16 * ::sysconf(_SC_PAGESIZE);
    const int holds = ::fcntl(STDOUT_FILENO, F_GETPIPE_SZ);
    if (holds == usual && static_cast<std::size_t>(holds) < bytes) {
        // Refused beyond the system's most for a process (/proc/sys/fs/pipe-max-size): the pipe
        // stays as it was, and works as well, if more slowly.
        ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, static_cast<int>(bytes));
    }
#else
    static_cast<void>(bytes);  // the system's pipes keep their size
#endif
}

}  // namespace ecr
