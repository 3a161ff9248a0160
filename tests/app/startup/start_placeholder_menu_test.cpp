/*
 * Checks the placeholder menu from creation to exit: it shows the version from the settings, keeps
 * the content it was given alive while it runs, and ends the game on Escape but not on another
 * key. A flag set by the content's destructor tells when the content is deleted.
 */
#include "app/state/GameSettings.h"
#include "content/ResourceContent.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/Label.h"
#include "level/scenes/PlaceholderMenuScene.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

namespace
{

class FlaggedContent final : public ResourceContent
{
public:
    explicit FlaggedContent(bool* deleted) : _deleted(deleted) {}
    // Writes through the pointer, so the flag must outlive the content.
    ~FlaggedContent() override { *_deleted = true; }

private:
    bool* _deleted;
};

// Sends only the key going down, through the same dispatcher the scene listens to.
void press(engine::EventKeyboard::KeyCode code)
{
    engine::EventKeyboard event(code, true);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

TEST(StartPlaceholderMenu, ShowsTheVersionKeepsTheContentAndEscapeEnds)
{
    // Stands outside the inner scope because the content is destroyed as that scope ends.
    bool deleted = false;
    {
        FrameStepper stepper;
        GameSettings::getInstance()->setVersion("1.2.3 test");
        PlaceholderMenuScene* scene = PlaceholderMenuScene::create(new FlaggedContent(&deleted));
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getVersionLabel(), nullptr);
        EXPECT_EQ(scene->getVersionLabel()->getString(), "1.2.3 test");
        stepper.runScene(scene);
        EXPECT_FALSE(deleted);

        // The counter-check: a key press as such must not end the game.
        press(engine::EventKeyboard::KeyCode::KEY_SPACE);
        EXPECT_FALSE(engine::Director::getInstance()->isEnding());
        press(engine::EventKeyboard::KeyCode::KEY_ESCAPE);
        EXPECT_TRUE(engine::Director::getInstance()->isEnding());
    }
    EXPECT_TRUE(deleted);
    // The settings are shared, so the test version is cleared for later tests.
    GameSettings::getInstance()->setVersion("");
}

} // namespace
