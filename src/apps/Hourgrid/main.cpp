// Hourgrid: the suite's shell joined to its report.
#include "ui/ViewerApp.h"

int main(int argc, char** argv) {
    return ecr::ui::ViewerApp(ecr::Program::Hourgrid).Run(argc, argv);
}
