#pragma once
// Turns a SceneLayout into the level scene asset:
//
//   <AreaId>            the area the game reads
//     CameraTuning      the camera tuning (inactive: only its values are read)
//     PlayerStart       PlayerStartPoint
//     PlayerCovers/     PlayerHidePoint each, with its sandbags on "Obs"
//     GroundPoints/     EnemyStartPoint and EnemyHidePoint of type 1, each cover with its barrier
//     RaisedPoints/     the same of type 2
//     BossPoints/       type 3: the boss's starts, and hover points with their flight paths
//     Obstacles/        ScenceObsHp on "Obs"
//   Ground              the ground on "Plane"
//   Scenery/            buildings and walls on "Default", field cover on "Obs"
//   Navigation          NavGraph: the walkways with every point joined to its nearest node
//   ProjectorShadow     the scene's shadow projector
//
// Every solid piece is a unit box scaled to its size, with a box collider and
// a renderer drawing it with the material of its surface.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenes/SceneLayout.h"

namespace scenes {

// A layout the builder cannot make a scene of (a group of points without a walkway, ...).
struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMaterialPath = "Assets.Project.Materials.Scene.{0}.mat";
inline constexpr const char* kShadowMaterial = "Assets.Project.Materials.ProjectorShadow.mat";

// Needs the game's layer names (RegisterGameLayers) to be set.
nlohmann::ordered_json BuildScene(const SceneLayout& layout);

}  // namespace scenes
