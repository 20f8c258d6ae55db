// What `cmake --install` lays out, and the two Debian packages CPack makes of this build (the tool
// without Qt, the four windows): installed into a scratch root, their programs run from there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/InstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;

// The names as the programs are installed in bin/. Launchers, icons and metainfo use the same
// names in lower case, through Lower().
constexpr const char* kPrograms[] = {"Hourgrid", "Shelfcount", "Tapescope", "Keytrail"};
// Sizes in pixels; each has its own folder, such as 48x48, in the icon theme.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are, which the PNG header needs.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rest of the first line of `text` that begins with `start`; "" without one.
std::string AfterLineStart(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // With 0 as the last position to try, rfind looks at the start of the line alone, so text
        // further along does not count.
        if (line.rfind(start, 0) == 0) {
            return line.substr(start.size());
        }
    }
    return std::string();
}

// The value of `key` in a .desktop file's text.
std::string DesktopValue(const std::string& text, const std::string& key) {
    // The "=" closes the key, so "Comment" does not match "Comment[de]=" and a translated key must
    // be asked for with its brackets.
    return AfterLineStart(text, key + "=");
}

// Width and height from a PNG file's header chunk; 0, 0 for anything else.
std::pair<int, int> PngSize(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    // The 8 bytes of the signature, 8 of the chunk's length and type, and 4 each for width and
    // height make 24; fewer would let be32 read past the end.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return {0, 0};
    }
    // Reads four bytes, the highest first: 00 00 01 00 gives 256. The cast keeps a byte above 127
    // from counting as negative.
    auto be32 = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return {be32(16), be32(20)};
}

bool IsExecutable(const fs::path& path) {
    // The regular-file check comes first because a folder can also pass the X_OK test.
    return fs::is_regular_file(path) && ::access(path.c_str(), X_OK) == 0;
}

// `text` as a manual page writes it: a minus sign is "\-".
std::string RoffText(const std::string& text) {
    std::string roff;
    for (const char c : text) {
        roff += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return roff;
}

// The long options `ecrreport PROGRAM --help` lists.
std::vector<std::string> LongOptions(const fs::path& ecrreport, const std::string& program) {
    // The options are taken from the program itself, so one added to it without a word in the
    // manual makes the test fail.
    const test::ProgramResult help = test::RunProgram({ecrreport.string(), program, "--help"});
    std::vector<std::string> options;
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) {
        // With a short form, as in "  -x,--example TEXT", the position is just after the comma;
        // with a long form alone it is the indent before it. Both lines then give the text from
        // "--" up to the next blank.
        const std::size_t at =
            line.find(",--") != std::string::npos ? line.find(",--") + 1 : line.find("  --");
        // An option's line is indented by two blanks and begins with a minus; this passes over
        // usage lines and descriptions that merely mention an option.
        if (line.rfind("  -", 0) == 0 && at != std::string::npos) {
            const std::size_t start = line.find("--", at);
            options.push_back(line.substr(start, line.find(' ', start) - start));
        }
    }
    return options;
}

// The options `PROGRAM --help` lists, as the program's manual page writes them: "-ft<file>" is
// "\-ft".
std::vector<std::string> RegisterOptions(const fs::path& program) {
    const test::ProgramResult help = test::RunProgram({program.string(), "--help"});
    std::vector<std::string> options;
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  -", 0) == 0) {
            // Ends at the "<" of a value or at a blank: "  -L<n>" gives "-L". Without either, the
            // count is larger than the line and substr takes the rest.
            const std::string option = line.substr(2, line.find_first_of("< ", 2) - 2);
            options.push_back(RoffText(option));
        }
    }
    return options;
}

// The text of `key: value` in a Debian control-style paragraph: its value, or "" without it.
std::string FieldValue(const std::string& text, const std::string& key) {
    // The blank after the colon belongs to the search, so a field whose text begins on the next
    // line gives "".
    return AfterLineStart(text, key + ": ");
}

// Installs this build into a fresh folder before each test, as gtest makes a new fixture for every
// one. A test may therefore change what is installed, as the MIME test does, without touching the
// others.
class InstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const test::ProgramResult install =
            test::RunProgram({"cmake", "--install", ECR_BUILD_DIR, "--prefix", Usr().string()});
        // A fatal failure in SetUp keeps the test's body from running, so no test reports missing
        // files when the install itself failed.
        ASSERT_EQ(install.status, 0) << install.output;
    }
    // The prefix given to the install; the tests build their paths on it.
    fs::path Usr() const { return root_.Path() / "usr"; }

    test::TempFolder root_;
};

