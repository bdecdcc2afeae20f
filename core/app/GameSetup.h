#pragma once
// What the program registers once per engine before the game starts: the
// layer names, every component type the templates name, the built-in
// resources and the built-in scenes "Loading", "Main" and "Transition".

void RegisterGame();
