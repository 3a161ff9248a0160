#pragma once

class BaseWorldObject;

// A node of a level's sound command tree: a sound, or a sequence of further commands.
class BaseSoundPlaceCommand
{
public:
    enum State
    {
        STATE_EXECUTING = 0,
        STATE_FINISHED = 1,
    };
    enum Type
    {
        TYPE_SOUND_2D = 2,
        TYPE_SEQUENCE = 6,
    };

    explicit BaseSoundPlaceCommand(BaseWorldObject* owner) : _owner(owner) {}
    virtual ~BaseSoundPlaceCommand() = default;
    BaseSoundPlaceCommand(const BaseSoundPlaceCommand&) = delete;
    BaseSoundPlaceCommand& operator=(const BaseSoundPlaceCommand&) = delete;

    virtual void update(float dt) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setPaused(bool paused) { (void)paused; }
    virtual int getState() { return _state; }
    virtual int getType() = 0;

    bool isPaused() const { return _paused; }
    BaseWorldObject* getOwner() const { return _owner; }

    /// "Exucuting" or "Finished", as the debug views show them; empty for any other state.
    static const char* stateName(int state);

protected:
    int _state = STATE_FINISHED;
    BaseWorldObject* _owner;
    bool _paused = false;
};