TEST_F(InstallTest, EveryProgramHasALauncherWithItsIconAtEverySize) {
    EXPECT_TRUE(IsExecutable(Usr() / "bin/ecrreport"));
    const fs::path icons = Usr() / "share/icons/hicolor";
    // Each name becomes a std::string, so that the == below compares the text and not two
    // pointers.
    for (const std::string program : kPrograms) {
        SCOPED_TRACE(program);
        const fs::path desktop = Usr() / "share/applications" / (Lower(program) + ".desktop");
        const test::ProgramResult valid =
            test::RunProgram({"desktop-file-validate", desktop.string()});
        EXPECT_EQ(valid.status, 0) << valid.output;
        const std::string launcher = ReadFile(desktop);
        // Tapescope opens the journal a file manager hands it.
        EXPECT_EQ(DesktopValue(launcher, "Exec"),
                  program == "Tapescope" ? "Tapescope %f" : program);
        EXPECT_TRUE(IsExecutable(Usr() / "bin" / program));

        const std::string icon = DesktopValue(launcher, "Icon");
        // The launcher gives a bare icon name, without path or ending; the desktop looks it up in
        // the theme's folders, and so do the checks below.
        EXPECT_EQ(icon, Lower(program));
        EXPECT_NE(ReadFile(icons / "scalable/apps" / (icon + ".svg")).find("<svg"),
                  std::string::npos);
        // The size is read from the image itself, so a picture filed in the wrong folder is found.
        for (const int size : kIconSizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            EXPECT_EQ(PngSize(icons / folder / "apps" / (icon + ".png")),
                      std::make_pair(size, size))
                << folder;
        }
    }
}

TEST_F(InstallTest, EveryLauncherSpeaksTheWindowsLanguages) {
    for (const std::string program : kPrograms) {
        SCOPED_TRACE(program);
        const std::string launcher =
            ReadFile(Usr() / "share/applications" / (Lower(program) + ".desktop"));
        for (const std::string key : {"GenericName", "Comment"}) {
            for (const char* language : {"es", "nl", "pt", "de", "da", "sv", "fi"}) {
                // Builds keys such as "Comment[de]". A missing translation gives "", and one that
                // only repeats the untranslated text fails the second check.
                const std::string translated = DesktopValue(launcher, key + "[" + language + "]");
                EXPECT_FALSE(translated.empty()) << key << "[" << language << "]";
                EXPECT_NE(translated, DesktopValue(launcher, key)) << key << "[" << language << "]";
            }
        }
    }
}

TEST_F(InstallTest, AJournalFileIsOfTheTypeThatTapescopeOpens) {
    const fs::path mime = Usr() / "share/mime";
    // The install lays down the type's description alone; this command builds from it the globs2
    // file that is read next.
    const test::ProgramResult update = test::RunProgram({"update-mime-database", mime.string()});
    ASSERT_EQ(update.status, 0) << update.errors;
    // "weight:type:pattern" lines
    std::istringstream globs(ReadFile(mime / "globs2"));
    std::string journalType;
    for (std::string line; std::getline(globs, line);) {
        // For "50:a/b:ej_*.rep" the colons are at 2 and 6, and the type is the three characters
        // from 3, "a/b". A line without a second colon leaves `second` at npos and is passed over.
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (second != std::string::npos && line.substr(second + 1) == "ej_*.rep") {
            journalType = line.substr(first + 1, second - first - 1);
        }
    }
    ASSERT_FALSE(journalType.empty());
    const std::string launcher = ReadFile(Usr() / "share/applications/tapescope.desktop");
    // The list in the launcher ends each type with a semicolon; the equality also means that no
    // other type is named.
    EXPECT_EQ(DesktopValue(launcher, "MimeType"), journalType + ";");
    EXPECT_EQ(DesktopValue(launcher, "Exec"), "Tapescope %f");
}

// An install is for a person's own use: plain manual pages, nothing only Debian reads.
TEST_F(InstallTest, LeavesThePackagesDebianPartsOut) {
    const fs::path pages = Usr() / "share/man/man1";
    for (const char* page : {"ecrreport", "Hourgrid", "Shelfcount", "Tapescope", "Keytrail"}) {
        EXPECT_TRUE(fs::is_regular_file(pages / (std::string(page) + ".1"))) << page;
        EXPECT_FALSE(fs::exists(pages / (std::string(page) + ".1.gz"))) << page;
    }
    EXPECT_FALSE(fs::exists(Usr() / "share/lintian"));
}

