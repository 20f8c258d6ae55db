// One program of the suite at a time: a second one, or a second copy, ends at once with status 0
// and no window, having asked the running one to come to the front; once the first has gone,
// however it ended, any program starts again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "platform/FrontSocket.h"
#include "platform/InstanceLock.h"
#include "ui/app/FrontRequest.h"
#include "ui/app/ViewerApp.h"

namespace ecr::test {
namespace {

// A process of the suite's that holds the lock until it is killed.
class LockHolder {
  public:
    LockHolder() {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            const char held =
                ClaimInstanceLock(ui::kSuiteLockName) == InstanceLock::Acquired ? 1 : 0;
            (void)!::write(ready[1], &held, 1);
            for (;;) {
                ::pause();
            }
        }
        char held = 0;
        holding_ = ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() { Kill(); }

    bool Holding() const { return holding_; }
    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

// The four programs beside this test program in the build tree.
std::filesystem::path ProgramPath(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" /
           "apps" / name;
}

TEST(SuiteLockTest, ASecondProgramEndsAtOnceWithoutAWindow) {
    WindowEnvironment environment;
    LockHolder first;
    ASSERT_TRUE(first.Holding());

    ModalScript script({});
    const char* const argv[] = {"Tapescope", "-L1"};
    EXPECT_EQ(ui::ViewerApp(Program::Tapescope).InitInstance(2, argv), 0);
    EXPECT_EQ(script.Opened(), 0);

    first.Kill();
    EXPECT_EQ(ClaimInstanceLock(ui::kSuiteLockName), InstanceLock::Acquired);
}

TEST(SuiteLockTest, OnlyAStartThatRunsRemovesTheViewFoldersOfEarlierRuns) {
    WindowEnvironment environment;
    const std::filesystem::path earlier =
        std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "Hourgrid-workbooks-a1B2c3";
    std::filesystem::create_directory(earlier);
    const char* const argv[] = {"Hourgrid", "-L0"};
    {
        LockHolder first;
        ASSERT_TRUE(first.Holding());
        EXPECT_EQ(ui::ViewerApp(Program::Hourgrid).InitInstance(2, argv), 0);
        EXPECT_TRUE(std::filesystem::exists(earlier)) << "the running program may be viewing it";
    }
    ModalScript script({});  // the file association and the window, closed as they open
    EXPECT_EQ(ui::ViewerApp(Program::Hourgrid).InitInstance(2, argv), 0);
    EXPECT_GT(script.Opened(), 0);
    EXPECT_FALSE(std::filesystem::exists(earlier));
}

// Lets the event loop run until `done` holds, for a few seconds at most.
bool RunEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

TEST(SuiteLockTest, ASecondStartAsksTheRunningProgramToComeToTheFront) {
    WindowEnvironment environment;
    LockHolder first;
    ASSERT_TRUE(first.Holding());
    const std::string path = FrontRequestAddress(ui::kSuiteLockName);
    ASSERT_EQ(path, std::string(std::getenv("XDG_RUNTIME_DIR")) + "/VIEWERSET.front");
    std::ofstream(path) << "left by a run that was killed";
    std::vector<std::string> askers;
    const ui::FrontRequests running(
        path, [&askers](const std::string& asker) { askers.push_back(asker); });
    ASSERT_TRUE(running.Listening());

    ModalScript script({});
    for (const Program program : {Program::Keytrail, Program::Tapescope}) {
        const std::string name(ProgramName(program));
        const char* const argv[] = {name.c_str(), "-L0"};
        EXPECT_EQ(ui::ViewerApp(program).InitInstance(2, argv), 0);
    }
    EXPECT_TRUE(RunEventsUntil([&askers] { return askers.size() == 2; })) << askers.size();
    EXPECT_EQ(askers, (std::vector<std::string>{"Keytrail", "Tapescope"})) << "each names itself";
    EXPECT_EQ(script.Opened(), 0);
}

TEST(SuiteLockTest, WithoutAListenerASecondStartStillEndsAtOnce) {
    WindowEnvironment environment;
    LockHolder first;
    ASSERT_TRUE(first.Holding());
    EXPECT_FALSE(AskToComeToFront(FrontRequestAddress(ui::kSuiteLockName), "Shelfcount"));
}

TEST(SuiteLockTest, TheFrontWindowIsShownRaisedAndActivated) {
    WindowEnvironment environment;
    QDialog window;
    bool minimisedBefore = false;
    bool minimisedAfter = true;
    bool active = false;
    const ModalScript script({[&](QDialog& dialog) {
        dialog.showMinimized();
        minimisedBefore = dialog.isMinimized();
        ui::BringWindowToFront();
        minimisedAfter = dialog.isMinimized();
        active = RunEventsUntil([&dialog] { return dialog.isActiveWindow(); });
        dialog.accept();
    }});
    window.exec();
    EXPECT_TRUE(minimisedBefore);
    EXPECT_FALSE(minimisedAfter);
    EXPECT_TRUE(active);
}

TEST(SuiteLockTest, EachProgramRefusesToRunBesideAnother) {
    WindowEnvironment environment;
    LockHolder first;
    ASSERT_TRUE(first.Holding());
    for (const char* program : {"Hourgrid", "Shelfcount", "Tapescope", "Keytrail"}) {
        const std::filesystem::path path = ProgramPath(program);
        if (!std::filesystem::exists(path)) {
            ADD_FAILURE() << path << " is not built";
            continue;
        }
        QProcess process;
        process.setProgram(QString::fromStdString(path.string()));
        process.setArguments({"-L0"});
        process.start();
        const bool ended = process.waitForFinished(30000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        EXPECT_TRUE(ended) << program << " kept running beside another program of the suite";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program;
        EXPECT_EQ(process.exitCode(), 0) << program;
    }
}

}  // namespace
}  // namespace ecr::test
