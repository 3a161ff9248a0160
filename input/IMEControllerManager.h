#pragma once

#include <cstddef>
#include <memory>

#include "engine/events/IMEDelegate.h"
#include "input/ControllerManager.h"
#include "input/IMEEvent.h"

// Typed and composed text from the window's text input, dispatched as it arrives.
class IMEControllerManager final : public engine::IMEDelegate, public virtual ControllerManager
{
public:
    /// The process-wide manager, null before creation and after destruction.
    static IMEControllerManager* getInstance() { return s_instance; }
    /// Creates the process-wide manager and attaches it to the text input; null when one exists already.
    static std::unique_ptr<IMEControllerManager> create();

    IMEControllerManager();
    ~IMEControllerManager() override;

    bool canAttachWithIME() override { return true; }
    /// Dispatches the text (exactly len bytes) at once.
    void insertText(const char* text, size_t len) override;

private:
    static IMEControllerManager* s_instance;

    IMEEvent _event;
};
