#pragma once
// The pieces most battlefields are laid out from: the player's line of
// cover, rows of enemy cover on the ground with the walkway behind each row,
// and flat roofs holding the raised positions. Each adds its points and its
// walkway to the layout; scenery and obstacles are added by hand.
//
// The enemy side runs from about 15 m to 30 m in front of the player, the
// roofs stand behind it, and the boss hovers beyond them.

#include <vector>

#include "tools/scenes/SceneLayout.h"

namespace scenes {

// A field of 70 m by 90 m, the player starting 6 m behind the line of cover.
SceneLayout NewField(int sceneId, const char* sceneName, const char* ground);

// A cover point of a row: across at `x`, `dz` in front of (-) or behind (+) the row's line.
// Behind a tall cover the enemy leans out toward the middle of the field.
struct RowPoint {
  double x = 0;
  Barrier barrier = Barrier::Short;
  Surface surface = Surface::Sandbags;
  double dz = 0;
};

inline constexpr double kRowWalkBehind = 2.5;  // metres from a row's line back to its walkway
inline constexpr double kRowWalkEnd = 13;      // the front walkway runs across [-13, 13]
inline constexpr double kBackWalkEnd = 16;     // the back one across [-16, 16]

// The player's covers in their order, with the walkway 1.5 m behind the nearest.
void AddPlayerLine(SceneLayout& l, std::vector<PlayerCover> covers);

// Two rows of ground cover at `front` and `back` (at least 4.5 m behind), each
// with its walkway, joined round both ends; the ground starts at the back
// corners (and any others the layout adds) join the back walkway.
void AddGroundRows(SceneLayout& l, double front, const std::vector<RowPoint>& frontRow, double back,
                   const std::vector<RowPoint>& backRow);

// A flat-roofed building from `xMin` to `xMax` whose front face is at `zFront`,
// `depth` deep and `height` high; its raised points stand a metre in from the
// front edge, its walkway runs 3.5 m in, and two hatches at the back corners
// are the raised starts.
void AddRoof(SceneLayout& l, const char* name, double xMin, double xMax, double zFront, double depth, double height,
             Surface surface, const std::vector<RowPoint>& points);

// Hover points of the boss, each flown into from 25 m further out and 4 m higher,
// and two starts far out at the sides.
void AddBossSky(SceneLayout& l, const std::vector<V3>& hovers);

}  // namespace scenes
