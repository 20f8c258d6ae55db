#include "platform/ChildProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TextModeBytes.h"
#include "platform/InterruptCleanup.h"
#include "platform/System.h"
#include "support/OutputReaders.h"
#include "support/TempFolder.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "ChildProcess.h"
#endif

namespace ecr {
namespace {

using test::kTextModeBytes;

// Every child started, waited for: how each ended, by its index.
std::vector<ChildEnd> RunAll(const std::vector<std::function<int()>>& works,
                             const std::vector<std::string>& outputs) {
    ChildProcesses children(false, [&works](std::size_t index) { return works[index](); });
    std::map<long, std::size_t> started;
    for (std::size_t i = 0; i < works.size(); ++i) {
        started[children.Start(i, outputs[i])] = i;
    }
    std::vector<ChildEnd> ends(works.size());
    for (ChildEnd end; (end = children.WaitForOne()).id > 0;) {
        ends[started.at(end.id)] = end;
    }
    return ends;
}

// A child's work enters a folder of its own and writes to both streams, in every way the tool
// writes to them; afterwards this process is where it was and writes where it wrote before: on
// Windows the work runs in this process itself.
TEST(ChildProcesses, AChildsWorkLeavesTheFolderAndTheStreamsAsTheyWere) {
    test::TempFolder folder;
    const std::string entered = folder.File("register");
    ASSERT_TRUE(MakePrivateFolder(entered));
    const std::string before = std::filesystem::current_path().string();
    struct Case {
        const char* name;
        std::function<int()> work;
        std::string output;
        std::string errors;
        int status;
    };
    std::vector<Case> cases;
    cases.push_back({"enters a folder and writes",
                     [&entered] {
                         static_cast<void>(MakeCurrentFolder(entered));
                         std::fwrite(kTextModeBytes.data(), 1, kTextModeBytes.size(), stdout);
                         std::cout << "cout";
                         std::fprintf(stderr, "stderr\n");
                         std::cerr << "cerr\n";
                         return 3;
                     },
                     kTextModeBytes + "cout", "stderr\ncerr\n", 3});
    cases.push_back({"starts where the one before started",
                     [] {
                         std::cout << std::filesystem::current_path().string();
                         return 0;
                     },
                     before, "", 0});
    // A work that throws ends as a child that did not exit by itself, and says why; the
    // exception never reaches the caller's objects (on Windows the work runs in this process,
    // which goes on).
    cases.push_back({"throws", []() -> int { throw std::runtime_error("no table"); }, "",
                     "stopped by a failure: no table\n", 1});
    cases.push_back({"runs out of memory", []() -> int { throw std::bad_alloc(); }, "",
                     "stopped: not enough memory\n", 1});
    std::vector<std::function<int()>> works;
    std::vector<std::string> outputs;
    for (const Case& c : cases) {
        works.push_back(c.work);
        outputs.push_back(folder.File(std::string(c.name) + ".out"));
    }
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::printf("out before\n");
    std::fprintf(stderr, "err before\n");
    std::vector<ChildEnd> ends;
    ends = RunAll(works, outputs);
    std::printf("out after\n");
    std::fprintf(stderr, "err after\n");
    std::fflush(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "err before\nerr after\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "out before\nout after\n");
    EXPECT_EQ(std::filesystem::current_path().string(), before);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(ends[i].ending, ChildEnding::Exited);
        EXPECT_EQ(ends[i].code, cases[i].status);
        EXPECT_EQ(test::FileBytes(outputs[i]), cases[i].output);
        EXPECT_EQ(ends[i].errors, cases[i].errors);
    }
    // Nothing is left in the folder but what the works were given.
    std::vector<std::string> names{"register"};
    for (const Case& c : cases) {
        names.push_back(std::string(c.name) + ".out");
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(test::FileNamesIn(folder.Path()), names);
}

// Children writing at once, each more than its pipe holds in writes of odd sizes: each file
// holds its child's bytes, whole and in order.
TEST(ChildProcesses, KeepsEveryChildsOutputByteForByte) {
    test::TempFolder folder;
    std::vector<std::string> written;
    std::vector<std::function<int()>> works;
    std::vector<std::string> outputs;
    for (int i = 0; i < 4; ++i) {
        std::string bytes((std::size_t{5} << 19) + static_cast<std::size_t>(i) * 4097, '\0');
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            bytes[at] =
                static_cast<char>((at * 13 + at / 509 + static_cast<std::size_t>(i)) & 0xFF);
        }
        written.push_back(bytes);
        works.push_back([bytes] {
            for (std::size_t at = 0; at < bytes.size();) {
                const std::size_t length = std::min<std::size_t>(bytes.size() - at, 70001);
                std::fwrite(bytes.data() + at, 1, length, stdout);
                at += length;
            }
            return 0;
        });
        outputs.push_back(folder.File(std::to_string(i) + ".out"));
    }
    std::vector<ChildEnd> ends;
    ends = RunAll(works, outputs);
    for (std::size_t i = 0; i < works.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ends[i].ending, ChildEnding::Exited);
        EXPECT_EQ(ends[i].code, 0);
        EXPECT_TRUE(test::FileBytes(outputs[i]) == written[i]);
    }
}

#ifndef _WIN32
// A child ended by a signal, one whose output the parent could not keep (a file size limit
// stands for a full disk), one that ends with a status of its own, and one whose messages are
// more than a pipe holds, all at once.
TEST(ChildProcesses, TellsHowEachChildEnded) {
    test::TempFolder folder;
    const std::string large(1 << 20, 'x');
    const int status = test::RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        const rlimit limit{256 << 10, 256 << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::vector<std::string> outputs = {folder.File("0.out"), folder.File("1.out"),
                                                  folder.File("2.out"), folder.File("3.out")};
        const std::vector<ChildEnd> ends =
            RunAll({[] {
                        std::fprintf(stderr, "dying\n");
                        std::fflush(nullptr);
                        ::raise(SIGKILL);
                        return 0;
                    },
                    [&large] {
                        std::fwrite(large.data(), 1, large.size(), stdout);
                        return 0;
                    },
                    [] {
                        std::fwrite("half", 1, 4, stdout);
                        return 1;
                    },
                    [] {
                        for (int i = 0; i < 10000; ++i) {
                            std::fprintf(stderr, "message %d\n", i);
                        }
                        std::fwrite("whole", 1, 5, stdout);
                        return 0;
                    }},
                   outputs);
        const bool killed = ends[0].ending == ChildEnding::Killed && ends[0].code == SIGKILL &&
                            ends[0].errors == "dying\n";
        // What was kept of the lost output is given back at once.
        const bool lost = ends[1].ending == ChildEnding::OutputLost && ends[1].code == EFBIG &&
                          test::FileBytes(outputs[1]).empty();
        const bool exited = ends[2].ending == ChildEnding::Exited && ends[2].code == 1 &&
                            test::FileBytes(outputs[2]) == "half";
        const bool talkative = ends[3].ending == ChildEnding::Exited && ends[3].code == 0 &&
                               ends[3].errors.size() > 100000 &&
                               test::FileBytes(outputs[3]) == "whole";
        return (killed ? 0 : 1) | (lost ? 0 : 2) | (exited ? 0 : 4) | (talkative ? 0 : 8);
    });
    EXPECT_EQ(status, 0) << "1 killed, 2 lost, 4 exited, 8 messages: the sum of what failed";
}

