/*
 * Checks that a named lock goes to one process at a time, and which folders may hold the lock
 * files. Claims are made in forked children: ClaimInChild asks once and lets the child end, while
 * RunningProgram keeps its child alive, and with it the lock, until End. XDG_RUNTIME_DIR points at
 * a temporary folder meanwhile, so the locks of a real session are not touched. The last test
 * covers PrivateRuntimeFolder alone.
 */
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;

// Each claim happens in a child, so that the test process itself never holds the lock.
InstanceLock ClaimInChild(std::string_view name) {
    return static_cast<InstanceLock>(
        test::RunInChild([&] { return static_cast<int>(ClaimInstanceLock(name)); }));
}

// Another program of the suite: a child that claims the lock and runs until released.
class RunningProgram {
  public:
    RunningProgram() {
        // The child sends its claim through result. Nothing is ever written to hold: closing its
        // write end is the signal to stop.
        int result[2];
        int hold[2];
        if (::pipe(result) != 0 || ::pipe(hold) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(result[0]);
            ::close(hold[1]);
            const char claimed = static_cast<char>(ClaimInstanceLock("VIEWERSET"));
            char ignored;
            if (::write(result[1], &claimed, 1) == 1) {
                // The read blocks until the parent closes hold, then returns 0 and the child ends.
                // The child closed its own copy of the write end above, or the end of file would
                // never come.
                while (::read(hold[0], &ignored, 1) > 0) {
                }
            }
            ::_exit(0);
        }
        ::close(result[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        char claimed = -1;
        // Waits until the child has claimed, so the lock is settled once the object exists. As the
        // parent's write end of result is closed, a child that dies early gives an end of file,
        // and the claim stays Unavailable.
        if (pid_ > 0 && ::read(result[0], &claimed, 1) == 1) {
            claim_ = static_cast<InstanceLock>(claimed);
        }
        ::close(result[0]);
    }
    ~RunningProgram() { End(); }

    InstanceLock Claim() const { return claim_; }

    // The pipe must be closed before waitpid, or parent and child would wait for each other. Both
    // fields go back to -1, so the destructor may follow an explicit End.
    void End() {
        if (hold_ >= 0) {
            ::close(hold_);
            hold_ = -1;
        }
        if (pid_ > 0) {
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
    int hold_ = -1;
    InstanceLock claim_ = InstanceLock::Unavailable;
};

TEST(InstanceLock, OneProgramAtATime) {
    test::TempFolder runtime;
    test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().c_str());

    RunningProgram first;
    ASSERT_EQ(first.Claim(), InstanceLock::Acquired);
    EXPECT_EQ(ClaimInChild("VIEWERSET"), InstanceLock::HeldElsewhere);
    // The lock is per name, so a different name is free while the first is held.
    EXPECT_EQ(ClaimInChild("OTHERSET"), InstanceLock::Acquired);
    first.End();  // the kernel releases the lock of an ended process
    EXPECT_EQ(ClaimInChild("VIEWERSET"), InstanceLock::Acquired);

    struct stat info {};
    // The lock file outlives its holders; only the lock on it is released.
    ASSERT_EQ(::stat(runtime.File("VIEWERSET").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST(InstanceLock, WithoutALockFileTheProgramRunsUnprotected) {
    test::TempFolder runtime;
    {
        test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.File("missing").c_str());
        EXPECT_EQ(ClaimInChild("VIEWERSET"), InstanceLock::Unavailable);
    }
    test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().c_str());
    EXPECT_EQ(ClaimInChild("../VIEWERSET"), InstanceLock::Unavailable);
    EXPECT_EQ(ClaimInChild(""), InstanceLock::Unavailable);
    // The link's target does not exist. Following the link would create it, which the check below
    // rules out.
    fs::create_symlink(runtime.File("elsewhere"), runtime.File("LINKED"));
    EXPECT_EQ(ClaimInChild("LINKED"), InstanceLock::Unavailable);
    EXPECT_FALSE(fs::exists(runtime.File("elsewhere")));
}

TEST(InstanceLock, ThePrivateFolderIsTheUsersAlone) {
    test::TempFolder parent;
    const std::string expected = parent.File("ecr-" + std::to_string(::geteuid()));
    EXPECT_EQ(PrivateRuntimeFolder(parent.Path().string()), expected);
    EXPECT_EQ(fs::status(expected).permissions(), fs::perms::owner_all);
    EXPECT_EQ(PrivateRuntimeFolder(parent.Path().string()), expected);  // as found

    // A folder open to others is refused, not repaired, even though the user owns it.
    fs::permissions(expected, fs::perms(0755));
    EXPECT_EQ(PrivateRuntimeFolder(parent.Path().string()), std::nullopt);
    fs::remove(expected);

    fs::create_directory(parent.File("planted"));
    fs::permissions(parent.File("planted"), fs::perms(0700));
    // The target would pass by itself, so the refusal must come from looking at the link and not
    // through it.
    fs::create_directory_symlink(parent.File("planted"), expected);
    EXPECT_EQ(PrivateRuntimeFolder(parent.Path().string()), std::nullopt);
    fs::remove(expected);

    parent.Write("ecr-" + std::to_string(::geteuid()), "a file");
    EXPECT_EQ(PrivateRuntimeFolder(parent.Path().string()), std::nullopt);
    fs::remove(expected);

    // Only root may give a folder to another user, so other runs leave this case out.
    if (::geteuid() == 0) {  // a folder of another user in its place
        fs::create_directory(expected);
        fs::permissions(expected, fs::perms(0700));
        ASSERT_EQ(::chown(expected.c_str(), 65534, 65534), 0);
        EXPECT_EQ(PrivateRuntimeFolder(parent.Path().string()), std::nullopt);
    }
    EXPECT_EQ(PrivateRuntimeFolder(parent.File("missing")), std::nullopt);
}

}  // namespace
}  // namespace ecr
