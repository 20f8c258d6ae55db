#include "platform/OutputPipe.h"

namespace ecr {

// A pipe's size on Windows is given by whoever makes it; a process at one of its ends cannot
// change it.
void WidenStandardOutputPipe(std::size_t) {}

}  // namespace ecr
