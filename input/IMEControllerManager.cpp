/*
 * Forwards text from the system's text input to listeners as it arrives, without waiting for a
 * frame update.
 */
#include "input/IMEControllerManager.h"

IMEControllerManager* IMEControllerManager::s_instance = nullptr;

std::unique_ptr<IMEControllerManager> IMEControllerManager::create()
{
    if (s_instance)
        return nullptr;
    auto manager = std::make_unique<IMEControllerManager>();
    manager->attachWithIME();
    return manager;
}

IMEControllerManager::IMEControllerManager()
{
    s_instance = this;
}

IMEControllerManager::~IMEControllerManager()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void IMEControllerManager::insertText(const char* text, size_t len)
{
    if (!text)
        return;
    // One event object is reused, so its text lasts only until the next insertion.
    _event.setText(text, len);
    dispatchEvent(&_event);
}
