#pragma once
// IPlayerPrefs over the engine's default key-value store. A bool is the int 1
// or 0 (any other number reads false); an int list is one int per item under
// key + index and the item count under key + "Count". Holds no state.

#include "core/data/IPlayerPrefs.h"

class GamePrefs : public IPlayerPrefs {
 public:
  int GetInt(const std::string& key, int defaultValue) const override;
  bool GetBool(const std::string& key, bool defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  // A stored count whose items are not all there reads as an absent list, with a warning.
  std::vector<int> GetListInt(const std::string& key, int defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  void SetBool(const std::string& key, bool value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetListInt(const std::string& key, const std::vector<int>& value) override;
};
