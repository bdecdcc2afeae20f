/*
 * Registers itself with the AnalyzeSdk singleton on construction and files each event under the
 * form it came in; the two lists are separate, so the order between a list event and a table event
 * is not kept.
 */
#pragma once
// Attaches to AnalyzeSdk while it lives and keeps every event it receives, in
// both forms: the list of "key@value" texts and the table.

#include <string>
#include <utility>
#include <vector>

#include "services/AnalyzeSdk.h"

class RecordingAnalyzeSink : public AnalyzeEventSink {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  struct ListEvent {
    std::string name;
    std::vector<std::string> args;
  };
  struct TableEvent {
    std::string name;
    Params table;
  };

  RecordingAnalyzeSink() { AnalyzeSdk::Instance().AttachSink(this); }
  ~RecordingAnalyzeSink() override { AnalyzeSdk::Instance().DetachSink(); }
  // The SDK is handed this object's address, so a copy would not be the attached sink, yet its
  // destructor would still detach.
  RecordingAnalyzeSink(const RecordingAnalyzeSink&) = delete;
  RecordingAnalyzeSink& operator=(const RecordingAnalyzeSink&) = delete;

  void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) override {
    lists.push_back({eventID, args});
  }
  void FireBaseOnEvent(const std::string& eventName, const AnalyzeEventTable& table) override {
    tables.push_back({eventName, Params(table.begin(), table.end())});
  }

  // Covers the list form only: an event that came as a table is found in tables.
  std::vector<std::string> ListNames() const {
    std::vector<std::string> names;
    for (const ListEvent& event : lists) names.push_back(event.name);
    return names;
  }
  void Clear() {
    lists.clear();
    tables.clear();
  }

  std::vector<ListEvent> lists;
  std::vector<TableEvent> tables;
};
