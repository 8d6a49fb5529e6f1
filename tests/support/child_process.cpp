/*
 * Starts a program with its standard input and output on one end of a socket pair and trades lines
 * with it over the other. Bytes that arrive beyond a line wait in unread_ for the next ReadLine.
 * Trouble is thrown by Fail, together with the end of the program's log.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kLongestSilenceMilliseconds = 120'000;
constexpr size_t kLogBytesShown = 2000;

// Between fork and exec nothing may allocate.
[[noreturn]] void Become(char* const* arguments, int channel, const char* logFile, pid_t parent) {
  // The signal is asked for before the parent is checked. A parent that died earlier would never
  // trigger it, and then getppid() has already changed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  // The copies made by dup2 survive exec, while the originals are closed by their close-on-exec
  // flag.
  dup2(channel, STDIN_FILENO);
  dup2(channel, STDOUT_FILENO);
  dup2(open(logFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
  execvp(arguments[0], arguments);
  _exit(1);
}

}  // namespace

std::filesystem::path TestProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// The build links its `scene` to the source tree's.
std::filesystem::path SourceFolder() {
  return std::filesystem::canonical(TestProgramFolder() / "../scene").parent_path();
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::string logFile)
    : name_(command.front()), logFile_(std::move(logFile)) {
  // Built before the fork, since it allocates. The pointers lead into `command`, and execvp needs
  // the null at the end.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) Fail("cannot be talked to");
  const pid_t parent = getpid();
  id_ = fork();
  if (id_ < 0) Fail("cannot be started");
  if (id_ == 0) Become(arguments.data(), ends[1], logFile_.c_str(), parent);
  // With this end still open here, the program's end would not be seen as an end of file.
  close(ends[1]);
  channel_ = ends[0];
}

ChildProcess::~ChildProcess() {
  kill(id_, SIGKILL);
  // Waits until the program is really gone, so its port and files are free afterwards.
  waitpid(id_, nullptr, 0);
  close(channel_);
}

void ChildProcess::WriteLine(const std::string& line) const {
  const std::string text = line + '\n';
  if (send(channel_, text.data(), text.size(), MSG_NOSIGNAL) < 0) Fail("has ended");
}

std::string ChildProcess::ReadLine() {
  while (unread_.find('\n') == std::string::npos) {
    pollfd waiting = {.fd = channel_, .events = POLLIN};
    // The limit is on silence, not on the whole line: each piece that arrives starts it anew.
    if (poll(&waiting, 1, kLongestSilenceMilliseconds) == 0) Fail("does not answer");
    std::array<char, 4096> buffer{};
    const ssize_t count = read(channel_, buffer.data(), buffer.size());
    if (count <= 0) Fail("has ended");
    unread_.append(buffer.data(), count);
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

void ChildProcess::Fail(const std::string& what) const {
  std::ostringstream content;
  content << std::ifstream(logFile_).rdbuf();
  const std::string log = content.str();
  // A log of 5000 bytes is shown from byte 3000, one of 300 bytes from its start.
  throw std::runtime_error(name_ + ' ' + what + '\n' + log.substr(log.size() - std::min(log.size(), kLogBytesShown)));
}