// A child of a program started with SIGTERM ignored goes on when told to stop: it is killed, and
// none outlives the end.
TEST(ChildProcesses, EndsEvenAChildThatIgnoresSigterm) {
    test::TempFolder folder;
    const std::string written = folder.File("child.pid");
    const int status = test::RunInChild([&] {
        std::signal(SIGTERM, SIG_IGN);
        pid_t pid = -1;
        {
            ChildProcesses children(false, [&written](std::size_t) {
                std::ofstream(written + ".new") << ::getpid();
                std::filesystem::rename(written + ".new", written);
                for (;;) {
                    ::pause();
                }
                return 0;
            });
            children.Start(0, folder.File("child.out"));
            for (int tries = 0; tries < 2000 && !(std::ifstream(written) >> pid); ++tries) {
                ::usleep(5000);
            }
            children.EndAll();
        }
        return pid > 0 && ::kill(pid, 0) == -1 && errno == ESRCH ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

// What waits in `pipe`, to its end; the pipe closed.
std::string PipeBytes(int pipe) {
    std::string bytes;
    char block[65536];
    for (std::optional<std::size_t> got; (got = ReadSome(pipe, block, sizeof block)) && *got > 0;) {
        bytes.append(block, *got);
    }
    CloseFile(pipe);
    return bytes;
}

// Children ending in the reverse of the order started: each output small enough waits in its
// pipe with no file made, and one larger than any pipe, written while the others wait, goes whole
// into its file. Told not to keep pipes, the parent puts even a small output in its file.
TEST(ChildProcesses, AnOutputThatFitsWaitsInItsPipeAndALargerOneInItsFile) {
    test::TempFolder folder;
    constexpr std::size_t kLarge = std::size_t{3} << 20;
    const std::vector<std::size_t> sizes = {kLarge, 0, 1, 3000, 17, 3000, 2};
    std::vector<std::string> written;
    std::vector<std::function<int()>> works;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::string bytes(sizes[i], '\0');
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            bytes[at] = static_cast<char>((at * 7 + at / 4093 + i) & 0xFF);
        }
        written.push_back(bytes);
        const auto pause = static_cast<useconds_t>((sizes.size() - i) * 20'000);
        works.push_back([bytes, pause] {
            ::usleep(pause);
            for (std::size_t at = 0; at < bytes.size(); at += 70001) {
                std::fwrite(bytes.data() + at, 1, std::min<std::size_t>(bytes.size() - at, 70001),
                            stdout);
            }
            return 0;
        });
    }
    for (const bool keepPipes : {true, false}) {
        SCOPED_TRACE(keepPipes ? "pipes kept" : "no pipe kept");
        const test::TempFolder outputs;
        ChildProcesses children(false, [&works](std::size_t index) { return works[index](); });
        std::map<long, std::size_t> started;
        for (std::size_t i = 0; i < works.size(); ++i) {
            started[children.Start(i, outputs.File(std::to_string(i) + ".out"))] = i;
        }
        std::vector<std::size_t> order;
        for (ChildEnd end; (end = children.WaitForOne(keepPipes)).id > 0;) {
            const std::size_t i = started.at(end.id);
            SCOPED_TRACE(i);
            order.push_back(i);
            const std::string file = outputs.File(std::to_string(i) + ".out");
            EXPECT_EQ(end.ending, ChildEnding::Exited);
            EXPECT_EQ(end.pipe >= 0, keepPipes && sizes[i] < kLarge);
            EXPECT_EQ(std::filesystem::exists(file), end.pipe < 0);
            EXPECT_TRUE((end.pipe >= 0 ? PipeBytes(end.pipe) : test::FileBytes(file)) ==
                        written[i]);
        }
        EXPECT_EQ(order.size(), works.size());
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), std::greater<>()));
    }
}

