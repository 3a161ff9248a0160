/*
 * Brings the game up and takes it down again. applicationDidFinishLaunching goes from the store
 * and the settings to the first sounds, the window, the services and the logo scene, whose
 * callback runs loadResources for the rest of the content. Focus events of the window and the
 * engine's background calls meet in onBackground and onForeground. The destructor writes the play
 * report, detaches what points back at this object, then frees the singletons, with their names
 * noted in a trace. applyCommandLineSwitches stands apart and only writes into GameSettings.
 */
#include "app/AppDelegate.h"

#include "media/sound/SoundResourceList.h"
#include "app/scenes/LogoScene.h"
#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/startup/StartupResources.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamManager.h"
#include "content/WorldObjectFactories.h"
#include "debug/automation/AutomationHooks.h"
#include "debug/draw/DebugLayer.h"
#include "debug/views/GameDebugViewManager.h"
#include "debug/imgui/ImguiManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/GLViewImpl.h"
#include "input/ControllersManager.h"
#include "input/GameControllerListener.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelsInfo.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoScene.h"
#include "media/vibration/VibrationList.h"
#include "objects/triggers/FallBodyList.h"
#include "platform/os/AltTabMinimizer.h"
#include "platform/os/TerminationSignals.h"
#include "ui/debug/DebugMenuList.h"
#include "content/statistics/GameStatistics.h"
#include "text/CommonTextContent.h"
#include "text/DeathTextContent.h"
#include "text/PauseTextContent.h"
#include "level/world/shaders/ShaderContent.h"
#include "world/entities/EntityManager.h"
#include "world/movement/SurfaceInfoContent.h"

#include <cstdlib>

const std::string kWindowTitle = "Quillmoor";
const std::string kSingleInstanceName = "QuillmoorApp";

namespace
{
const char* const kWindowIcon = "textures/icon/quillmoor_icon.png";
// Kept outside the class, so the trace can still be read after the delegate is gone.
std::vector<std::string> s_releaseTrace;

// "W:H" with two positive integers; anything else is not a size.
bool parseCustomResolution(const std::string& text, float* width, float* height)
{
    // Cuts the text at each colon and keeps empty pieces: "1280:720" gives two tokens, "1280"
    // gives one, and "1280:" gives a second, empty one that the digit check refuses. Width and
    // height are written only on success, so the caller's values survive a refusal.
    std::vector<std::string> tokens;
    size_t start = 0;
    while (true)
    {
        const size_t colon = text.find(':', start);
        tokens.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (tokens.size() != 2)
        return false;
    for (const std::string& token : tokens)
    {
        // At most six digits keep the number at 999999 or below, which fits an int; atoi has no
        // defined result for a number out of range. Signs, spaces and decimal points fail the
        // digit test.
        if (token.empty() || token.size() > 6 || token.find_first_not_of("0123456789") != std::string::npos)
            return false;
    }
    const int w = std::atoi(tokens[0].c_str());
    const int h = std::atoi(tokens[1].c_str());
    // The digit check lets "0" through, so a text such as "0:720" is refused here.
    if (w <= 0 || h <= 0)
        return false;
    *width = static_cast<float>(w);
    *height = static_cast<float>(h);
    return true;
}
} // namespace

void applyCommandLineSwitches(const std::vector<std::string>& arguments)
{
    GameSettings* settings = GameSettings::getInstance();
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        if (argument == "-lr")
            settings->setResourceMode(ResourceModeLoose);
        else if (argument == "-rp")
            settings->setResourceMode(ResourceModeArchives);
        else if (argument == "-rpzip")
            settings->setResourceMode(ResourceModeLogoOnly);
        else if (argument == "-dl")
            settings->setDebugMode(true);
        else if (argument == "-fps")
            settings->setShowFps(true);
        else if (argument == "-fullhd")
            settings->setResolutionMode(ResolutionFullHd);
        else if (argument == "-hd")
            settings->setResolutionMode(ResolutionHd);
        else if (argument == "-noaudio")
            settings->setSilentAudio(true);
        else if (argument == "-customResolution")
        {
            float width = 0.0f;
            float height = 0.0f;
            // The value is not skipped: it is compared with the switches next, and matches none.
            if (i + 1 < arguments.size() && parseCustomResolution(arguments[i + 1], &width, &height))
            {
                // The size and the mode are separate settings: "-customResolution 800:600 -hd"
                // stores 800 by 600 but ends in the HD mode, which the later switch sets.
                settings->setCustomSize(width, height);
                settings->setResolutionMode(ResolutionCustom);
            }
        }
    }
}

AppDelegate::AppDelegate() = default;

