// SPDX-License-Identifier: GPL-3.0-or-later
#include "Processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program; the constructor below copies the harness's
// environment from it.
extern char **environ;

namespace noctarion {

namespace {

// Turns waitpid's raw status into one number as a shell does: exit code 3 gives 3, an end by
// SIGKILL (9) gives 137.
int statusOf(int raw) {
    if (WIFEXITED(raw))
        return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw))
        return 128 + WTERMSIG(raw);
    return -1;
}

} // namespace

ChildProcess::ChildProcess(const std::string &program, const std::vector<std::string> &arguments,
                           const Options &options) {
    // Everything the child needs is prepared here: between fork and exec it only calls what is safe there.
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // The pointers lead into argumentTexts, so it must be complete first: a later insertion could
    // move the strings.
    for (std::string &text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    std::vector<std::string> environmentTexts;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // Whole names are compared. An inherited entry that is set anew is left out, so that the
        // child does not find two values for one name.
        const bool replaced = std::any_of(options.environment.begin(), options.environment.end(),
                                          [&](const auto &setting) { return setting.first == name; });
        if (!replaced)
            environmentTexts.push_back(text);
    }
    for (const auto &[name, value] : options.environment)
        environmentTexts.push_back(name + "=" + value);
    std::vector<char *> envp;
    for (std::string &text : environmentTexts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    const bool searchPath = program.find('/') == std::string::npos;
    const pid_t parent = getpid();
    startedAt_ = Clock::now();
    pid_ = fork();
    // The parent leaves here, also when fork failed and pid_ is -1. The child never returns from
    // this constructor: it becomes the program or ends through _exit, which runs none of the
    // harness's exit handlers.
    if (pid_ != 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the harness died before prctl took effect, no signal would come; a changed parent shows
    // that case.
    if (getppid() != parent)
        _exit(126);
    // Comes before the opens and the exec, so relative paths for output, log and program are
    // resolved from this folder.
    if (chdir(options.folder.c_str()) != 0)
        _exit(126);
    // The copies made by dup2 do not inherit O_CLOEXEC, so the program keeps descriptors 1 and 2
    // while the originals close.
    const int out = open(options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0)
        _exit(126);
    if (searchPath)
        execvpe(argv[0], argv.data(), envp.data());
    else
        execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

ChildProcess::ChildProcess(ChildProcess &&other) noexcept
    : pid_(std::exchange(other.pid_, -1)), startedAt_(other.startedAt_) {}

ChildProcess &ChildProcess::operator=(ChildProcess &&other) noexcept {
    if (this != &other) {
        // The child held so far must be ended and reaped first, as overwriting pid_ would lose
        // track of it.
        stop();
        pid_ = std::exchange(other.pid_, -1);
        startedAt_ = other.startedAt_;
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    stop();
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
    // Also a guard for the system calls: waitpid with -1 would reap any child of the harness.
    if (pid_ <= 0)
        return std::nullopt;
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        int raw = 0;
        const pid_t ended = waitpid(pid_, &raw, WNOHANG);
        if (ended == pid_) {
            // Once reaped, the number may go to another process, so it is forgotten at once.
            pid_ = -1;
            return statusOf(raw);
        }
        if (ended < 0) {
            pid_ = -1;
            return -1;
        }
        // Checked after waitpid, so even a limit of 0 looks at the child once.
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void ChildProcess::stop() {
    if (pid_ <= 0)
        return;
    const pid_t pid = pid_;
    kill(pid, SIGTERM);
    if (!wait(std::chrono::milliseconds(1000))) {
        kill(pid, SIGKILL);
        // SIGKILL cannot be caught, so this blocking wait just collects the ended child.
        waitpid(pid, nullptr, 0);
        pid_ = -1;
    }
}

std::optional<long> residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // "VmRSS:" has 6 characters; strtol skips the blanks after them and stops before the unit.
        // Without the line or the file there is no value.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return std::nullopt;
}

std::optional<long long> voluntarySwitches(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long total = 0;
    bool found = false;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            // The match must be at position 0, which keeps out the "nonvoluntary_ctxt_switches:"
            // line. The number follows the 24 characters of the label.
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                total += std::strtoll(line.c_str() + 24, nullptr, 10);
                found = true;
            }
        }
    }
    if (error || !found)
        return std::nullopt;
    return total;
}

std::optional<double> processorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks; the fields after it start with field 3, the state.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    std::vector<std::string> values;
    for (std::string value; fields >> value;)
        values.push_back(value);
    // values[0] is field 3, so user time, field 14, is at index 11 and system time at 12.
    constexpr std::size_t UserTime = 14 - 3, SystemTime = 15 - 3;
    if (values.size() <= SystemTime)
        return std::nullopt;
    const double ticks = static_cast<double>(std::stoull(values[UserTime]) + std::stoull(values[SystemTime]));
    // The kernel counts in clock ticks: at 100 a second, 250 ticks give 2.5 s.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Sorts its own copy. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; an empty list gives 0, which looks
// like a measured zero.
double median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace noctarion
