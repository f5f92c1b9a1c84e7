// SPDX-License-Identifier: GPL-3.0-or-later
// Child processes of the figures harness, and what the kernel accounts for them: resident memory and
// processor time. A child ends with the harness at the latest (it gets SIGKILL when the harness dies).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace noctarion {
using Clock = std::chrono::steady_clock;

class ChildProcess {
public:
    struct Options {
        std::string folder = ".";                                     // working directory
        std::string output = "/dev/null";                             // standard output
        std::string log = "/dev/null";                                // standard error, appended
        std::vector<std::pair<std::string, std::string>> environment; // set on top of the harness's own
    };

    ChildProcess() = default;
    // Starts `program` (a path, or a name looked up in PATH) with `arguments`; started() tells whether the
    // fork succeeded (an exec that fails ends the child with status 127).
    ChildProcess(const std::string &program, const std::vector<std::string> &arguments,
                 const Options &options);
    ChildProcess(ChildProcess &&other) noexcept;
    ChildProcess &operator=(ChildProcess &&other) noexcept;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    // Stops the child if it still runs.
    ~ChildProcess();

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The moment just before the fork.
    Clock::time_point startedAt() const { return startedAt_; }
    // Waits at most `limit` for the child to end; its exit status (128 + signal when a signal ended it), or
    // nothing when it still runs.
    std::optional<int> wait(std::chrono::milliseconds limit);
    // SIGTERM, then SIGKILL if it has not ended within a second; the child is reaped.
    void stop();

private:
    pid_t pid_ = -1;
    Clock::time_point startedAt_{};
};

// The resident set (VmRSS of /proc/<pid>/status) in kilobytes.
std::optional<long> residentKilobytes(pid_t pid);
// The times the process's threads went to sleep of their own accord (voluntary_ctxt_switches of every
// /proc/<pid>/task/<tid>/status, summed): each is followed by a wake-up.
std::optional<long long> voluntarySwitches(pid_t pid);
// User plus system processor time of all the process's threads (/proc/<pid>/stat), in seconds.
std::optional<double> processorSeconds(pid_t pid);

double median(std::vector<double> values);

} // namespace noctarion
