#pragma once
// Typed access to the player's persistent key-value store. A getter returns
// its default when the key is absent.

#include <string>
#include <vector>

class IPlayerPrefs {
 public:
  virtual ~IPlayerPrefs() = default;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  // `defaultValue` is also the default of the item count.
  virtual std::vector<int> GetListInt(const std::string& key, int defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetListInt(const std::string& key, const std::vector<int>& value) = 0;
};
