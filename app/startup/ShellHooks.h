#pragma once

// Connects the lower layers to what the program shell and the menus above them provide: scene
// changes for levels and menus, the level's pause screen, key names and captions for dialog
// texts, the font files behind the game's font names, the content-miss report for the textures
// and skeleton parts the engine and the skeleton runtime cannot find. Called once at launch,
// before the first scene; the test programs call it too.
void installShellHooks();
