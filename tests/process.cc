/*
 * Runs a program as a child process whose standard streams are files in a scratch folder.
 * RunProcess writes the input file, has the child start with the files as its descriptors, polls
 * until it ends or the time limit passes, then reads the output back and deletes the folder.
 * Files, unlike pipes, need no reader at the other end, so the parent can simply poll while the
 * child writes megabytes.
 */
#include "process.h"

#include "rfcalc_command.h"  // RFCALC_COMMAND, written by the configure

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace rfcalc {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> RfcalcCommand() { return {RFCALC_COMMAND}; }

std::string MakeScratchDir() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the six X's in place, so it is given the
  // string's own buffer.
  std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/rfcalc-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) return "";
  return name;
}

ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::string& input, double seconds,
                         const Redirects& redirects) {
  const std::string dir = MakeScratchDir();
  const std::string in_path = dir + "/in", out_path = dir + "/out",
                    err_path = dir + "/err";
  // The temporary stream closes at the end of this statement, so the input is written out before
  // the child opens the file.
  std::ofstream(in_path, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (redirects.close_in) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    const char* from = redirects.in_file ? redirects.in_file : in_path.c_str();
    posix_spawn_file_actions_addopen(&actions, 0, from, O_RDONLY, 0);
  }
  if (redirects.close_out) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else {
    const char* to = redirects.out_file ? redirects.out_file : out_path.c_str();
    posix_spawn_file_actions_addopen(&actions, 1, to,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  ProcessResult result;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) !=
      0) {
    posix_spawn_file_actions_destroy(&actions);
    return result;
  }
  posix_spawn_file_actions_destroy(&actions);

  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  result.finished = true;
  // With WNOHANG, waitpid gives 0 while the child still runs. It is asked before the clock, so a
  // child that has ended by then counts as finished even past the deadline.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Waits without WNOHANG to reap the killed child, so it can no longer write to the files
      // read below.
      waitpid(pid, &status, 0);
      result.finished = false;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (result.finished && WIFEXITED(status))
    result.exit_status = WEXITSTATUS(status);
  if (result.finished && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.out = ReadFile(out_path);
  result.err = ReadFile(err_path);
  for (const std::string& path : {in_path, out_path, err_path}) {
    std::remove(path.c_str());
  }
  rmdir(dir.c_str());
  return result;
}

}  // namespace rfcalc