// The order matters: the report and the log line need the services alive, callbacks that hold this
// pointer have to go before the object does, and the services follow last.
AppDelegate::~AppDelegate()
{
    if (os::TerminationSignals::requested())
        Logger::getInstance()->log("App - closing on a termination signal");
    writePlayReport();
    AutomationHooks::uninstall();
    // The launch scheduled its per-frame check with this object as the target, so the same pointer
    // takes it off.
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler())
        scheduler->unscheduleUpdate(this);
    _altTabMinimizer.reset();
    if (engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher())
    {
        // The lambdas of both listeners capture this, so they leave the dispatcher before the
        // object goes. The pointers stay valid after the removal through the reference taken in
        // registerFocusListeners, which the release calls below give back.
        if (_focusedListener != nullptr)
            dispatcher->removeEventListener(_focusedListener);
        if (_unfocusedListener != nullptr)
            dispatcher->removeEventListener(_unfocusedListener);
    }
    if (_focusedListener != nullptr)
        _focusedListener->release();
    if (_unfocusedListener != nullptr)
        _unfocusedListener->release();
    // The listener goes in its place in the order below.
    if (_gameControllerListener != nullptr)
    {
        if (ControllersManager* controllers = ControllersManager::getInstance())
            controllers->removeListener(_gameControllerListener);
    }
    // A local copy keeps the listener alive until the store manager has gone. It has left
    // ControllersManager by then, so the delete below leaves no pointer to it there.
    GameControllerListener* listener = _gameControllerListener;
    _gameControllerListener = nullptr;

    // Cleared here and not in releaseServices, which only appends; the names added in the next
    // steps therefore stay at the front of the trace.
    s_releaseTrace.clear();
    if (SteamManager::peekInstance() != nullptr)
    {
        SteamManager::destroyInstance();
        s_releaseTrace.push_back("SteamManager");
    }
    if (listener != nullptr)
    {
        delete listener;
        s_releaseTrace.push_back("GameControllerListener");
    }
    releaseServices();
}

bool AppDelegate::writePlayReport()
{
    const char* path = std::getenv("QUILLMOOR_PLAY_REPORT");
    // An unset variable and an empty one both mean that no report is wanted, which counts as
    // success.
    if (path == nullptr || *path == '\0')
        return true;
    if (PlayReport::get().write(path))
        return true;
    Logger::getInstance()->log(std::string("App - the play report cannot be written to ") + path);
    return false;
}

// Services tested for presence enter the trace only when they existed; those destroyed without a
// test enter it on each call. A new service belongs before the log, and after the services that
// still use it while they shut down.
void AppDelegate::releaseServices()
{
    // The destructor has already freed the store manager when it gets here, so this step is for a
    // direct call.
    if (SteamManager::peekInstance() != nullptr)
    {
        SteamManager::destroyInstance();
        s_releaseTrace.push_back("SteamManager");
    }
    if (ControllersManager* controllers = ControllersManager::getInstance())
    {
        // The manager is taken out as its own listener while the object is still whole, and only
        // then deleted.
        controllers->removeListener(controllers);
        delete controllers;
        s_releaseTrace.push_back("ControllersManager");
    }
    if (SoundManager::getInstance() != nullptr)
    {
        SoundManager::destroyInstance();
        s_releaseTrace.push_back("SoundManager");
    }
    if (hasSoundResourceList())
    {
        destroySoundResourceList();
        s_releaseTrace.push_back("soundResourceList");
    }
    GameSettings::destroyInstance();
    s_releaseTrace.push_back("GameSettings");
    if (hasVibrationList())
    {
        destroyVibrationList();
        s_releaseTrace.push_back("vibrationList");
    }
    LevelsInfo::destroyInstance();
    s_releaseTrace.push_back("LevelsInfo");
    GameStatistics::destroyInstance();
    s_releaseTrace.push_back("GameStatistics");
    if (EntityManager::peekInstance() != nullptr)
    {
        EntityManager::destroyInstance();
        s_releaseTrace.push_back("EntityManager");
    }
    CommonTextContent::destroyInstance();
    s_releaseTrace.push_back("CommonTextContent");
    DeathTextContent::destroyInstance();
    s_releaseTrace.push_back("DeathTextContent");
    PauseTextContent::destroyInstance();
    s_releaseTrace.push_back("PauseTextContent");
    SurfaceInfoContent::destroyInstance();
    s_releaseTrace.push_back("SurfaceInfoContent");
    if (GameDebugViewManager::getInstance() != nullptr)
    {
        GameDebugViewManager::destroyInstance();
        s_releaseTrace.push_back("GameDebugViewManager");
    }
    if (ImguiManager::getInstance() != nullptr)
    {
        ImguiManager::destroyInstance();
        s_releaseTrace.push_back("ImguiManager");
    }
    if (hasFallBodyList())
    {
        destroyFallBodyList();
        s_releaseTrace.push_back("fallBodyList");
    }
    destroyWorldObjectFactories();
    s_releaseTrace.push_back("worldObjectFactories");
    DebugMenuList::destroyInstance();
    s_releaseTrace.push_back("DebugMenuList");
    Logger::shutDown();
    s_releaseTrace.push_back("Logger");
}

