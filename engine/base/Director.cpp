/*
 * Runs the frame loop and owns the state it works on: the scene stack, the services, the view and
 * the matrix stacks. Scene calls change the stack at once but merely queue the visible switch in
 * _nextScene, which drawScene carries out through setNextScene. A frame polls events, runs queued
 * functions, updates the scheduler, draws, and then clears the autorelease pool. Ending is
 * deferred too: end sets a flag, and the following mainLoop purges instead of running a frame.
 */
#include "engine/base/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/Renderer.h"

namespace engine {

const char* Director::EVENT_BEFORE_UPDATE = "director_before_update";
const char* Director::EVENT_AFTER_UPDATE = "director_after_update";
const char* Director::EVENT_AFTER_VISIT = "director_after_visit";
const char* Director::EVENT_AFTER_DRAW = "director_after_draw";

Director* Director::getInstance()
{
    // Never deleted: nodes released during static destruction still reach their scheduler.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
{
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    // Actions advance through the scheduler's update; mainLoop never steps the action manager
    // directly.
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    _eventDispatcher = new EventDispatcher();
    _renderer = new Renderer();
    // Made once: dispatching them every frame allocates nothing.
    _eventBeforeUpdate = new EventCustom(EVENT_BEFORE_UPDATE);
    _eventAfterUpdate = new EventCustom(EVENT_AFTER_UPDATE);
    _eventAfterVisit = new EventCustom(EVENT_AFTER_VISIT);
    _eventAfterDraw = new EventCustom(EVENT_AFTER_DRAW);
    _modelViewStack.reserve(64);
    _projectionStack.reserve(8);
    // Gives both stacks their first entry. The other matrix methods read back() without checking,
    // so this must come before any of them.
    resetMatrixStack();
    _lastUpdate = std::chrono::steady_clock::now();
}

Director::~Director() = default;

// ---------------------------------------------------------------- scenes

void Director::runWithScene(Scene* scene)
{
    if (scene == nullptr) {
        log("Director::runWithScene: null scene");
        return;
    }
    if (_runningScene != nullptr) {
        log("Director::runWithScene: a scene is already running");
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene)
{
    if (scene == nullptr) {
        log("Director::replaceScene: null scene");
        return;
    }
    if (_runningScene == nullptr && _nextScene == nullptr) {
        runWithScene(scene);
        return;
    }
    if (scene == _nextScene) {
        return;
    }
    if (_nextScene != nullptr) {
        // A scene queued this frame but never shown: drop it.
        if (_nextScene->isRunning()) {
            _nextScene->onExit();
        }
        _nextScene->cleanup();
        _nextScene = nullptr;
    }
    _sendCleanupToScene = true;
    // Retained before the stack's old reference is released, so passing the scene already on top
    // does not destroy it.
    scene->retain();
    if (_scenesStack.empty()) {
        // The last scene was popped this frame (the director is ending): nothing to replace.
        _scenesStack.push_back(scene);
    } else {
        _scenesStack.back()->release();
        // With stack [A] and A running, replacing with B gives [B] at once. A then lives on the
        // running reference until setNextScene lets it go.
        _scenesStack.back() = scene;
    }
    _nextScene = scene;
}

void Director::pushScene(Scene* scene)
{
    if (scene == nullptr) {
        log("Director::pushScene: null scene");
        return;
    }
    // The covered scene stays on the stack and will return, so setNextScene makes it exit without
    // cleaning it up.
    _sendCleanupToScene = false;
    scene->retain();
    _scenesStack.push_back(scene);
    _nextScene = scene;
}

void Director::popScene()
{
    if (_scenesStack.empty()) {
        return;
    }
    Scene* popped = _scenesStack.back();
    _scenesStack.pop_back();
    if (_scenesStack.empty()) {
        // Keep it alive until the running scene reference is dropped.
        popped->autorelease();
        end();
        return;
    }
    // The stack's reference goes with the frame (the running scene holds its own).
    popped->autorelease();
    // The popped scene does not come back, so its exit includes cleanup.
    _sendCleanupToScene = true;
    _nextScene = _scenesStack.back();
}

void Director::popToRootScene()
{
    while (_scenesStack.size() > 1) {
        Scene* scene = _scenesStack.back();
        _scenesStack.pop_back();
        // The running scene is left to setNextScene, which exits and cleans it up at the switch.
        // With [A, B, C] and C running, C is just popped here, B is cleaned up here, and A is
        // queued.
        if (scene != _runningScene) {
            if (scene->isRunning()) {
                scene->onExitTransitionDidStart();
                scene->onExit();
            }
            scene->cleanup();
        }
        scene->autorelease();
    }
    if (!_scenesStack.empty()) {
        _sendCleanupToScene = true;
        // If the root is already running, setNextScene sees the same scene and does nothing.
        _nextScene = _scenesStack.back();
    }
}

void Director::setNextScene()
{
    Scene* next = _nextScene;
    // Cleared before the callbacks below, so a scene that one of them queues is kept and shown at
    // the next frame.
    _nextScene = nullptr;
    if (next == _runningScene) {
        return;
    }
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        if (_sendCleanupToScene) {
            _runningScene->cleanup();
        }
        // Released with the frame's pool, after everything that may still refer to it this frame.
        _runningScene->autorelease();
    }
    _runningScene = next;
    if (_runningScene) {
        // A reference separate from the stack's, so the running scene survives being popped or
        // replaced until the switch.
        _runningScene->retain();
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
}

// ---------------------------------------------------------------- services and view

void Director::setScheduler(Scheduler* scheduler)
{
    if (scheduler == nullptr || scheduler == _scheduler) {
        return;
    }
    scheduler->retain();
    _scheduler->release();
    _scheduler = scheduler;
}

void Director::setOpenGLView(GLView* view)
{
    // Attaching the same view again must not delete it, even when the director owns it.
    if (view != _openGLView && _ownsOpenGLView) {
        delete _openGLView;
    }
    _ownsOpenGLView = false;
    _openGLView = view;
    if (view) {
        const Size& design = view->getDesignResolutionSize();
        if (design.width > 0.0f && design.height > 0.0f) {
            // A view without a positive design size leaves the current win size in place.
            _winSize = design;
        }
    }
    setProjection2D();
}

void Director::adoptOpenGLView(GLView* view)
{
    setOpenGLView(view);
    // Set afterwards because setOpenGLView always clears ownership. Null is never owned.
    _ownsOpenGLView = view != nullptr;
}

void Director::setWinSize(const Size& size)
{
    if (size.width <= 0.0f || size.height <= 0.0f) {
        log("Director::setWinSize: invalid size %.1fx%.1f", size.width, size.height);
        return;
    }
    _winSize = size;
    setProjection2D();
}

Size Director::getVisibleSize() const
{
    // With SHOW_ALL (the game's policy) this is the design size; only NO_BORDER crops it.
    return _openGLView ? _openGLView->getVisibleSize() : _winSize;
}

Vec2 Director::getVisibleOrigin() const
{
    return _openGLView ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setNotificationNode(Node* node)
{
    // The new node is retained before the old one is released, so setting the current node again
    // keeps it alive. It still exits and enters once more.
    if (node) {
        node->retain();
    }
    if (_notificationNode) {
        _notificationNode->onExit();
        _notificationNode->cleanup();
        _notificationNode->release();
    }
    _notificationNode = node;
    if (node) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
}

// ---------------------------------------------------------------- loop

void Director::calculateDeltaTime()
{
    auto now = std::chrono::steady_clock::now();
    // The first frame after a start, a resume or a purge steps by zero, so time spent loading or
    // waiting does not make animations jump.
    if (_nextDeltaTimeZero) {
        _deltaTime = 0.0f;
        _nextDeltaTimeZero = false;
    } else {
        _deltaTime = std::chrono::duration<float>(now - _lastUpdate).count();
        if (_deltaTime < 0.0f) {
            _deltaTime = 0.0f;
        }
    }
    _lastUpdate = now;
}

void Director::mainLoop()
{
    calculateDeltaTime();
    mainLoop(_deltaTime);
}

void Director::mainLoop(float dt)
{
    // Takes the place of a whole frame: once the end is requested, nothing more is updated or
    // drawn.
    if (_purgeDirectorInNextLoop) {
        _purgeDirectorInNextLoop = false;
        purgeDirector();
        return;
    }
    // The frame's input first, so that what arrived since the last frame is seen in this one.
    if (_openGLView) {
        _openGLView->pollEvents();
    } else {
        EventPump::pollWithoutWindow();
    }
    // While the animation is stopped, events are still polled and the pool is still cleared.
    if (!_invalid) {
        _deltaTime = dt;
        _scheduler->runFunctionsToBePerformedInCocosThread();
        // Pausing skips the scheduler and its two events. Queued functions, scene changes and
        // drawing go on.
        if (!_paused) {
            _eventDispatcher->dispatchEvent(_eventBeforeUpdate);
            _scheduler->update(_deltaTime);
            _eventDispatcher->dispatchEvent(_eventAfterUpdate);
        }
        drawScene();
    }
    // Comes after drawing, so a scene autoreleased by setNextScene outlives the frame in which it
    // was replaced.
    PoolManager::getInstance()->getCurrentPool()->clear();
    FileUtils::collectReplacedInstances();
}

void Director::drawScene()
{
    // Switched before the visit, so a scene queued during this frame's update is already the one
    // drawn.
    if (_nextScene) {
        setNextScene();
    }
    if (_openGLView) {
        _renderer->clear();
    }
    pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    if (_runningScene) {
        _runningScene->visit(_renderer, Mat4::IDENTITY, 0);
    }
    if (_notificationNode) {
        _notificationNode->visit(_renderer, Mat4::IDENTITY, 0);
    }
    _eventDispatcher->dispatchEvent(_eventAfterVisit);
    // Visiting comes first and rendering second; listeners of the after-visit event run between
    // the two.
    _renderer->render();
    _eventDispatcher->dispatchEvent(_eventAfterDraw);
    popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    ++_totalFrames;
    if (_openGLView) {
        // Swapped last, after the after-draw listeners have had their chance to read the back
        // buffer.
        _openGLView->swapBuffers();
    }
}

void Director::startAnimation()
{
    _invalid = false;
    _nextDeltaTimeZero = true;
    _lastUpdate = std::chrono::steady_clock::now();
}

void Director::stopAnimation()
{
    _invalid = true;
}

void Director::pause()
{
    _paused = true;
}

void Director::resume()
{
    if (_paused) {
        _paused = false;
        _nextDeltaTimeZero = true;
    }
}

void Director::end()
{
    // isEnding is true from here on, though the scenes and the view stay until the next mainLoop.
    _purgeDirectorInNextLoop = true;
}

void Director::purgeDirector()
{
    purge();
    // Must follow purge, which resets this flag to false. Otherwise isEnding would turn false
    // again after shutdown.
    _ended = true;
    if (_openGLView) {
        _openGLView->end();
        if (_ownsOpenGLView) {
            delete _openGLView;
        }
        _openGLView = nullptr;
        _ownsOpenGLView = false;
    }
}

void Director::purge()
{
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    if (_nextScene && _nextScene != _runningScene && _nextScene->isRunning()) {
        _nextScene->onExit();
    }
    _nextScene = nullptr;
    for (Scene* scene : _scenesStack) {
        // The running scene was already cleaned up above. It usually holds two references, one
        // from the stack released in this loop and one from running released below.
        if (scene != _runningScene) {
            scene->cleanup();
        }
        scene->release();
    }
    _scenesStack.clear();
    if (_runningScene) {
        _runningScene->release();
        _runningScene = nullptr;
    }
    setNotificationNode(nullptr);

    _scheduler->unscheduleAll();
    _scheduler->removeAllFunctionsToBePerformedInCocosThread();
    _scheduler->setTimeScale(1.0f);
    // Follows the scenes' cleanup and drops the references that remaining actions hold on their
    // targets.
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    // Objects autoreleased by the steps above are freed now instead of waiting for a frame that
    // may not come.
    PoolManager::getInstance()->getCurrentPool()->clear();
    FileUtils::collectReplacedInstances();

    _paused = false;
    _invalid = false;
    _purgeDirectorInNextLoop = false;
    // Back to the starting state, so after purge alone a new scene can be run on the same
    // director.
    _ended = false;
    _totalFrames = 0;
    _deltaTime = 0.0f;
    _nextDeltaTimeZero = true;
    _sendCleanupToScene = false;
    resetMatrixStack();
}

// ---------------------------------------------------------------- matrix stacks

std::vector<Mat4>& Director::stackFor(MATRIX_STACK_TYPE type)
{
    return type == MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION ? _projectionStack : _modelViewStack;
}

void Director::pushMatrix(MATRIX_STACK_TYPE type)
{
    std::vector<Mat4>& stack = stackFor(type);
    // Copies the top, so changes made until the matching popMatrix leave the outer matrix
    // untouched.
    stack.push_back(stack.back());
}

void Director::popMatrix(MATRIX_STACK_TYPE type)
{
    std::vector<Mat4>& stack = stackFor(type);
    // The last entry is never popped, which keeps back() valid for the other methods. A surplus
    // pop is logged and ignored.
    if (stack.size() > 1) {
        stack.pop_back();
    } else {
        log("Director::popMatrix: stack underflow");
    }
}

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type)
{
    stackFor(type).back().setIdentity();
}

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat)
{
    stackFor(type).back() = mat;
}

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat)
{
    Mat4& top = stackFor(type).back();
    // The new matrix goes on the right; matrix products depend on order, so swapping the operands
    // would change the result.
    top = top * mat;
}

const Mat4& Director::getMatrix(MATRIX_STACK_TYPE type) const
{
    return type == MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION ? _projectionStack.back() : _modelViewStack.back();
}

void Director::resetMatrixStack()
{
    _modelViewStack.clear();
    _modelViewStack.emplace_back();
    _projectionStack.clear();
    _projectionStack.emplace_back();
    // Replaces the projection's fresh entry with the projection for the current win size.
    setProjection2D();
}

void Director::setProjection2D()
{
    Mat4 projection;
    // Maps one unit to one point, with the origin at the bottom left. At 1280x720, the point (640,
    // 360) lands in the centre of the view.
    Mat4::createOrthographicOffCenter(0.0f, _winSize.width, 0.0f, _winSize.height, -1024.0f, 1024.0f, &projection);
    // Overwrites just the top entry; matrices pushed below it keep their old projection.
    _projectionStack.back() = projection;
}

} // namespace engine
