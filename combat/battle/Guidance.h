#pragma once
// The tutorial's step.

enum class Guidance { None = 0, One = 1, Two = 2, Three = 3, Four = 4, Finish = 9 };
