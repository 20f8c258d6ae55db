#pragma once
// What sets the four programs' windows apart, one row each: the report's title and window texts,
// the files the report is made from and the choices the program offers. The windows' own part of a
// row (templates, the report window, the help text) is ui/app/ProgramInfo.h, keyed alike; the
// tool's (subcommand, options, run) cli/ProgramCommands.h.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Program.h"
#include "viewer/AccessibleTexts.h"
#include "viewer/Captions.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr {

struct ProgramTraits {
    Program program;
    // The report's title in a language; the window title and the printed header begin with it.
    const std::string& (*reportTitle)(int languageIndex);
    // The report window's texts in a language (ReportWindowCaptions).
    WindowCaptions (*windowCaptions)(int languageIndex);
    // The report window's buttons and boxes, by their ids, with what each does.
    std::vector<DescribedControl> (*windowControls)();
    // The path rows of the file-association dialog, top to bottom, and the profile keys OK
    // writes, in that order. None: the program has neither the file-association nor the
    // settings dialog, and takes no -ft.
    std::span<const FileFieldControls> fileFields;
    std::span<const ProfileKey> profileKeys;
    // The PLU program names the PLUs: -f1, the settings' descriptor switch.
    bool namesDescriptors;
    // The report is read from one journal file: a file argument opens it, the window menu says
    // "Open journal", and the file dialogs open where the desktop's own do.
    bool opensJournal;
    // The folder a user enters is kept in the report's settings.
    bool keepsFolder;

    bool AssociatesFiles() const { return !fileFields.empty(); }
};

// Every program, Hourgrid first.
std::span<const ProgramTraits> AllPrograms();

const ProgramTraits& TraitsOf(Program program);

}  // namespace ecr
