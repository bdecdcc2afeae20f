#pragma once
// A fresh default key-value store in a temp folder for one test.

#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "tests/support/TempFolder.h"

class StoreFixture {
 public:
  StoreFixture() { Open(); }
  ~StoreFixture() {
    engine::KeyValueStore::ResetDefault();
    engine::DataFolder::SetOverride({});
  }
  StoreFixture(const StoreFixture&) = delete;
  StoreFixture& operator=(const StoreFixture&) = delete;

  engine::KeyValueStore& store() { return engine::KeyValueStore::Default(); }
  // Saves, closes and opens the store again from its file.
  void Reopen() {
    store().Save();
    Open();
  }

 private:
  void Open() {
    engine::DataFolder::SetOverride(folder_.Path());
    engine::KeyValueStore::ResetDefault();
  }
  engine::TempFolder folder_;
};