const std::vector<std::string>& AppDelegate::getReleaseTrace()
{
    return s_releaseTrace;
}

// Has to run before createWindow, because the attributes count when a context is made and do not
// change an existing one. Colour takes 4 times 8 = 32 bits, depth and stencil together 24 + 8 =
// 32.
void AppDelegate::initGLContextAttrs()
{
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

// Returns false, before a scene runs, when the window cannot be opened or the logo scene cannot be
// made. The settings decide both the archives and the window size, so they are initialised ahead
// of either.
bool AppDelegate::applicationDidFinishLaunching()
{
    setStartupMainThread();
    // Alt+Tab minimises the window while it has the focus (there is no system-wide hook here).
    _altTabMinimizer = std::make_unique<os::AltTabMinimizer>();
    _altTabMinimizer->install();

    SteamManager::getInstance()->init();
    GameSettings* settings = GameSettings::getInstance();
    settings->init();
    // Every mode but the loose one mounts the logo archives here. The main archives follow in
    // loadResources, and only for ResourceModeArchives.
    if (settings->getResourceMode() != ResourceModeLoose)
        mountLogoArchives();
    SoundManager::init(GameSoundEngine::getInstance());
    // Only the logo's sounds are listed and loaded at this point; loadResources loads again after
    // loadSoundList has run.
    loadLogoSoundList();
    loadSoundResources();

    if (!createWindow())
        return false;
    initServices();

    // The background loading fills these from a worker: they exist before it starts.
    CommonTextContent::getInstance();
    PauseTextContent::getInstance();
    DeathTextContent::getInstance();
    SurfaceInfoContent::getInstance();
    ShaderContent::getInstance();

    // The callback captures this, so the delegate has to outlive the loading. It returns true also
    // when loadResources stopped early.
    LogoScene* logo = LogoScene::create([this]() {
        loadResources();
        return true;
    });
    registerFocusListeners();
    // SIGTERM and SIGINT end the game as closing its window does, also when they came before the window.
    engine::Director::getInstance()->getScheduler()->schedulePerFrame(
        [](float) {
            // The flag is polled once a frame. The isEnding test keeps end from being called again
            // on the frames that may still run until the director has stopped.
            if (os::TerminationSignals::requested() && !engine::Director::getInstance()->isEnding())
                engine::Director::getInstance()->end();
        },
        this, 0, false);
    AutomationHooks::installFromEnvironment();
    // Tested only after the listeners and hooks are in place; on this path the destructor takes
    // them off again.
    if (logo == nullptr)
        return false;
    engine::Director::getInstance()->runWithScene(logo);
    return true;
}

// A view that the director already has is kept and only gets the design size, the cursor setting
// and the icon. A window is opened only when there is none.
bool AppDelegate::createWindow()
{
    GameSettings* settings = GameSettings::getInstance();
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    const engine::Size size = settings->getResolutionSize();
    if (view == nullptr)
    {
        engine::GLViewImpl* window = nullptr;
        // Full screen takes no size from the settings here, but the design resolution below still
        // does: with a setting of 1280 by 720, scenes keep a design area of 1280 by 720 on a
        // larger screen.
        if (settings->isFullScreen())
            window = engine::GLViewImpl::createWithFullScreen(kWindowTitle);
        else
            window = engine::GLViewImpl::createWithRect(kWindowTitle, engine::Rect(-1.0f, -1.0f, size.width, size.height),
                                                        1.0f, false);
        if (window == nullptr)
        {
            Logger::getInstance()->log("App - the window cannot be opened");
            return false;
        }
        view = window;
        director->adoptOpenGLView(view);
    }
    view->setDesignResolutionSize(size.width, size.height, engine::ResolutionPolicy::SHOW_ALL);
    view->setCursorVisible(false);
    const std::string icon = engine::FileUtils::getInstance()->fullPathForFilename(kWindowIcon);
    // The icon is optional: with an empty path the launch goes on without setting one.
    if (!icon.empty())
        view->setIcon(icon);
    Logger::getInstance()->log("App - window created");
    return true;
}

void AppDelegate::installLayerHooks()
{
    DebugLayer::installInLevelWorlds();
    // VideoScene goes through these hooks, so they have to be set before the first video ends. The
    // route lambda captures nothing and so does not depend on a living delegate; a mode without a
    // case of its own changes no scene.
    VideoScene::fadeTransition = runFadeTransition;
    VideoScene::finishRoute = [](VideoFinishMode mode) {
        switch (mode)
        {
        case VideoFinishMode::MainMenu:
            goToMainMenu();
            break;
        case VideoFinishMode::NextLevel:
            loadNextLevel();
            break;
        case VideoFinishMode::Ending:
            goToAuthorsLevel();
            break;
        default:
            break;
        }
    };
}

void AppDelegate::initServices()
{
    installWorldHooks();
    // A run that writes its play report records what each object and creature did as well.
    if (const char* report = std::getenv("QUILLMOOR_PLAY_REPORT"))
        PlayReport::get().setRecording(*report != '\0');
    ControllersManager::init();
    // Owned by this object: the manager gets the bare pointer and the destructor deletes it. The
    // priority 0x7fffffff is the largest 32-bit signed integer, so no other 32-bit priority can
    // exceed it.
    _gameControllerListener = new GameControllerListener();
    _gameControllerListener->setEnabled(true);
    _gameControllerListener->setPriority(0x7fffffff);
    if (ControllersManager* controllers = ControllersManager::getInstance())
        controllers->addListener(_gameControllerListener);
    ImguiManager::createInstance()->init();
    addGameDebugViewManager();
    // Level scenes have their own debug view kind; menus and loading scenes have none.
    GameDebugViewManager::setSceneKindResolver(&BaseGameScene::debugViewKindOf);
    installLayerHooks();
    // Without a storage the saved statistics are not loaded and the launch goes on.
    if (StateFileStorage* storage = GameStatistics::getInstance()->getStorage())
        storage->load();
}

// Has to run once per delegate: a second run would overwrite the two pointers that the destructor
// removes and releases. Without a dispatcher both stay null, which the destructor allows for.
void AppDelegate::registerFocusListeners()
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (dispatcher == nullptr)
        return;
    _focusedListener =
        dispatcher->addCustomEventListener(engine::GLViewImpl::EVENT_WINDOW_FOCUSED, [this](engine::EventCustom*) {
            onForeground();
        });
    _unfocusedListener =
        dispatcher->addCustomEventListener(engine::GLViewImpl::EVENT_WINDOW_UNFOCUSED, [this](engine::EventCustom*) {
            onBackground();
        });
    // Pairs with the release in the destructor. Without this reference the listener could be freed
    // with the dispatcher's hold on it, and the member would be left pointing at nothing.
    if (_focusedListener != nullptr)
        _focusedListener->retain();
    if (_unfocusedListener != nullptr)
        _unfocusedListener->retain();
}

