#pragma once
// Logging. Every message goes to each attached sink; the console sink writes
// to stderr from its threshold up, and tests attach a MemoryLogSink to read
// what was logged.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log = 0, Warning = 1, Error = 2, None = 3 };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // The console sink's threshold (stderr). Defaults to Log.
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();
  static bool ParseLevel(std::string_view text, LogLevel& out);

  // Sinks are not owned; detach before the sink dies.
  static void AttachSink(LogSink* sink);
  static void DetachSink(LogSink* sink);
};

// Keeps every entry in memory while attached; for tests.
class MemoryLogSink : public LogSink {
 public:
  MemoryLogSink() { Debug::AttachSink(this); }
  ~MemoryLogSink() override { Debug::DetachSink(this); }
  MemoryLogSink(const MemoryLogSink&) = delete;
  MemoryLogSink& operator=(const MemoryLogSink&) = delete;

  void Write(const LogEntry& entry) override;
  std::vector<LogEntry> Entries() const;
  // True when a message at `level` (any level if None) contains `text`.
  bool Contains(std::string_view text, LogLevel level = LogLevel::None) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
