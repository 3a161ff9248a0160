#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace engine {

class ActionManager;
class EventCustom;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

/// Which matrix stack pushMatrix and friends work on.
enum class MATRIX_STACK_TYPE {
    MATRIX_STACK_MODELVIEW,
    MATRIX_STACK_PROJECTION,
};

/// Runs the frame loop: queued work, scheduler (updates and actions), scene changes, drawing.
class Director final {
public:
    /// Custom events of every frame (listen with EventDispatcher::addCustomEventListener).
    /// Before and after the scheduler's step; skipped while paused.
    static const char* EVENT_BEFORE_UPDATE;
    static const char* EVENT_AFTER_UPDATE;
    /// After the scene was visited, before its commands are drawn.
    static const char* EVENT_AFTER_VISIT;
    /// After the frame was drawn and before it is shown: the back buffer holds the frame
    /// (screenshots read it here).
    static const char* EVENT_AFTER_DRAW;

    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Scenes
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the next frame (the old one is cleaned up).
    void replaceScene(Scene* scene);
    /// Covers the running scene with scene at the next frame.
    void pushScene(Scene* scene);
    /// Uncovers the scene below; popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return _runningScene; }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }
    size_t getSceneCount() const { return _scenesStack.size(); }

    // Services
    Scheduler* getScheduler() const { return _scheduler; }
    void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    /// Always there; draws nothing without a view.
    Renderer* getRenderer() const { return _renderer; }
    /// The process-wide texture cache (TextureCache::getInstance).
    TextureCache* getTextureCache() const;

    // View
    /// The window; null when running headless.
    GLView* getOpenGLView() const { return _openGLView; }
    /// Attaches a view the caller keeps owning (tests, views on the stack). A view the director
    /// owns is freed when another one replaces it.
    void setOpenGLView(GLView* view);
    /// Attaches a view and takes ownership of it: end() closes and frees it after the last frame.
    void adoptOpenGLView(GLView* view);
    /// Whether the attached view is freed by the director.
    bool ownsOpenGLView() const { return _ownsOpenGLView; }
    /// The design size in points (1280x720 unless set).
    const Size& getWinSize() const { return _winSize; }
    Size getWinSizeInPixels() const { return _winSize; }
    void setWinSize(const Size& size);
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return 1.0f; }
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return _notificationNode; }

    // Loop
    /// One frame with the real clock.
    void mainLoop();
    /// One frame with a fixed dt (tests, fixed-step drivers).
    void mainLoop(float dt);
    void startAnimation();
    void stopAnimation();
    bool isAnimationRunning() const { return !_invalid; }
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    void setAnimationInterval(float interval) { _animationInterval = interval; }
    float getAnimationInterval() const { return _animationInterval; }
    float getDeltaTime() const { return _deltaTime; }
    unsigned int getTotalFrames() const { return _totalFrames; }
    /// Asks to stop at the next frame (the loop then purges, closes the view and detaches it;
    /// an adopted view is also freed).
    void end();
    /// Whether end() was called and the loop should stop.
    bool isEnding() const { return _purgeDirectorInNextLoop || _ended; }
    /// Drops scenes, schedules, actions, listeners and queued work right away (tests, shutdown).
    void purge();

    // Matrix stacks
    void pushMatrix(MATRIX_STACK_TYPE type);
    void popMatrix(MATRIX_STACK_TYPE type);
    void loadIdentityMatrix(MATRIX_STACK_TYPE type);
    void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    const Mat4& getMatrix(MATRIX_STACK_TYPE type) const;
    void resetMatrixStack();
    /// Orthographic projection over the win size.
    void setProjection2D();

    void drawScene();

private:
    Director();
    ~Director();

    void calculateDeltaTime();
    void setNextScene();
    void purgeDirector();
    std::vector<Mat4>& stackFor(MATRIX_STACK_TYPE type);

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    GLView* _openGLView = nullptr;
    EventCustom* _eventBeforeUpdate = nullptr;
    EventCustom* _eventAfterUpdate = nullptr;
    EventCustom* _eventAfterVisit = nullptr;
    EventCustom* _eventAfterDraw = nullptr;
    bool _ownsOpenGLView = false;
    Node* _notificationNode = nullptr;

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    std::vector<Scene*> _scenesStack; ///< Retained.
    bool _sendCleanupToScene = false;

    Size _winSize{1280.0f, 720.0f};
    float _animationInterval = 1.0f / 60.0f;
    float _deltaTime = 0.0f;
    bool _nextDeltaTimeZero = true;
    std::chrono::steady_clock::time_point _lastUpdate;
    unsigned int _totalFrames = 0;
    bool _paused = false;
    bool _invalid = false;
    bool _purgeDirectorInNextLoop = false;
    bool _ended = false;

    std::vector<Mat4> _modelViewStack;
    std::vector<Mat4> _projectionStack;
};

} // namespace engine
