#pragma once

#include <string>

// One row of a sound list: a sound id and the event path it plays.
class SoundResourceInfo final
{
public:
    SoundResourceInfo(const std::string& id, const std::string& eventPath) : _id(id), _eventPath(eventPath) {}

    std::string getId() const { return _id; }
    std::string getEventPath() const { return _eventPath; }
    /// Set by the preloading code for music events (their path contains "music").
    bool isMusic() const { return _isMusic; }
    void setMusic(bool music) { _isMusic = music; }

private:
    std::string _id;
    std::string _eventPath;
    bool _isMusic = false;
};
