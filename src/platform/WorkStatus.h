#pragma once
// The status a piece of work ends a process with, whatever it throws.
#include <functional>
#include <string_view>

namespace ecr {

// What `work` returns; when it throws, 1 after one line on standard error that says what stopped
// it, after `prefix` ("ecrreport: "). The exception goes no further: a child process that runs
// the work never unwinds into its parent's objects (whose destructors would remove the parent's
// files).
int StatusOfWork(const std::function<int()>& work, std::string_view prefix);

}  // namespace ecr
