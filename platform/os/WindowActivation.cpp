/*
 * Finds an X11 window by its exact title and can ask for it to be brought to the front. Both
 * public functions go through withWindow, which loads libX11, opens its own display connection,
 * searches down from the root window, runs an optional action on the match and closes the
 * connection. A missing library or display gives false, the same answer as no match. Nothing is
 * kept between calls, so each one pays for the full search.
 */
#include "platform/os/WindowActivation.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <dlfcn.h>
#include <functional>

namespace os {

namespace {

// The few Xlib entry points we use, looked up in the system's libX11 at run time.
struct XlibCalls
{
    void* handle = nullptr;
    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    Atom (*internAtom)(Display*, const char*, Bool) = nullptr;
    Status (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
    int (*getWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                             unsigned long*, unsigned char**) = nullptr;
    Status (*fetchName)(Display*, Window, char**) = nullptr;
    Status (*sendEvent)(Display*, Window, Bool, long, XEvent*) = nullptr;
    int (*raiseWindow)(Display*, Window) = nullptr;
    int (*mapRaised)(Display*, Window) = nullptr;
    int (*flush)(Display*) = nullptr;
    int (*free)(void*) = nullptr;

    // Tries every symbol even after one is missing and then returns false; the destructor closes
    // the handle in that case too.
    bool load()
    {
        handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return false;
        bool ok = true;
        auto bind = [&](auto& fn, const char* name) {
            // decltype(fn) is a reference here, so the reference is stripped to get the function
            // pointer type for the cast.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(handle, name));
            ok = ok && fn != nullptr;
        };
        bind(openDisplay, "XOpenDisplay");
        bind(closeDisplay, "XCloseDisplay");
        bind(internAtom, "XInternAtom");
        bind(queryTree, "XQueryTree");
        bind(getWindowProperty, "XGetWindowProperty");
        bind(fetchName, "XFetchName");
        bind(sendEvent, "XSendEvent");
        bind(raiseWindow, "XRaiseWindow");
        bind(mapRaised, "XMapRaised");
        bind(flush, "XFlush");
        bind(free, "XFree");
        return ok;
    }

    // The function pointers are dead once the library is closed, so a display must be closed
    // before this object goes out of scope.
    ~XlibCalls()
    {
        if (handle != nullptr)
            ::dlclose(handle);
    }
};

// Prefers the UTF-8 _NET_WM_NAME property and falls back to the older name from XFetchName; empty
// when the window has neither.
std::string windowTitle(XlibCalls& x, Display* display, Window window)
{
    Atom netWmName = x.internAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = x.internAtom(display, "UTF8_STRING", False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length is in 32-bit units, so 1024 reads at most 4096 bytes of the title.
    if (x.getWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &actualType, &format, &count,
                            &remaining, &data) == Success &&
        data != nullptr)
    {
        // The call also succeeds when the property is absent or has another type, so the type and
        // format must be checked before the bytes are used.
        if (actualType == utf8 && format == 8)
            title.assign(reinterpret_cast<const char*>(data), count);
        x.free(data);
        if (!title.empty())
            return title;
    }
    char* name = nullptr;
    if (x.fetchName(display, window, &name) != 0 && name != nullptr)
    {
        title = name;
        x.free(name);
    }
    return title;
}

// Depth-first over the window tree; window managers wrap clients in frames, so look below the top.
Window findWindow(XlibCalls& x, Display* display, Window parent, const std::string& title, int depth)
{
    // The root comes in at depth 0 and its children are one level down, so windows up to five
    // levels below the root are examined.
    if (depth > 4)
        return None;
    Window root = None;
    Window parentOut = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (x.queryTree(display, parent, &root, &parentOut, &children, &count) == 0)
        return None;
    Window found = None;
    // All direct children are checked before any is descended into, so a match at this level wins
    // over a deeper one.
    for (unsigned int i = 0; i < count && found == None; ++i)
    {
        if (windowTitle(x, display, children[i]) == title)
            found = children[i];
    }
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = findWindow(x, display, children[i], title, depth + 1);
    // Xlib allocated the list, so it goes back through XFree; a window without children leaves it
    // null.
    if (children != nullptr)
        x.free(children);
    return found;
}

bool withWindow(const std::string& title, const std::function<void(XlibCalls&, Display*, Window)>& action)
{
    XlibCalls x;
    if (!x.load())
        return false;
    Display* display = x.openDisplay(nullptr);
    if (display == nullptr)
        return false;
    Window window = findWindow(x, display, DefaultRootWindow(display), title, 0);
    // An empty action makes this a pure search, which is how findWindowByTitle uses it.
    if (window != None && action)
        action(x, display, window);
    x.closeDisplay(display);
    return window != None;
}

} // namespace

bool findWindowByTitle(const std::string& title)
{
    return withWindow(title, nullptr);
}

// True means that the window was found and the requests were issued, not that it really came to
// the front.
bool activateWindowByTitle(const std::string& title)
{
    return withWindow(title, [](XlibCalls& x, Display* display, Window window) {
        Window root = DefaultRootWindow(display);
        XEvent event;
        std::memset(&event, 0, sizeof(event));
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = x.internAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // source: a pager-like request, which window managers honour
        event.xclient.data.l[1] = CurrentTime;
        // Window managers listen on the root window with these masks, so the message goes there
        // and names its target in xclient.window.
        x.sendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        // These requests do not depend on the message being understood, and mapRaised also maps a
        // window that was unmapped.
        x.mapRaised(display, window);
        x.raiseWindow(display, window);
        x.flush(display);
    });
}

} // namespace os
