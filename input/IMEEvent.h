#pragma once

#include <string>

#include "input/ControllerKeyEvent.h"

// Text that the system's text input delivered (typed or composed characters).
class IMEEvent final : public ControllerKeyEvent
{
public:
    IMEEvent() = default;

    int getControllerType() const override { return CONTROLLER_TYPE_IME; }

    std::string getText() const { return _text; }
    void setText(const char* text, size_t length) { _text.assign(text, length); }

private:
    std::string _text;
};
