#pragma once

namespace engine
{
class GLViewImpl;
}

/// The window a GL test draws into, made current on the director: the one already open when its
/// context is still good, else a new one of this size (a stale one is dropped with its textures,
/// which kept no pixels). Null without a display (run under xvfb-run).
engine::GLViewImpl* openTestWindow(const char* title, int width, int height);
