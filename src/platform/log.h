// The log: one line an entry, on standard error. Any thread may write to it.
#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "platform/instance.h"
#include "platform/text.h"

enum class LogLevel { Debug, Info, Warning, Error };

class Log : public Instance<Log> {
 public:
  using Sink = std::function<void(LogLevel level, const std::string& line)>;

  // Without a sink the lines go to standard error.
  explicit Log(LogLevel lowest, Sink sink = {});

  static void Debug(const auto&... pieces) { Write(LogLevel::Debug, pieces...); }
  static void Info(const auto&... pieces) { Write(LogLevel::Info, pieces...); }
  static void Warning(const auto&... pieces) { Write(LogLevel::Warning, pieces...); }
  static void Error(const auto&... pieces) { Write(LogLevel::Error, pieces...); }

  // Writes "Into " and the name of the calling function.
  static void Into(std::source_location caller = std::source_location::current());

  // An error line for a fault of the program itself. These are counted, and a test that meets one fails.
  static void Diagnostic(const std::string& line);
  int DiagnosticCount() const { return diagnostics_; }

 private:
  static bool Wants(LogLevel level) { return instance && level >= instance->lowest_; }
  static void Write(LogLevel level, const auto&... pieces) {
    if (Wants(level)) instance->WriteLine(level, Concat(pieces...));
  }
  void WriteLine(LogLevel level, std::string line);

  LogLevel lowest_;
  Sink sink_;
  int diagnostics_ = 0;
};
