/*
 * Checks event delivery by observing effects: the dispatcher tests register listeners that write
 * into local variables, send events through the Director's dispatcher, then compare what was
 * recorded. Dispatch is synchronous, so results are read straight after each call. Those listeners
 * hold pointers or references to test locals, which must therefore outlive each dispatch that
 * reaches them. The last test instead drives the shared IMEDispatcher and inspects the text that
 * reaches two small delegates.
 */
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventFocus.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerFocus.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerMouse.h"
#include "engine/events/EventMouse.h"
#include "engine/events/IMEDelegate.h"
#include "engine/events/IMEDispatcher.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// The name is copied into the callback but the log is captured as a pointer, so the vector must
// stay alive while the listener can still fire. Registration is left to the caller.
EventListenerKeyboard* recorder(std::vector<std::string>* log, const std::string& name)
{
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [log, name](EventKeyboard::KeyCode, Event*) { log->push_back(name); };
    return listener;
}

void pressKey(EventKeyboard::KeyCode key = EventKeyboard::KeyCode::KEY_SPACE)
{
    EventKeyboard event(key, true);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace

TEST(EventDispatcher, FixedPrioritiesAroundSceneGraphListeners)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> log;

    Node* below = Node::create();
    Node* above = Node::create();
    // Z-order 2 against 1 decides who hears the key first. Both children are added in the same
    // step, and the later-registered "above" still precedes "below".
    scene->addChild(above, 2);
    scene->addChild(below, 1);
    // Registration order differs from the expected order, so the log shows the sorting: negative
    // fixed priorities, then scene graph listeners from the top down, then positive ones
    // ascending.
    dispatcher->addEventListenerWithFixedPriority(recorder(&log, "fixed 5"), 5);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder(&log, "below"), below);
    dispatcher->addEventListenerWithFixedPriority(recorder(&log, "fixed -1"), -1);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder(&log, "above"), above);
    dispatcher->addEventListenerWithFixedPriority(recorder(&log, "fixed 1"), 1);
    // Zero is not a usable fixed priority, so "refused" must be missing from the log.
    dispatcher->addEventListenerWithFixedPriority(recorder(&log, "refused"), 0);

    pressKey();
    EXPECT_EQ(log, (std::vector<std::string>{"fixed -1", "above", "below", "fixed 1", "fixed 5"}));

    // Nodes out of the scene hear nothing; a disabled listener neither.
    log.clear();
    // The extra reference keeps the node alive after its parent drops it, which gives a listener
    // whose node exists but is outside the scene.
    above->retain();
    above->removeFromParentAndCleanup(false);
    // This switches off the whole dispatcher, so even the fixed listeners stay silent.
    dispatcher->setEnabled(false);
    pressKey();
    EXPECT_TRUE(log.empty());
    dispatcher->setEnabled(true);
    pressKey();
    EXPECT_EQ(log, (std::vector<std::string>{"fixed -1", "below", "fixed 1", "fixed 5"}));
    above->release(); // frees the node, and with it its listener
    log.clear();
    pressKey();
    // The same four listeners still answer once the node is gone.
    EXPECT_EQ(log.size(), 4u);
}

