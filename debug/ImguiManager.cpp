/*
 * Draws the registered developer views once a frame. createInstance only builds the manager;
 * drawing starts once init has scheduled update. Views are borrowed pointers, so each must be
 * removed before it is freed.
 */
#include "debug/ImguiManager.h"

#include "debug/ImguiView.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace
{
ImguiManager* s_instance = nullptr;
}

ImguiManager* ImguiManager::getInstance()
{
    return s_instance;
}

ImguiManager* ImguiManager::createInstance()
{
    if (s_instance == nullptr)
        s_instance = new ImguiManager();
    return s_instance;
}

void ImguiManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ImguiManager::~ImguiManager()
{
    // The scheduled callback captures this, so it has to be taken off before the manager goes.
    if (_initialized)
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void ImguiManager::init()
{
    if (_initialized)
        return;
    _initialized = true;
    engine::Director::getInstance()->getScheduler()->schedulePerFrame([this](float dt) { update(dt); }, this,
                                                                      0x7fffffff, false);
}

void ImguiManager::addView(ImguiView* view)
{
    // Null and repeated views are ignored, so a view is drawn once a frame however often it is
    // added.
    if (view != nullptr && std::find(_views.begin(), _views.end(), view) == _views.end())
        _views.push_back(view);
}

void ImguiManager::removeView(ImguiView* view)
{
    _views.erase(std::remove(_views.begin(), _views.end(), view), _views.end());
}

void ImguiManager::update(float /*dt*/)
{
    // A view's draw must not add or remove views, as that would invalidate this loop.
    for (ImguiView* view : _views)
        view->draw();
}
