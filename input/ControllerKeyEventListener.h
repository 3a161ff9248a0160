#pragma once

class ControllerKeyEvent;

// Something that wants input events from the device managers, offered by priority.
class ControllerKeyEventListener
{
public:
    ControllerKeyEventListener() = default;
    ControllerKeyEventListener(const ControllerKeyEventListener&) = delete;
    ControllerKeyEventListener& operator=(const ControllerKeyEventListener&) = delete;
    virtual ~ControllerKeyEventListener() = default;

    /// True consumes the event: no later listener or callback sees it.
    virtual bool onKeyEvent(ControllerKeyEvent* event) = 0;
    virtual bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual int getPriority() const { return _priority; }
    virtual void setPriority(int priority) { _priority = priority; }

protected:
    bool _enabled = true;
    int _priority = 0;
};