TEST(EventDispatcher, RemovalAndAdditionDuringDispatch)
{
    FrameStepper stepper;
    stepper.runScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> log;

    EventListenerKeyboard* later = recorder(&log, "later");
    EventListenerKeyboard* added = recorder(&log, "added");
    auto* first = EventListenerKeyboard::create();
    first->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) {
        log.push_back("first");
        // At -5 this callback runs before "later" at 3, so the removal takes effect within the
        // same dispatch.
        dispatcher->removeEventListener(later);
        dispatcher->removeEventListener(first); // itself
        // Although 1 sorts after -5, a listener added mid-dispatch waits for the next event, so
        // the first log holds "first" alone.
        dispatcher->addEventListenerWithFixedPriority(added, 1);
    };
    dispatcher->addEventListenerWithFixedPriority(first, -5);
    dispatcher->addEventListenerWithFixedPriority(later, 3);

    pressKey();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    pressKey();
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(EventDispatcher, StopPropagationCustomAndMouse)
{
    FrameStepper stepper;
    stepper.runScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> log;
    int payload = 42;

    // The user data is an untyped pointer, so the cast must match the int whose address is
    // dispatched.
    auto* stopper = EventListenerCustom::create("game_over", [&](EventCustom* e) {
        log.push_back("stopper " + std::to_string(*static_cast<int*>(e->getUserData())));
        e->stopPropagation();
    });
    // Priority -1 puts the stopper ahead of the next listener, so stopping propagation keeps
    // "after" out of the log.
    dispatcher->addEventListenerWithFixedPriority(stopper, -1);
    dispatcher->addCustomEventListener("game_over", [&](EventCustom*) { log.push_back("after"); });
    dispatcher->dispatchCustomEvent("game_over", &payload);
    EXPECT_EQ(log, (std::vector<std::string>{"stopper 42"}));
    // Removal by name covers both listeners, however they were added, so the log stays at one
    // entry.
    dispatcher->removeCustomEventListeners("game_over");
    dispatcher->dispatchCustomEvent("game_over", &payload);
    EXPECT_EQ(log.size(), 1u);

    auto* mouse = EventListenerMouse::create();
    // Starts at a value other than the expected button, so a match proves the callback ran.
    EventMouse::MouseButton pressed = EventMouse::MouseButton::BUTTON_UNSET;
    float scroll = 0.0f;
    mouse->onMouseDown = [&](EventMouse* e) { pressed = e->getMouseButton(); };
    mouse->onMouseScroll = [&](EventMouse* e) { scroll = e->getScrollY(); };
    dispatcher->addEventListenerWithFixedPriority(mouse, 1);
    EventMouse down(EventMouse::MouseEventType::MOUSE_DOWN);
    down.setMouseButton(EventMouse::MouseButton::BUTTON_RIGHT);
    down.setCursorPosition(10.0f, 20.0f);
    dispatcher->dispatchEvent(&down);
    EXPECT_EQ(pressed, EventMouse::MouseButton::BUTTON_RIGHT);
    EXPECT_EQ(down.getLocation(), Vec2(10.0f, 20.0f));
    EventMouse wheel(EventMouse::MouseEventType::MOUSE_SCROLL);
    wheel.setScrollData(0.0f, -2.0f);
    dispatcher->dispatchEvent(&wheel);
    EXPECT_EQ(scroll, -2.0f);

    // Focus changes reach focus listeners only, with both nodes.
    Node* from = Node::create();
    Node* to = Node::create();
    auto* focus = EventListenerFocus::create();
    std::vector<std::pair<Node*, Node*>> moves;
    focus->onFocusChanged = [&](Node* lost, Node* gained) { moves.emplace_back(lost, gained); };
    dispatcher->addEventListenerWithFixedPriority(focus, 1);
    EventFocus moved(from, to);
    dispatcher->dispatchEvent(&moved);
    dispatcher->dispatchEvent(&down);
    // The repeated mouse event must add nothing here. ASSERT ends the test on a wrong count,
    // before moves[0] could index an empty vector.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].first, from);
    EXPECT_EQ(moves[0].second, to);
}

namespace {

// A text field stand-in.
class TextField final : public IMEDelegate {
public:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    // Honours len instead of looking for a terminator, so only the stated bytes are taken.
    void insertText(const char* text, size_t len) override { _text.append(text, len); }
    void deleteBackward() override
    {
        // Calling pop_back on an empty string is undefined, hence the check.
        if (!_text.empty()) _text.pop_back();
    }
    const std::string& getContentText() override { return _text; }

private:
    std::string _text;
};

} // namespace

TEST(IMEDispatcher, RoutesTextToTheAttachedDelegate)
{
    IMEDispatcher* ime = IMEDispatcher::sharedDispatcher();
    TextField a;
    TextField b;
    // With no delegate attached the text is dropped, and attaching later does not replay it.
    ime->dispatchInsertText("lost", 4);
    EXPECT_TRUE(a.attachWithIME());
    // Length 2 cuts "hi!" to "hi".
    ime->dispatchInsertText("hi!", 2);
    EXPECT_EQ(a.getContentText(), "hi");
    EXPECT_TRUE(b.attachWithIME()); // takes over
    // Traced through b: "x", then empty after the delete, then "yz". The text in a stays "hi"
    // throughout.
    ime->dispatchInsertText("x", 1);
    ime->dispatchDeleteBackward();
    ime->dispatchInsertText("yz", 2);
    EXPECT_EQ(a.getContentText(), "hi");
    EXPECT_EQ(b.getContentText(), "yz");
    EXPECT_TRUE(b.detachWithIME());
    // Detaching b does not hand input back to a.
    EXPECT_FALSE(ime->isAnyDelegateAttachedWithIME());
}
