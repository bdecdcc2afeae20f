#pragma once
// Registers the shared widgets (lists, pagers, masks, meshes, small
// animations) by their class names, so screen templates can name them.

void RegisterWidgetComponents();
