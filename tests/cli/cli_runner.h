/*
 * runCli builds one shell command that changes into workDir, runs the program named by
 * TALLOWIN_CLI with stdin from /dev/null, reads its stdout through a pipe and sends stderr to a
 * temporary file read afterwards; status stays -1 when the variable is unset or the program did
 * not exit normally.
 */
#pragma once
// Runs the built tallowin-cli and captures what it prints.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tallowin::cli::testing {

struct CliRun {
  int status = -1;
  std::string out, err;
};

// Each embedded quote closes the quoting, adds an escaped quote and reopens it: a'b becomes
// 'a'\''b'.
inline std::string shellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// `arguments` is a shell-quoted argument string.
inline CliRun runCli(const std::string& arguments, const std::string& workDir = ".") {
  const char* cli = std::getenv("TALLOWIN_CLI");
  CliRun run;
  if (!cli) return run;
  // The process id keeps the stderr files of test processes running at once apart.
  const auto errFile = std::filesystem::temp_directory_path() / ("cli-err-" + std::to_string(::getpid()));
  const std::string command = "cd " + shellQuote(workDir) + " && " + shellQuote(cli) + " " + arguments +
                              " 2>" + shellQuote(errFile.string()) + " </dev/null";
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.out.append(buf, n);
    const int raw = pclose(p);
    // A program ended by a signal has no exit code, so it gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  std::filesystem::remove(errFile);
  return run;
}

}  // namespace tallowin::cli::testing
