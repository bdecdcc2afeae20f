#pragma once
// The player's state, also written into the body animator's int "PlayerState".

enum class PlayerState {
  None = -1,
  Run = 0,
  HideIdle = 1,
  Shoot = 2,
  ChangeGun = 3,
  Dead = 4,
  HideFade = 5,
  Standby = 6,
  StandbyIdle = 7,
  ChangePosMove = 8,
};

// Out of cover: enemy shots reach the player and the rifle may fire.
constexpr bool IsExposed(PlayerState state) {
  return state == PlayerState::Shoot || state == PlayerState::Standby || state == PlayerState::StandbyIdle;
}

// Running to cover or turning into it, or changing guns: no reload, gun change or cover change is accepted.
constexpr bool IsBusy(PlayerState state) {
  return state == PlayerState::Run || state == PlayerState::ChangeGun || state == PlayerState::HideFade ||
         state == PlayerState::ChangePosMove;
}