// The engine's call and the window's focus event lead to the same method, and onBackground keeps
// no count of its calls, so what it does has to bear being repeated.
void AppDelegate::applicationDidEnterBackground()
{
    onBackground();
}

void AppDelegate::applicationWillEnterForeground()
{
    onForeground();
}

void AppDelegate::onBackground()
{
    engine::Director::getInstance()->stopAnimation();
    if (SoundManager* sounds = SoundManager::getInstance())
        sounds->pauseAll();
    pauseAllVibrations();
    // Peeks at the store manager and skips it when there is none.
    if (SteamManager* steam = SteamManager::peekInstance())
        steam->setInBackground(true);
}

// Undoes onBackground step by step, so a subsystem that is newly paused there needs its
// counterpart here.
void AppDelegate::onForeground()
{
    engine::Director::getInstance()->startAnimation();
    if (SoundManager* sounds = SoundManager::getInstance())
        sounds->resumeAll();
    resumeAllVibrations();
    if (SteamManager* steam = SteamManager::peekInstance())
        steam->setInBackground(false);
}

// Runs beside the logo scene and relies on the text and shader singletons that the launch created
// beforehand. Archives are mounted first, so that the lists, texts and shaders below can be found
// in them; the other resource modes go straight to the lists.
void AppDelegate::loadResources()
{
    Logger::getInstance()->log("App start - loadResources");
    if (GameSettings::getInstance()->getResourceMode() == ResourceModeArchives)
    {
        if (!mountMainArchives())
        {
            // The program is closing while it loads: nothing below is wanted any more.
            Logger::getInstance()->log("App stop - loadResources");
            return;
        }
    }
    loadSoundList();
    // Has to follow loadSoundList, as it loads what is listed.
    loadSoundResources();
    loadCommonTextResources();
    ShaderContent::getInstance()->preloadShaders();
    loadSurfaceList();
    Logger::getInstance()->log("App finish - loadResources");
}
