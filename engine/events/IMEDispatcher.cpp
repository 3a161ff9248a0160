/*
 * Keeps the registered delegates and at most one attached receiver, to which all typed text and
 * deletions go. Without a receiver, input is dropped.
 */
#include "engine/events/IMEDispatcher.h"

#include "engine/events/IMEDelegate.h"

#include <algorithm>

namespace engine {

IMEDispatcher* IMEDispatcher::sharedDispatcher()
{
    static IMEDispatcher instance;
    return &instance;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate)
{
    if (delegate && std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end()) {
        _delegates.push_back(delegate);
    }
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate)
{
    // Runs from the IMEDelegate destructor, when the derived part is already gone, so the pointer
    // is cleared without asking or notifying the delegate.
    if (_attached == delegate) {
        _attached = nullptr;
    }
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate)
{
    if (delegate == nullptr) {
        return false;
    }
    // Attaching the current receiver again succeeds without a second didAttachWithIME().
    if (_attached == delegate) {
        return true;
    }
    // The newcomer is asked first, so its refusal leaves the current receiver attached.
    if (!delegate->canAttachWithIME()) {
        return false;
    }
    if (_attached) {
        // The current receiver must agree to let go.
        if (!_attached->canDetachWithIME()) {
            return false;
        }
        IMEDelegate* old = _attached;
        // Cleared before the callback, so the old receiver already sees itself as detached inside
        // didDetachWithIME().
        _attached = nullptr;
        old->didDetachWithIME();
    }
    _attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate)
{
    // Only the current receiver can detach; for others this returns false and changes nothing.
    if (delegate == nullptr || _attached != delegate) {
        return false;
    }
    if (!delegate->canDetachWithIME()) {
        return false;
    }
    _attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t len)
{
    if (_attached && text && len > 0) {
        _attached->insertText(text, len);
    }
}

void IMEDispatcher::dispatchDeleteBackward()
{
    if (_attached) {
        _attached->deleteBackward();
    }
}

void IMEDispatcher::dispatchDeleteForward()
{
    if (_attached) {
        _attached->deleteForward();
    }
}

const std::string& IMEDispatcher::getContentText()
{
    static const std::string empty;
    return _attached ? _attached->getContentText() : empty;
}

} // namespace engine
