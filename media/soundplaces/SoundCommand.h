#pragma once

#include <string>
#include <utility>

// A named sound of a world object that its caller plays and stops; the level world updates it.
class SoundCommand
{
public:
    explicit SoundCommand(std::string name = std::string()) : _name(std::move(name)) {}
    virtual ~SoundCommand() = default;
    SoundCommand(const SoundCommand&) = delete;
    SoundCommand& operator=(const SoundCommand&) = delete;

    virtual void update(float dt) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() = 0;

    const std::string& getName() const { return _name; }

protected:
    std::string _name;
};
