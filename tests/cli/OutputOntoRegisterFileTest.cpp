// ecrreport only reads the register's files: an -o that names one of the files the report was
// read from, however it is named, ends with status 1 and a message naming the file, and the
// file keeps its bytes. So does one that names a register file of any folder of the run that
// the report reads only later or never, a file an option names, or a name the register would
// take for one of its files; any other file of a register folder is written as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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

// Two register folders "a" and "b" in `root`.
void WriteRegisterFolders(const test::TempFolder& root) {
    for (const char* name : {"a", "b"}) {
        fs::create_directory(root.Path() / name);
        sample::WriteSample(root.Path() / name, sample::SampleOptions{});
    }
}

// ecrreport ARGUMENTS, started in `root`.
test::ProgramResult RunIn(const test::TempFolder& root, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ECRREPORT);
    const test::InFolder here(root.Path());
    return test::RunProgram(arguments);
}

TEST(EcrReportOutput, NoOutputOntoAnyFileTheRunReadsOrMayRead) {
    struct Case {
        const char* what;
        // Prepares the root; gives the arguments.
        std::function<std::vector<std::string>(const test::TempFolder& root)> arguments;
        const char* kept;     // a file of the root that keeps its bytes
        const char* refusal;  // how the message goes on after "ecrreport: " and the root
    };
    // A key log of no entry reads no program file at all.
    const auto keysReadNone = [](const test::TempFolder& root, const char* output) {
        root.Write("a/keytrail.pgm", "");
        return std::vector<std::string>{"keytrail", "-C", "a", "-o", output};
    };
    const Case cases[] = {
        {"a link to one folder's key log",
         [](const test::TempFolder& root) {
             fs::create_symlink("a/keytrail.pgm", root.File("latest.csv"));
             return std::vector<std::string>{"keytrail",   "--format", "csv", "-o",
                                             "latest.csv", "a",        "b"};
         },
         "a/keytrail.pgm", "/a/keytrail.pgm is a file of the register folder "},
        {"a link inside --output-dir",
         [](const test::TempFolder& root) {
             fs::create_directory(root.Path() / "out");
             fs::create_symlink("../a/keytrail.pgm", root.File("out/a.csv"));
             return std::vector<std::string>{"keytrail", "--format", "csv", "--output-dir",
                                             "out",      "a",        "b"};
         },
         "a/keytrail.pgm", "/a/keytrail.pgm is a file of the register folder "},
        {"the file --journal names",
         [](const test::TempFolder& root) {
             root.Write("j.rep", test::FileBytes(root.File("a/ej_0001.rep")));
             return std::vector<std::string>{
                 "tapescope", "--format", "csv", "--journal", root.File("j.rep"),
                 "-o",        "j.rep",    "a",   "b"};
         },
         "j.rep", "/j.rep is a file the run reads ("},
        {"the -o of one stream over the folders",
         [](const test::TempFolder&) {
             return std::vector<std::string>{"tapescope",      "--format", "csv", "-o",
                                             "b/GR_TM001.REP", "a",        "b"};
         },
         "b/GR_TM001.REP", "/b/GR_TM001.REP is a file of the register folder "},
        {"nlu.pgm before the key log needs it",
         [&](const test::TempFolder& root) { return keysReadNone(root, "a/nlu.pgm"); }, "a/nlu.pgm",
         "/a/nlu.pgm is a file of the register folder "},
        {"RKBDNLU.pgm before the key log needs it",
         [&](const test::TempFolder& root) { return keysReadNone(root, "a/RKBDNLU.pgm"); },
         "a/RKBDNLU.pgm", "/a/RKBDNLU.pgm is a file of the register folder "},
        {"plu.pgm before the key log needs it",
         [&](const test::TempFolder& root) { return keysReadNone(root, "a/plu.pgm"); }, "a/plu.pgm",
         "/a/plu.pgm is a file of the register folder "},
        {"another program's option file",
         [](const test::TempFolder&) {
             return std::vector<std::string>{"hourgrid",       "-C", "a", "--format", "xlsx", "-o",
                                             "a/SMODE_OPT.PGM"};
         },
         "a/SMODE_OPT.PGM", "/a/SMODE_OPT.PGM is a file of the register folder "},
        {"a hard link to a file the report does not read",
         [](const test::TempFolder& root) {
             fs::create_hard_link(root.File("a/funckey.pgm"), root.File("keys.txt"));
             return std::vector<std::string>{"hourgrid", "-C", "a", "-o", "keys.txt"};
         },
         "a/funckey.pgm", "/keys.txt is a file of the register folder "},
        {"a second journal beside the first",
         [](const test::TempFolder&) {
             return std::vector<std::string>{"tapescope", "-C",           "a", "--format", "pdf",
                                             "-o",        "a/EJ_0001.REP"};
         },
         "a/ej_0001.rep", "/a/EJ_0001.REP: the register folder "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder root;
        WriteRegisterFolders(root);
        const std::vector<std::string> arguments = c.arguments(root);
        const std::string before = test::FileBytes(root.File(c.kept));
        const std::vector<std::string> inA = test::FileNamesIn(root.Path() / "a");
        const test::ProgramResult result = RunIn(root, arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(
            result.errors.rfind("ecrreport: " + fs::canonical(root.Path()).string() + c.refusal, 0),
            0U)
            << result.errors;
        EXPECT_EQ(test::FileBytes(root.File(c.kept)), before) << "the file's bytes changed";
        EXPECT_EQ(test::FileNamesIn(root.Path() / "a"), inA);
    }
}

// An earlier export saved in a register folder is no register file: it is replaced.
TEST(EcrReportOutput, AnEarlierExportInARegisterFolderIsReplaced) {
    const test::TempFolder root;
    WriteRegisterFolders(root);
    const std::vector<std::vector<std::string>> runs = {
        {"tapescope", "-C", "a", "-o", "a/export.txt"},
        {"tapescope", "--format", "csv", "-o", "a/export.csv", "a", "b"},
    };
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const std::string& output = arguments[4];  // the file of -o
        root.Write(output, "an earlier export\n");
        const test::ProgramResult result = RunIn(root, arguments);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(test::FileBytes(root.File(output)), "an earlier export\n");
    }
}

}  // namespace
}  // namespace ecr