TEST_F(InstallTest, ManualPageNamesEveryOptionOfEveryProgram) {
    const std::string page = ReadFile(Usr() / "share/man/man1/ecrreport.1");
    EXPECT_EQ(page.rfind(".TH ECRREPORT 1", 0), 0u);
    EXPECT_NE(page.find(std::string("ecrviewers ") + ECR_VERSION), std::string::npos);
    for (const char* program : {"hourgrid", "shelfcount", "tapescope", "keytrail"}) {
        const std::vector<std::string> options = LongOptions(Usr() / "bin/ecrreport", program);
        EXPECT_GE(options.size(), 5u) << program;
        for (const std::string& option : options) {
            EXPECT_NE(page.find(RoffText(option)), std::string::npos) << program << " " << option;
        }
    }  // What the tool reads from its environment, and the files it makes.
    const std::size_t environment = page.find("\n.SH ENVIRONMENT\n");
    const std::size_t files = page.find("\n.SH FILES\n");
    ASSERT_NE(environment, std::string::npos);
    ASSERT_NE(files, std::string::npos);
    const std::string variables = page.substr(environment, files - environment);
    for (const char* variable :
         {"TMPDIR", "SOURCE_DATE_EPOCH", "LANG", "LC_ALL", "LC_*", "XDG_CONFIG_HOME"}) {
        EXPECT_NE(variables.find(RoffText(variable)), std::string::npos) << variable;
    }
    EXPECT_NE(page.find("ecrsheet", files), std::string::npos);
}

TEST_F(InstallTest, EveryProgramHasAManualPageWithItsOptionsProfileAndKeys) {
    struct Page {
        const char* program;
        const char* title;
        const char* profile;  // the profile the page names, or nullptr
    };
    const Page pages[] = {
        {"Hourgrid", "HOURGRID", "Hourgrid.INI"},
        {"Shelfcount", "SHELFCOUNT", "Shelfcount.INI"},
        {"Tapescope", "TAPESCOPE", nullptr},
        {"Keytrail", "KEYTRAIL", nullptr},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.program);
        const std::string name = page.program;
        const std::string text = ReadFile(Usr() / "share/man/man1" / (name + ".1"));
        EXPECT_EQ(
            text.rfind(
                std::string(".TH ") + page.title + " 1 \"\" \"ecrviewers " + ECR_VERSION + "\"", 0),
            0u);
        EXPECT_EQ(text.find('@'), std::string::npos) << "every part filled in";
        const std::vector<std::string> options = RegisterOptions(Usr() / "bin" / name);
        EXPECT_GE(options.size(), 3u);
        // Each option a paragraph of its own, with its value or without.
        for (const std::string& option : options) {
            EXPECT_TRUE(text.find(".TP\n.BI " + option + " ") != std::string::npos ||
                        text.find(".TP\n.B " + option + "\n") != std::string::npos)
                << option;
        }
        EXPECT_NE(text.find("to the first\n.B *\nor to the end of the line"), std::string::npos);
        for (const char* key : {"Ctrl+C", "Ctrl+A", "Ctrl+F", "F1"}) {
            EXPECT_NE(text.find(".B " + std::string(key) + "\n"), std::string::npos) << key;
        }
        EXPECT_EQ(text.find("[LAST]") != std::string::npos, page.profile != nullptr);
        if (page.profile != nullptr) {
            EXPECT_NE(text.find(std::string("$XDG_CONFIG_HOME/") + page.profile),
                      std::string::npos);
        }
        const test::ProgramResult rendered =
            test::RunProgram({"groff", "-man", "-Tutf8", "-ww", "-z",
                              std::string(ECR_BUILD_DIR) + "/man/" + name + ".1"});
        EXPECT_EQ(rendered.status, 0);
        EXPECT_EQ(rendered.errors, "");
    }
}

