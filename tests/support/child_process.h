// A program that a test talks to in lines. It is killed with the object, and also when the test itself dies.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// The folder of the test programs, and the root of the source tree that they were built from.
std::filesystem::path TestProgramFolder();
std::filesystem::path SourceFolder();

class ChildProcess {
 public:
  // The program's standard error is appended to `logFile`.
  ChildProcess(std::vector<std::string> command, std::string logFile);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  void WriteLine(const std::string& line) const;
  // Throws, with the end of the program's log, when it ends or stays silent for minutes.
  std::string ReadLine();

 private:
  [[noreturn]] void Fail(const std::string& what) const;

  std::string name_;
  std::string logFile_;
  pid_t id_ = 0;
  int channel_ = -1;
  std::string unread_;
};
