#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// A text field that can take typed text from the window's text input.
class IMEDelegate {
public:
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    /// Starts receiving text; false when refused.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    /// Whether the delegate accepts becoming the receiver.
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    /// UTF-8 text, len bytes.
    virtual void insertText(const char* text, size_t len) { (void)text; (void)len; }
    virtual void deleteBackward() {}
    virtual void deleteForward() {}
    virtual const std::string& getContentText();

protected:
    IMEDelegate();
};

} // namespace engine
