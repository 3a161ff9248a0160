/*
 * Declares the single shared dispatcher between the window's text input and the delegates.
 * Delegates register themselves on construction, and one of them at a time can be attached to
 * receive input.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class IMEDelegate;

/// Routes text input from the window to the attached text field (main thread).
class IMEDispatcher final {
public:
    static IMEDispatcher* sharedDispatcher();

    IMEDispatcher(const IMEDispatcher&) = delete;
    IMEDispatcher& operator=(const IMEDispatcher&) = delete;

    void dispatchInsertText(const char* text, size_t len);
    void dispatchDeleteBackward();
    void dispatchDeleteForward();
    const std::string& getContentText();
    bool isAnyDelegateAttachedWithIME() const { return _attached != nullptr; }
    IMEDelegate* getAttachedDelegate() const { return _attached; }

    // Called by IMEDelegate.
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);

private:
    IMEDispatcher() = default;

    // Pointers are not owned; each delegate removes itself when destroyed.
    std::vector<IMEDelegate*> _delegates;
    // Null while no delegate receives text.
    IMEDelegate* _attached = nullptr;
};

} // namespace engine
