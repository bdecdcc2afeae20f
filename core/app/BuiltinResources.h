#pragma once
// The resources that ship inside the program rather than in a bundle. Start-up
// registers them once, before the screen registry makes its layers.

// "UILayer": the canvas-layer template, a screen-filling canvas that sorts on its own.
void RegisterBuiltinResources();
