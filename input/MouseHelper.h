#pragma once

#include <vector>

#include "input/MouseKeyEvent.h"

// A source of mouse events: collects them as they arrive and adds held buttons once per frame.
class MouseHelper
{
public:
    virtual ~MouseHelper() = default;

    /// Creates and registers the engine listener.
    virtual void start() = 0;
    /// Removes the engine listener.
    virtual void stop() = 0;
    /// Adds a held event for every button still down.
    virtual void update(float dt) = 0;
    /// Moves the queued events into out (its old content is dropped); the queue is left empty.
    virtual void takeEvents(std::vector<MouseKeyEvent>& out) = 0;
};