TEST_F(InstallTest, EveryProgramHasValidMetainfoNamingItsLauncherAndThisRelease) {
    for (const std::string program : kPrograms) {
        SCOPED_TRACE(program);
        const fs::path metainfo =
            Usr() / "share/metainfo" / ("invalid.ecrviewers." + Lower(program) + ".metainfo.xml");
        // --no-net keeps the check from trying to reach web addresses, so the result does not
        // depend on a connection.
        const test::ProgramResult valid =
            test::RunProgram({"appstreamcli", "validate", "--no-net", metainfo.string()});
        EXPECT_EQ(valid.status, 0) << valid.output;
        const std::string text = ReadFile(metainfo);
        // The "<" after ".desktop" makes sure that the launcher's name ends there.
        EXPECT_NE(text.find("<launchable type=\"desktop-id\">" + Lower(program) + ".desktop<"),
                  std::string::npos);
        EXPECT_NE(text.find("<binary>" + program + "</binary>"), std::string::npos);
        EXPECT_NE(text.find("<project_license>MIT</project_license>"), std::string::npos);
        // The version is a string literal, joined here by the compiler. The match stops at its
        // closing quote, so further attributes may follow.
        EXPECT_NE(text.find("<release version=\"" ECR_VERSION "\""), std::string::npos);
    }
}

TEST_F(InstallTest, EachPackagesCopyrightFileGivesTheLicenceFileInDebiansForm) {
    const std::string licence = ReadFile(ECR_SOURCE_DIR "/LICENSE");
    for (const std::string package : {"ecrreport", "ecrviewers"}) {
        SCOPED_TRACE(package);
        const fs::path doc = Usr() / "share/doc" / package;
        const std::string copyright = ReadFile(doc / "copyright");
        EXPECT_EQ(FieldValue(copyright, "Format"),
                  "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
        EXPECT_EQ(FieldValue(copyright, "Files"), "*");
        EXPECT_EQ(FieldValue(copyright, "Copyright"),
                  "2026 The Register Report Viewers developers");
        // The terms follow "License: Expat" indented by one blank, a blank line written " .".
        const std::string termsField = "License: Expat\n";
        const std::size_t terms = copyright.rfind(termsField);
        ASSERT_NE(terms, std::string::npos);
        std::string unfolded;
        std::istringstream lines(copyright.substr(terms + termsField.size()));
        for (std::string line; std::getline(lines, line);) {
            ASSERT_EQ(line.rfind(' ', 0), 0u) << line;
            unfolded += (line == " ." ? "" : line.substr(1)) + "\n";
        }
        EXPECT_EQ(unfolded, licence.substr(licence.find("Permission is hereby granted")));

        const test::ProgramResult changelog =
            test::RunProgram({"gzip", "-dc", (doc / "changelog.gz").string()});
        EXPECT_EQ(changelog.output.rfind(package + " (" ECR_VERSION ") ", 0), 0u)
            << changelog.output;
    }
}

TEST_F(InstallTest, ProgramsPrintTheirHelpWithoutADisplayWhileTheSuiteRuns) {
    // Another program of the suite holds the lock, and there is no display to open a window on:
    // the help is printed all the same, so neither was needed.
    const test::TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    // The test holds the lock itself while the programs run, so each of them meets a lock already
    // taken.
    ASSERT_EQ(ClaimInstanceLock("VIEWERSET"), InstanceLock::Acquired);
    for (const std::string program : kPrograms) {
        // env removes both display variables, and xcb names the platform that needs an X server. A
        // program that made its Qt application before printing the help would fail here.
        const test::ProgramResult help =
            test::RunProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                              "QT_QPA_PLATFORM=xcb", (Usr() / "bin" / program).string(), "--help"});
        EXPECT_EQ(help.status, 0) << program;
        EXPECT_EQ(help.output.rfind("Usage: " + program + " [-L<n>] [-F<folder>]", 0), 0u)
            << help.output;
        EXPECT_NE(help.output.find("Example: " + program + " -L8"), std::string::npos);
    }
}

