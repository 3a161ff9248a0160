#pragma once

// Which sounds pause with the game: game sounds follow the pause scene, interface sounds
// (logo, menus, option previews) only stop or pause with the whole application.
enum class SoundGroup : int
{
    Game = 0,
    Interface = 1,
};
