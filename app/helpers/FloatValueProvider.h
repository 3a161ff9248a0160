#pragma once

#include "app/helpers/ValueProvider.h"

// A float source with a state: 0 while running, a subclass's own non-zero value once finished.
class FloatValueProvider : public ValueProvider<float>
{
public:
    int getState() const { return _state; }
    bool isRunning() const { return _state == 0; }

protected:
    int _state = 0;
};
