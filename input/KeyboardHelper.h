#pragma once

#include <vector>

#include "input/ControllerKeyEvent.h"

// A source of keyboard events: collects them as they arrive and adds held keys once per frame.
class KeyboardHelper
{
public:
    virtual ~KeyboardHelper() = default;

    /// Creates and registers the engine listener.
    virtual void start() = 0;
    /// Removes the engine listener.
    virtual void stop() = 0;
    /// Adds a held event for every key still down.
    virtual void update(float dt) = 0;
    /// Moves the queued events into out (its old content is dropped); the queue is left empty.
    virtual void takeEvents(std::vector<ControllerKeyEvent>& out) = 0;
};
