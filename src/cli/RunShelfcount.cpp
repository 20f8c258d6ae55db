#include <cstdio>

#include "cli/Commands.h"

namespace ecr::cli {

int RunShelfcount(const CliOptions&) {
    std::fprintf(stderr, "ecrreport: this report is not built yet\n");
    return 2;
}

}  // namespace ecr::cli
