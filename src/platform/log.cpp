#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

namespace {

void WriteToStandardError(LogLevel level, const std::string& line) {
  constexpr std::array kLevelNames = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "%s: %s\n", kLevelNames.at(static_cast<size_t>(level)), line.c_str());
}

// "void Shop::Buy(int)" gives "Buy".
std::string_view BareName(std::string_view signature) {
  signature = signature.substr(0, signature.find('('));
  return signature.substr(signature.find_last_of(": ") + 1);
}

}  // namespace

Log::Log(LogLevel lowest, Sink sink)
    : Instance(this), lowest_(lowest), sink_(sink ? std::move(sink) : WriteToStandardError) {}

void Log::Into(std::source_location caller) {
  if (Wants(LogLevel::Debug)) Debug("Into ", BareName(caller.function_name()));
}

void Log::Diagnostic(const std::string& line) {
  if (instance) ++instance->diagnostics_;
  Error(line);
}

void Log::WriteLine(LogLevel level, std::string line) {
  // Text from outside must not be able to forge a line or steer the terminal.
  std::ranges::replace_if(
      line, [](unsigned char byte) { return byte < ' '; }, ' ');
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  sink_(level, line);
}
