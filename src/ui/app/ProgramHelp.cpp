#include "ui/app/ProgramHelp.h"

#include <string_view>

#include "platform/IniProfile.h"
#include "ui/app/ProgramInfo.h"
#include "viewer/ProgramTraits.h"

namespace ecr::ui {
namespace {

constexpr char kForm[] =
    "Options are written as the register's host utility writes them: the option and its value\n"
    "with nothing between. A text value runs to the first \"*\" or to the end of the line and\n"
    "may hold blanks, so a text value followed by another option ends with \"*\" (quote the\n"
    "\"*\" from the shell). Each option counts at its first place on the line; a value that\n"
    "cannot be used is passed over.\n";

constexpr char kKeys[] =
    "In the window: Ctrl+C copies the selected lines as text, Ctrl+A selects every line,\n"
    "Ctrl+F finds the lines that hold a text (Enter the next, Shift+Enter the one before),\n"
    "Ctrl+P prints, Ctrl+O opens another, F1 shows the about box, Enter or Escape closes the\n"
    "window; the context menu holds them all.\n";

// One option: its form, what it does over as many lines as it takes, and an example.
void AppendOption(std::string& out, std::string_view form, std::string_view text,
                  const std::string& example) {
    constexpr std::string_view kIndent = "                ";
    out += "  ";
    out += form;
    out.append(kIndent.size() - 2 - form.size(), ' ');
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (start > 0) {
            out += kIndent;
        }
        out += text.substr(start, end - start + 1);
        start = end + 1;
    }
    out += kIndent;
    out += "Example: " + example + "\n";
}

}  // namespace

bool AsksForHelp(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            return true;
        }
    }
    return false;
}

std::string ProgramHelp(Program program) {
    const std::string name(ProgramName(program));
    const ProgramTraits& traits = TraitsOf(program);
    const ProgramInfo& text = InfoFor(program);
    std::string out = "Usage: " + name + " " + text.usage + "\n\n";
    std::string shows = text.shows;
    constexpr std::string_view kProfile = "@PROFILE@";
    if (const std::size_t at = shows.find(kProfile); at != std::string::npos) {
        shows.replace(at, kProfile.size(), ProfileLocationText(name));
    }
    out += shows;
    out += "\n";
    out += kForm;
    out += "\nOptions:\n";
    AppendOption(out, "-L<n>",
                 "the language of the window and the report, 0-11: 0 English, 1 Spanish,\n"
                 "2 Dutch, 3 English (CHECK), 4 English, 5 Portuguese, 6 Spanish, 7 English,\n"
                 "8 German, 9 Danish, 10 Swedish, 11 Finnish; without it the desktop's\n"
                 "language (LC_ALL, LC_MESSAGES or LANG), else 0.\n",
                 name + " -L8");
    AppendOption(out, "-F<folder>",
                 "the register folder: the program reads the register's files there.\n",
                 name + " -F/srv/register");
    if (traits.AssociatesFiles()) {
        AppendOption(out, "-ft<file>",
                     "the file table to use for this run instead of the remembered one;\n"
                     "only together with -F.\n",
                     name + " '-F/srv/register*' -ftfile_tab.pgm");
    }
    if (traits.namesDescriptors) {
        AppendOption(out, "-f1<file>",
                     "the PLU program that names the PLUs, for this run instead of the\n"
                     "remembered one; only together with -F.\n",
                     name + " '-F/srv/register*' -f1plu.pgm");
    }
    AppendOption(out, "--help", "prints this text and ends.\n", name + " --help");
    out += "\nExample: " + name + " " + text.example + "\n\n";
    out += kKeys;
    return out;
}

}  // namespace ecr::ui
