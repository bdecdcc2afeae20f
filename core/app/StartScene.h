#pragma once
// The start-up hook: the program calls Initialize once, after its first scene
// has loaded, and the game always begins in "Loading".

class StartScene {
 public:
  static void Initialize();
};