// The descriptors this process has open.
std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// The processes this one has forked, by their ids.
std::vector<pid_t> ForkedChildren() {
    std::ifstream listed("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    std::vector<pid_t> children;
    for (pid_t child; listed >> child;) {
        children.push_back(child);
    }
    return children;
}

// Many children run at once, forked by several starters, a few more than they run together:
// each output whole, kept in its pipe and given back, and once all have ended this process holds
// no descriptor more than before.
TEST(ChildProcesses, ManyChildrenAtOnceGiveBackEveryDescriptor) {
    const test::TempFolder folder;
    const std::size_t before = OpenDescriptors();
    {
        ChildProcesses children(
            false,
            [](std::size_t index) {
                std::printf("child %zu\n", index);
                if (index % 3 == 0) {
                    std::fprintf(stderr, "note %zu\n", index);
                }
                return static_cast<int>(index % 2);
            },
            12);
        std::map<long, std::size_t> started;
        std::size_t next = 0;
        std::size_t ended = 0;
        for (; next < 12; ++next) {
            started[children.Start(next, folder.File(std::to_string(next) + ".out"))] = next;
        }
        for (ChildEnd end; (end = children.WaitForOne(true)).id > 0; ++ended) {
            const std::size_t i = started.at(end.id);
            SCOPED_TRACE(i);
            EXPECT_EQ(end.ending, ChildEnding::Exited);
            EXPECT_EQ(end.code, static_cast<int>(i % 2));
            EXPECT_EQ(end.errors, i % 3 == 0 ? "note " + std::to_string(i) + "\n" : "");
            ASSERT_GE(end.pipe, 0);
            std::string output(64, '\0');
            const std::optional<std::size_t> got = ReadSome(end.pipe, output.data(), output.size());
            EXPECT_EQ(output.substr(0, got.value_or(0)), "child " + std::to_string(i) + "\n");
            children.Release(end.pipe);
            if (next < 40) {
                started[children.Start(next, folder.File(std::to_string(next) + ".out"))] = next;
                ++next;
            }
        }
        EXPECT_EQ(ended, 40u);
    }
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{});
}