// The two packages of one CPack run of this build, built once for the cases of the suite.
class DebianPackageTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        work_ = new test::TempFolder();
        const fs::path out = work_->Path() / "out";
        const test::ProgramResult built = test::RunProgram(
            {ECR_CPACK, "-G", "DEB", "--config", std::string(ECR_BUILD_DIR) + "/CPackConfig.cmake",
             "-B", out.string()});
        ASSERT_EQ(built.status, 0) << built.output;
        for (const std::string package : {"ecrreport", "ecrviewers"}) {
            ASSERT_TRUE(fs::exists(Deb(package))) << built.output;
            const test::ProgramResult unpacked =
                test::RunProgram({"dpkg", "-x", Deb(package).string(), Root(package).string()});
            ASSERT_EQ(unpacked.status, 0) << unpacked.errors;
        }
    }
    static void TearDownTestSuite() {
        delete work_;
        work_ = nullptr;
    }

    // The package named `package`, for the build machine's architecture.
    static fs::path Deb(const std::string& package) {
        const std::string architecture = test::RunProgram({"dpkg", "--print-architecture"}).output;
        return work_->Path() / "out" /
               (package + "_" ECR_VERSION "_" + architecture.substr(0, architecture.find('\n')) +
                ".deb");
    }
    // The package's files, unpacked.
    static fs::path Root(const std::string& package) { return work_->Path() / package; }
    static std::string Field(const std::string& package, const std::string& field) {
        return test::RunProgram({"dpkg-deb", "-f", Deb(package).string(), field}).output;
    }

    static test::TempFolder* work_;
};

test::TempFolder* DebianPackageTest::work_ = nullptr;

TEST_F(DebianPackageTest, TheToolsPackageRunsWithoutQt) {
    const std::string depends = Field("ecrreport", "Depends");
    EXPECT_NE(depends.find("libxlsxwriter"), std::string::npos) << depends;
    EXPECT_EQ(depends.find("libqt6"), std::string::npos) << depends;

    const fs::path usr = Root("ecrreport") / "usr";
    const test::ProgramResult version =
        test::RunProgram({(usr / "bin/ecrreport").string(), "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("ecrreport ") + ECR_VERSION + "\n");
    EXPECT_TRUE(fs::is_regular_file(usr / "share/man/man1/ecrreport.1.gz"));
    EXPECT_TRUE(fs::is_regular_file(usr / "share/bash-completion/completions/ecrreport"));
    EXPECT_TRUE(fs::is_regular_file(usr / "share/doc/ecrreport/copyright"));
    for (const std::string program : kPrograms) {
        EXPECT_FALSE(fs::exists(usr / "bin" / program)) << program;
    }
}

TEST_F(DebianPackageTest, TheViewersPackageHoldsTheFourProgramsAndTheirDesktopFiles) {
    const std::string depends = Field("ecrviewers", "Depends");
    for (const char* package :
         {"libqt6widgets6", "libqt6printsupport6", "libxlsxwriter", "fonts-liberation"}) {
        EXPECT_NE(depends.find(package), std::string::npos) << depends;
    }
    // The programs draw their chart and their icons themselves.
    for (const char* package : {"libqt6charts6", "libqt6svg6", "libqt6opengl6"}) {
        EXPECT_EQ(depends.find(package), std::string::npos) << depends;
    }
    const fs::path usr = Root("ecrviewers") / "usr";
    for (const std::string program : kPrograms) {
        EXPECT_TRUE(IsExecutable(usr / "bin" / program)) << program;
        EXPECT_TRUE(fs::exists(usr / "share/applications" / (Lower(program) + ".desktop")));
        EXPECT_TRUE(fs::is_regular_file(usr / "share/man/man1" / (program + ".1.gz")));
    }
    EXPECT_TRUE(fs::is_regular_file(usr / "share/doc/ecrviewers/copyright"));
    EXPECT_FALSE(fs::exists(usr / "bin/ecrreport"));
}

TEST_F(DebianPackageTest, LintianFindsNothingTheOverridesDoNotExplain) {
    const test::ProgramResult lintian = test::RunProgram(
        {"lintian", "--pedantic", "--fail-on", "error,warning", "--display-level", ">=pedantic",
         "--tag-display-limit", "0", Deb("ecrreport").string(), Deb("ecrviewers").string()});
    EXPECT_EQ(lintian.status, 0) << lintian.output << lintian.errors;
    for (const char* unused : {"unused-override", "mismatched-override"}) {
        EXPECT_EQ(lintian.output.find(unused), std::string::npos) << lintian.output;
    }
    for (const std::string package : {"ecrreport", "ecrviewers"}) {
        SCOPED_TRACE(package);
        // Every override in the package comes after a comment that says why.
        std::istringstream lines(ReadFile(Root(package) / "usr/share/lintian/overrides" / package));
        bool explained = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("#", 0) == 0) {
                explained = true;
            } else if (!line.empty()) {
                EXPECT_TRUE(explained) << line;
                explained = false;
            }
        }
        EXPECT_EQ(Field(package, "Maintainer"),
                  "The Register Report Viewers developers <developers@ecrviewers.invalid>\n");
    }
}

}  // namespace
}  // namespace ecr
