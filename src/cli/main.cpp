#include "cli/Commands.h"

int main(int argc, char** argv) {
    return ecr::cli::RunCommandLineTool(argc, argv);
}
