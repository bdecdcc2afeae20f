#pragma once
// An offer of a battle screen that is paid with an ad (the revive, the start
// skill, the trial gun, the result's diamonds and gun). An ad's completion
// counts only while the opening of the offer that asked for it is still open:
// a video that ends after its screen has closed or been opened again, or a
// second report of the same ad, is logged and ignored. So a countdown that
// ran out is never undone by a video that ended after it.
//
//   offer.Open();                                       // at the screen's opening
//   AdManager::Instance().ShowVideo(id, scene, offer.Guard(&AdsCallback, this));
//   offer.Close();                                      // on every way out

#include <functional>
#include <memory>
#include <string>

class AdOffer {
 public:
  explicit AdOffer(std::string name) : _state(std::make_shared<State>(State{std::move(name)})) {}

  void Open();
  void Close() { _state->open = false; }
  bool IsOpen() const { return _state->open; }

  // The completion, run at most once and only while this opening of the offer is open.
  std::function<void(bool)> Guard(std::function<void(bool)> completion) const;

 private:
  struct State {
    std::string name;
    bool open = false;
    int opening = 0;  // counts the openings
  };
  std::shared_ptr<State> _state;
};
