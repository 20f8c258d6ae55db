#include "platform/OutputPipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "platform/System.h"

namespace ecr {

void WidenStandardOutputPipe(std::size_t bytes) {
#ifdef F_SETPIPE_SZ
    // A pipe is made to hold sixteen pages; one that holds another size was sized by its maker
    // for a reason of its own, and keeps it.
    const auto usual = static_cast<std::size_t>(16 * ::sysconf(_SC_PAGESIZE));
    const std::optional<std::size_t> holds = PipeCapacity(STDOUT_FILENO);
    if (holds == usual && *holds < bytes) {
        // Refused beyond the system's most for a process (/proc/sys/fs/pipe-max-size): the pipe
        // stays as it was, and works as well, if more slowly.
        ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, static_cast<int>(bytes));
    }
#else
    static_cast<void>(bytes);  // the system's pipes keep their size
#endif
}

}  // namespace ecr
