#pragma once
// The plain mask under another name, as screen templates name it. Sprite
// renderers below it are not clipped; only the UI's graphics are.

#include "engine/ui/Mask.h"

class MyMask : public engine::Mask {};
