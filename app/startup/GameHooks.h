#pragma once

// Fills every seam the game fills at start-up, at once: the world's services and contact rules,
// the shell's scene routes, pause screen and key texts, and the level world's debug layer and the
// video scene's routes. For programs that run the game's code without its start-up (benchmarks,
// fuzz targets); the game itself installs them at its own moments.
void installGameHooks();
