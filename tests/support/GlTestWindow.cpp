/*
 * Hands back the director's current GL view while its context is ready, and otherwise opens a new
 * one. On reuse the title and size passed in are ignored; null means the window could not be
 * created.
 */
#include "support/GlTestWindow.h"

#include "engine/base/Director.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/TextureCache.h"

engine::GLViewImpl* openTestWindow(const char* title, int width, int height)
{
	engine::Director* director = engine::Director::getInstance();
	auto* view = dynamic_cast<engine::GLViewImpl*>(director->getOpenGLView());
	if (view != nullptr && (!view->isOpenGLReady() || !engine::GL::isContextReady()))
	{
		// Ownership is read before the view is detached; only a view the director did not own is
		// deleted here.
		const bool owned = director->ownsOpenGLView();
		director->setOpenGLView(nullptr);
		if (!owned)
			delete view;
		view = nullptr;
		// Cached textures were made in the lost context, so they must not carry over to the new
		// one.
		engine::TextureCache::getInstance()->removeAllTextures();
	}
	if (view == nullptr)
	{
		view = engine::GLViewImpl::createWithRect(title, engine::Rect(-1.0f, -1.0f, static_cast<float>(width),
		                                                              static_cast<float>(height)));
		if (view == nullptr)
			return nullptr;
		// The director owns it, so a test that puts a window of its own in its place frees this one.
		director->adoptOpenGLView(view);
		view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
		                              engine::ResolutionPolicy::SHOW_ALL);
	}
	return view;
}