// The works of the tests of children waiting their turn: each leaves a file named by its index
// as it starts, the first stays until it is ended, the others take a while.
std::function<int(std::size_t)> MarkingWork(const test::TempFolder& folder) {
    return [&folder](std::size_t index) {
        std::ofstream(folder.File("ran" + std::to_string(index) + ".new")) << ::getpid();
        std::filesystem::rename(folder.File("ran" + std::to_string(index) + ".new"),
                                folder.File("ran" + std::to_string(index)));
        ::usleep(200'000);
        for (; index == 0;) {
            ::pause();
        }
        return 0;
    };
}

// The pid a MarkingWork child left once it has started, -1 when none came.
pid_t StartedChild(const test::TempFolder& folder, std::size_t index) {
    pid_t pid = -1;
    for (int tries = 0;
         tries < 2000 && !(std::ifstream(folder.File("ran" + std::to_string(index))) >> pid);
         ++tries) {
        ::usleep(5000);
    }
    return pid;
}

// One starter of several dies: it is seen gone while the children started are waited for, a
// child of the starter gone as any other, and no child is started from then on.
TEST(ChildProcesses, AStarterGoneStopsTheStarts) {
    const test::TempFolder folder;
    const std::vector<pid_t> others = ForkedChildren();
    ChildProcesses children(
        false,
        [&folder](std::size_t index) {
            std::ofstream(folder.File("ran" + std::to_string(index))) << ::getpid();
            ::usleep(100'000 + static_cast<useconds_t>(index) * 50'000);
            return 0;
        },
        8);
    std::vector<pid_t> starters;
    for (const pid_t child : ForkedChildren()) {
        if (std::find(others.begin(), others.end(), child) == others.end()) {
            starters.push_back(child);
        }
    }
    ASSERT_GE(starters.size(), 2u);
    std::vector<long> ids;
    for (std::size_t i = 0; i < 4; ++i) {
        ids.push_back(children.Start(i, folder.File(std::to_string(i) + ".out")));
        ASSERT_GT(ids.back(), 0);
    }
    // Every child has started, and is known by its pid, before the starter goes.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_GT(StartedChild(folder, i), 0);
    }
    const ChildEnd first = children.WaitForOne();
    EXPECT_EQ(first.id, ids[0]);
    ASSERT_EQ(::kill(starters.back(), SIGKILL), 0);
    std::vector<long> ended = {first.id};
    for (ChildEnd end; (end = children.WaitForOne()).id > 0;) {
        EXPECT_EQ(end.ending, ChildEnding::Exited);
        ended.push_back(end.id);
    }
    EXPECT_TRUE(children.StarterEnded());
    EXPECT_LT(children.Start(9, folder.File("9.out")), 0);
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, ids);
}

// Children started beyond those run at once wait their turn; a stop drops them, whether the
// waiting sees it or the parent is writing its output: none of them runs, the one running is
// ended, and nothing waits on a child.
TEST(ChildProcesses, AStopDropsTheChildrenWaitingTheirTurn) {
    for (const bool whileWriting : {false, true}) {
        SCOPED_TRACE(whileWriting ? "stopped while writing" : "stopped while waiting");
        const test::TempFolder folder;
        const int status = test::WaitStatusOfChild([&] {
            const std::vector<pid_t> others = ForkedChildren();
            ChildProcesses children(false, MarkingWork(folder), 1);
            for (std::size_t i = 0; i < 6; ++i) {
                children.Start(i, folder.File(std::to_string(i) + ".out"));
            }
            if (whileWriting) {
                StartedChild(folder, 0);
                const ChildProcesses::OutputWrite writing;
                ::raise(SIGTERM);  // ends this process, the children first
                return 9;
            }
            std::thread([] {
                ::usleep(100'000);
                ::kill(::getpid(), SIGTERM);
            }).detach();
            const ChildEnd stopped = children.WaitForOne();
            const pid_t first = StartedChild(folder, 0);
            children.EndAll();
            const bool ended = first > 0 && ::kill(first, 0) == -1 && errno == ESRCH;
            const bool nothingLeft =
                children.WaitForOne().id < 0 && ForkedChildren().size() == others.size() + 1;
            return (stopped.id < 0 && children.StopSignal() == SIGTERM ? 0 : 1) | (ended ? 0 : 2) |
                   (nothingLeft ? 0 : 4);
        });
        if (whileWriting) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << status << ": 1 not stopped, 2 the first not ended, 4 a child left";
        }
        ::usleep(300'000);  // time enough for a child dropped by mistake to start
        EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"ran0"});
    }
}

