#pragma once

class MusicFadersManager;

/// A zone of a level that fades the music when the player walks in; it changes the music factor
/// of the level's faders manager while its fade runs.
class MusicFader
{
public:
    /// Whether its fade is running (saved as "IsWork").
    virtual bool isWork() const = 0;
    /// Starts its fade when it is not running.
    virtual void startFade() = 0;
    /// Ends a running fade, leaving the music factor where the fade had got to.
    virtual void finishFade() = 0;
    virtual void setMusicFadersManager(MusicFadersManager* manager) = 0;

protected:
    ~MusicFader() = default;
};
