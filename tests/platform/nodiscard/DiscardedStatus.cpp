// Compiled, never run: each line drops a result, which the compiler must warn about.
#include "platform/Result.h"

namespace ecr {

Status Saved();
Result<int> Counted();

void DropsBoth() {
    Saved();
    Counted();
}

}  // namespace ecr