// A starter that dies with children still to fork: the waiting ends at the next end of a child
// it forked, none more is started, and those it forked are ended.
TEST(ChildProcesses, AStarterGoneWithChildrenWaitingTheirTurnStartsNoneOfThem) {
    const test::TempFolder folder;
    const int status = test::RunInChild([&] {
        const std::vector<pid_t> others = ForkedChildren();
        ChildProcesses children(false, MarkingWork(folder), 2);
        const std::vector<pid_t> withStarter = ForkedChildren();
        for (std::size_t i = 0; i < 6; ++i) {
            children.Start(i, folder.File(std::to_string(i) + ".out"));
        }
        const pid_t first = StartedChild(folder, 0);
        StartedChild(folder, 1);
        ::kill(withStarter.back(), SIGKILL);
        const ChildEnd second = children.WaitForOne(true);
        children.Release(second.pipe);
        const bool stops = children.WaitForOne().id < 0 && children.StarterEnded();
        children.EndAll();
        const bool ended = first > 0 && ::kill(first, 0) == -1 && errno == ESRCH;
        return (second.id > 0 && second.ending == ChildEnding::Exited ? 0 : 1) | (stops ? 0 : 2) |
               (ended ? 0 : 4) | (ForkedChildren().size() == others.size() ? 0 : 8);
    });
    EXPECT_EQ(status, 0) << "1 no end, 2 no stop, 4 the first not ended, 8 a child left";
    ::usleep(300'000);
    EXPECT_EQ(test::FileNamesIn(folder.Path()), (std::vector<std::string>{"ran0", "ran1"}));
}

// A parent that can open no more descriptors cannot take a child's pipe and files: the child is
// ended unheard and told as one that could not be started, and none is left behind.
TEST(ChildProcesses, AChildWhosePipeCannotBeTakenIsUnstarted) {
    const test::TempFolder folder;
    const int status = test::RunInChild([&] {
        ChildProcesses children(false, [](std::size_t) { return 0; });
        // Every descriptor this process may open is taken but one: a child's pipe comes, its
        // files do not.
        const rlimit limit{OpenDescriptors() + 8, OpenDescriptors() + 8};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        std::vector<int> taken;
        for (int fd; (fd = ::dup(STDIN_FILENO)) >= 0;) {
            taken.push_back(fd);
        }
        ::close(taken.back());
        taken.pop_back();
        const long id = children.Start(0, folder.File("0.out"));
        const ChildEnd end = children.WaitForOne();
        for (const int fd : taken) {
            ::close(fd);
        }
        if (id < 0) {
            return 1;
        }
        const bool unstarted = end.ending == ChildEnding::Unstarted && end.code == EMFILE;
        return (unstarted ? 0 : 2) | (children.WaitForOne().id < 0 ? 0 : 4) |
               (ForkedChildren().size() == 1 ? 0 : 8);
    });
    EXPECT_EQ(status, 0) << "1 not started, 2 not unstarted, 4 another end, 8 a child left";
}

// A child told to stop removes its own files, never those its parent listed.
TEST(ChildProcesses, AStoppedChildLeavesItsParentsFiles) {
    test::TempFolder folder;
    const std::string parents = folder.Write("parents.tmp", "kept");
    const std::string own = folder.File("own.tmp");
    const RemovedOnInterrupt listed(parents);
    ChildProcesses children(false, [&own](std::size_t) {
        InstallInterruptCleanup();
        const RemovedOnInterrupt mine(own);
        std::ofstream(own) << "gone";
        ::raise(SIGTERM);
        return 0;
    });
    children.Start(0, folder.File("child.out"));
    const ChildEnd end = children.WaitForOne();
    EXPECT_EQ(end.ending, ChildEnding::Killed);
    EXPECT_EQ(end.code, SIGTERM);
    EXPECT_EQ(test::FileBytes(parents), "kept");
    EXPECT_FALSE(std::filesystem::exists(own));
}
#endif

}  // namespace
}  // namespace ecr
