// ecrreport only reads the register's files: an -o that names one of the files the report was
// read from, however it is named, ends with status 1 and a message naming the file, and the
// file keeps its bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "sample/Sample.h"
#include "support/InFolder.h"
#include "support/OutputReaders.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;

// Each case makes a fresh sample folder, notes one register file's bytes and the folder's listing,
// runs the tool with -o leading to that file, and compares both afterwards. The enum picks how -o
// leads there. It also settles where the tool is started: in the register folder for a relative
// name, in a second folder otherwise.
enum class Named { Relative, Absolute, ThroughLink };

struct OntoRegisterFileCase {
    const char* program;
    const char* format;
    const char* registerFile;  // in the register folder
    Named named;               // relative: the tool is started in the register folder
};

// ThroughLink breaks out to the return after the switch, so every path returns a value; with no
// default label, a compiler can still warn of an enumerator left out.
const char* NamedText(Named named) {
    switch (named) {
        case Named::Relative:
            return "relative";
        case Named::Absolute:
            return "absolute";
        case Named::ThroughLink:
            break;
    }
    return "through a link";
}

TEST(EcrReportOutput, OntoAFileTheReportReadIsRefused) {
    // The targets go beyond the report files: time_per.pgm, plu.pgm, 1000.dat and funckey.pgm are
    // here too, so the refusal has to cover what a program reads along the way.
    const OntoRegisterFileCase cases[] = {
        {"tapescope", "text", "ej_0001.rep", Named::Relative},
        {"hourgrid", "xlsx", "GR_TM001.REP", Named::Relative},
        {"hourgrid", "pdf", "GR_TM001.inf", Named::Absolute},
        {"hourgrid", "lines", "time_per.pgm", Named::Absolute},
        {"shelfcount", "text", "plu.pgm", Named::Absolute},
        {"shelfcount", "xlsx", "STOCK001.REP", Named::ThroughLink},
        {"shelfcount", "pdf", "1000.dat", Named::Relative},
        {"tapescope", "pdf", "ej_0001.rep", Named::ThroughLink},
        {"keytrail", "pdf", "keytrail.pgm", Named::Relative},
        {"keytrail", "lines", "funckey.pgm", Named::ThroughLink},
    };
    for (const OntoRegisterFileCase& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " --format " + c.format + " onto " + c.registerFile +
                     ", " + NamedText(c.named));
        test::TempFolder folder;
        test::TempFolder elsewhere;
        sample::WriteSample(folder.Path(), sample::SampleOptions{});
        const std::string registerPath = folder.File(c.registerFile);
        const std::string before = test::FileBytes(registerPath);
        const std::vector<std::string> files = test::FileNamesIn(folder.Path());

        std::string output = registerPath;
        if (c.named == Named::Relative) {
            output = c.registerFile;
        } else if (c.named == Named::ThroughLink) {
            // The link lies outside the register folder under a name of its own, so only following
            // it leads to the register file.
            output = elsewhere.File("report.out");
            fs::create_symlink(registerPath, output);
        }
        test::ProgramResult result;
        {
            // The tool starts in the test's current folder, so a bare ej_0001.rep means the
            // register's file only while this object lives.
            const test::InFolder here(c.named == Named::Relative ? folder.Path()
                                                                 : elsewhere.Path());
            result = test::RunProgram({ECRREPORT, c.program, "-C", folder.Path().string(),
                                       "--format", c.format, "-o", output});
        }
        EXPECT_EQ(result.status, 1);
        // The slash asks for a path that ends in the register file's name, even when -o was given
        // a bare name or report.out.
        EXPECT_NE(result.errors.find(std::string("/") + c.registerFile +
                                     ": the report was read from this file"),
                  std::string::npos)
            << result.errors;
        // Compared inside EXPECT_TRUE so that a failure does not print both files' bytes.
        EXPECT_TRUE(test::FileBytes(registerPath) == before) << "the file's bytes changed";
        EXPECT_EQ(test::FileNamesIn(folder.Path()), files);
        if (c.named == Named::ThroughLink) {
            // The link must survive as well: an output renamed over it would leave a plain file in
            // its place.
            EXPECT_TRUE(fs::is_symlink(output));
        }
    }
}

}  // namespace
}  // namespace ecr
