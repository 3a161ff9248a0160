#pragma once

#include <map>
#include <set>
#include <vector>

#include "input/MouseHelper.h"

namespace engine
{
class EventDispatcher;
class EventListenerMouse;
class EventMouse;
}

// Mouse events from the engine's event dispatcher; buttons still down repeat every frame.
class CocosMouseHelper final : public MouseHelper
{
public:
    CocosMouseHelper();
    ~CocosMouseHelper() override;
    CocosMouseHelper(const CocosMouseHelper&) = delete;
    CocosMouseHelper& operator=(const CocosMouseHelper&) = delete;

    void start() override;
    void stop() override;
    void update(float dt) override;
    void takeEvents(std::vector<MouseKeyEvent>& out) override;

    /// Engine mouse events (the engine listener calls these); positions in points, y up.
    void onMouseDown(int button, float x, float y);
    void onMouseUp(int button, float x, float y);
    void onMouseMove(int button, float x, float y);
    void onMouseScroll(float scrollX, float scrollY);

    /// Game key of an engine mouse button: 69 left, 70 right, 71 middle, 73 any other.
    static int gameKeyOfButton(int button);

private:
    struct Position
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    engine::EventDispatcher* _dispatcher = nullptr;
    engine::EventListenerMouse* _listener = nullptr;
    std::vector<MouseKeyEvent> _events;
    std::set<int> _pressedButtons;
    std::map<int, Position> _lastPositions;
};
