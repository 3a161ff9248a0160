/*
 * Stores two process-wide callbacks and forwards lookups to them. install replaces both together
 * and uninstall empties both, after which the lookups fall back to 0 and "".
 */
#include "text/KeyTextHooks.h"

#include <utility>

namespace
{
// Function-local statics: dialog files may be read during other files' static set-up.
KeyTextHooks::KeyCodeByName& keyCodeHook()
{
	static KeyTextHooks::KeyCodeByName hook;
	return hook;
}

KeyTextHooks::CaptionByAction& captionHook()
{
	static KeyTextHooks::CaptionByAction hook;
	return hook;
}
} // namespace

void KeyTextHooks::install(KeyCodeByName keyCode, CaptionByAction caption)
{
	keyCodeHook() = std::move(keyCode);
	captionHook() = std::move(caption);
}

void KeyTextHooks::uninstall()
{
	keyCodeHook() = nullptr;
	captionHook() = nullptr;
}

int KeyTextHooks::keyCode(const std::string& name)
{
	// Calling an empty std::function throws std::bad_function_call, so the hook is tested before
	// each use.
	return keyCodeHook() ? keyCodeHook()(name) : 0;
}

std::string KeyTextHooks::caption(int actionId)
{
	return captionHook() ? captionHook()(actionId) : std::string();
}
