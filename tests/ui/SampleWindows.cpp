#include "SampleWindows.h"

#include "platform/System.h"
#include "platform/Utf8Path.h"
#include "ui/app/ProgramInfo.h"
#include "ui/app/ViewerApp.h"

namespace ecr::test {

std::unique_ptr<ui::ReportDialog> StartOnSample(Program program,
                                                const std::filesystem::path& folder,
                                                int languageIndex, ScriptedFileChooser& chooser,
                                                UserMessages& messages, ui::OutputHooks outputs,
                                                const std::string& reportFile) {
    const std::string in = WithFolderSeparator(Utf8FromPath(folder));
    std::string options = "-L" + std::to_string(languageIndex) + "*-F" + Utf8FromPath(folder);
    std::vector<ModalScript::Action> confirm;
    auto answer = [&chooser, &in](const std::string& name) { chooser.Answer(in + name); };
    auto report = [&reportFile](const char* sampleName) {
        return reportFile.empty() ? std::string(sampleName) : reportFile;
    };
    switch (program) {
        case Program::Hourgrid:
            options += "*-ft" + in + "file_tab.pgm";
            answer(report("GR_TM001.REP"));
            answer("time_per.pgm");
            answer("group.pgm");
            confirm.push_back([](QDialog& dialog) {
                Click(dialog, 1002);
                Click(dialog, 1006);
                Click(dialog, 1010);
                Click(dialog, 1);
            });
            break;
        case Program::Shelfcount:
            options += "*-ft" + in + "file_tab.pgm*-f1" + in + "plu.pgm";
            answer(report("STOCK001.REP"));
            confirm.push_back([](QDialog& dialog) {
                Click(dialog, 1002);
                Click(dialog, 1);
            });
            break;
        case Program::Tapescope:
            answer(report("ej_0001.rep"));
            break;
        case Program::Keytrail:
            break;
    }
    const std::string commandLine =
        std::string("/usr/bin/") + std::string(ProgramName(program)) + " " + options;
    std::unique_ptr<ui::ReportDialog> window =
        ui::MakeReportDialog(program, {commandLine, &chooser, &messages, std::move(outputs)});
    {
        const ModalScript script(std::move(confirm));
        if (!window->Initialise()) {
            return nullptr;
        }
    }
    window->show();
    if (!WaitForLoad(*window) || window->List().Model().rowCount() == 0) {
        return nullptr;
    }
    return window;
}

int ButtonId(Program program, OutputButton button) {
    // The same id means different commands in the two groups: 4 exports the sheet where there is a
    // file association and prints where there is none.
    const bool associated = program == Program::Hourgrid || program == Program::Shelfcount;
    switch (button) {
        case OutputButton::Print:
            return associated ? 1003 : 4;
        case OutputButton::ExportText:
            return associated ? 1004 : 5;
        case OutputButton::ExportSheet:
            return associated ? 4 : 1020;
        case OutputButton::ViewSheet:
            break;
    }
    return associated ? 5 : 1019;
}

}  // namespace ecr::test
