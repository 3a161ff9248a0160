#pragma once

// A value that moves over time: advanced by the frame or step time, read afterwards.
template <typename T>
class ValueProvider
{
public:
    virtual ~ValueProvider() = default;
    /// Advances the value by dt seconds.
    virtual void update(float dt) = 0;
    virtual T getValue() = 0;
};
