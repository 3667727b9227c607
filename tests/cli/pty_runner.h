#pragma once
// Runs the built tallowin-cli in a session of its own: either on a pseudo-terminal
// whose keyboard the test types into, or with no controlling terminal at all.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace tallowin::cli::testing {

struct SessionRun {
  int status = -1;
  std::string out;       // standard output
  std::string terminal;  // everything the program wrote to its terminal (or stderr)
};

// With `typed` set, standard input and error are a new pseudo-terminal and `typed`
// is typed into it; otherwise the program has no terminal (stdin /dev/null, stderr
// captured). Standard output always goes to a file.
inline SessionRun runInSession(const std::vector<std::string>& args, const std::string& workDir,
                               const std::string* typed) {
  SessionRun run;
  const char* cli = std::getenv("TALLOWIN_CLI");
  if (!cli) return run;
  const std::string outFile = workDir + "/.session-out", errFile = workDir + "/.session-err";
  int master = -1;
  std::string slaveName;
  if (typed) {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
    slaveName = ptsname(master);
  }
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();  // no controlling terminal until the slave is opened
    const int in = typed ? open(slaveName.c_str(), O_RDWR) : open("/dev/null", O_RDONLY);
    const int err = typed ? in : open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (chdir(workDir.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(cli)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(cli, argv.data());
    _exit(127);
  }
  int raw = 0;
  bool reaped = false;
  if (typed) {
    if (write(master, typed->data(), typed->size()) < 0) {}
    // Drain the terminal until the program has closed it; a program still waiting
    // for an answer after a minute is killed, so a wrong prompt cannot hang the test.
    char buf[4096];
    for (int idle = 0;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) {
        if (++idle == 300) kill(pid, SIGKILL);
        if ((reaped = waitpid(pid, &raw, WNOHANG) == pid)) break;
        continue;
      }
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      run.terminal.append(buf, std::size_t(n));
    }
    close(master);
  }
  if (!reaped) waitpid(pid, &raw, 0);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream o(outFile), e(errFile);
  run.out.assign(std::istreambuf_iterator<char>(o), {});
  if (!typed) run.terminal.assign(std::istreambuf_iterator<char>(e), {});
  unlink(outFile.c_str());
  unlink(errFile.c_str());
  return run;
}

}  // namespace tallowin::cli::testing
