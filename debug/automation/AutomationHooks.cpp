/*
 * Plays an input script named by an environment variable inside the running game.
 * installFromEnvironment reads and parses the file, then puts one heap object into the scheduler,
 * which calls update each frame until the script reports its end. That object is held in s_hooks,
 * so at most one is installed at a time, and uninstall takes it out again. writeScreenshot needs
 * no installed object; the script's "shot" step calls it.
 */
#include "debug/automation/AutomationHooks.h"

#include "debug/automation/AutomationInputScript.h"

#include "app/services/Logger.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/Renderer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
AutomationHooks* s_hooks = nullptr;
} // namespace

void AutomationHooks::installFromEnvironment()
{
    if (s_hooks != nullptr)
        return;
    const char* script = std::getenv("QUILLMOOR_INPUT_SCRIPT");
    if (script == nullptr || *script == '\0')
        return;
    std::ifstream file(script);
    std::stringstream text;
    text << file.rdbuf();
    auto input = std::make_unique<AutomationInputScript>();
    // A file that failed to open, a line that cannot be read and a script without steps all end
    // here, before anything is scheduled.
    if (!file || !input->parse(text.str()) || input->getStepCount() == 0)
    {
        Logger::getInstance()->log(std::string("AutomationHooks - the input script could not be read: ") + script);
        return;
    }
    auto* hooks = new AutomationHooks();
    hooks->_inputScript = std::move(input);
    s_hooks = hooks;
    // The callback holds a bare pointer, and hooks is also the target that uninstall later passes
    // to unscheduleUpdate.
    engine::Director::getInstance()->getScheduler()->schedulePerFrame([hooks](float dt) { hooks->update(dt); }, hooks,
                                                                      0x7ffffff0, false);
}

// Defined here and not in the header, because the unique_ptr member needs the complete
// AutomationInputScript type.
AutomationHooks::AutomationHooks() = default;

AutomationHooks::~AutomationHooks() = default;

void AutomationHooks::uninstall()
{
    if (s_hooks == nullptr)
        return;
    // Unscheduling comes before the delete, or the next frame would call into a freed object.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(s_hooks);
    delete s_hooks;
    s_hooks = nullptr;
}

bool AutomationHooks::writeScreenshot(const std::string& path)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (director->getOpenGLView() == nullptr || scene == nullptr)
        return false;
    // The running scene drawn again into an off-screen buffer: the window's own buffers may not
    // be readable while the window is covered or not yet shown.
    const engine::Size size = director->getWinSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (target == nullptr)
        return false;
    target->retain();
    target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    scene->visit(director->getRenderer(), engine::Mat4::IDENTITY, 0);
    target->end();
    // visit only queues draw commands; they must be run before the pixels are read.
    director->getRenderer()->render();
    std::vector<uint8_t> rgba;
    const bool read = target->readPixels(&rgba);
    target->release();
    if (!read || rgba.size() < static_cast<size_t>(width) * height * 4)
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    // PPM wants the top row first, so the rows go out in reverse: for height 720, buffer row 719
    // is written first.
    for (int y = height - 1; y >= 0; --y)
    {
        const uint8_t* source = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x)
        {
            // Four bytes become three and alpha is dropped: pixel 2 moves from bytes 8-10 to bytes
            // 6-8.
            row[x * 3] = source[x * 4];
            row[x * 3 + 1] = source[x * 4 + 1];
            row[x * 3 + 2] = source[x * 4 + 2];
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

void AutomationHooks::update(float dt)
{
    // The finished script is freed; later frames find null and do nothing.
    if (_inputScript != nullptr && _inputScript->update(dt))
        _inputScript.reset();
}
