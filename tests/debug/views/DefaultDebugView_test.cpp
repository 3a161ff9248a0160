/*
 * Attaches the default debug view to a real level world and checks what it changes there and what
 * it gives back. The fixture builds the level, its player and its logic with debug mode on, and
 * saves the global settings so that one test cannot affect the next. The first test follows the
 * camera handler as the free camera goes on, changes type and goes off; the second sends key
 * events and reads the drawing layer, the settings and the content layer. Both end by detaching,
 * after which the view has to let go of the level.
 */
#include "level/LevelLogicTestSupport.h"

#include "app/state/GameSettings.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "debug/draw/DebugLayer.h"
#include "debug/inspector/ObjectsTreeView.h"
#include "debug/views/DefaultDebugView.h"
#include "input/ControllerKeyEvent.h"
#include "player/Player.h"
#include "level/world/effects/ContentLayer.h"
#include "support/FrameStepper.h"
#include "world/entities/EntityManager.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

using namespace leveltest;

namespace defaultdebugviewtest
{
// The level is held by the fixture, while logic is a raw pointer that TearDown releases.
// GameSettings and EntityManager are global, so their state is put back or destroyed around each
// test.
struct AttachedDebugView : ::testing::Test
{
    FrameStepper frames;
    DebugSettings savedSettings;
    bool savedDebug = false;
    std::unique_ptr<TestLevel> level;
    TestLevelLogic* logic = nullptr;

    void SetUp() override
    {
        // Entities that an earlier test left in the singleton must not show up in this level.
        EntityManager::destroyInstance();
        GameSettings* settings = GameSettings::getInstance();
        // This keeps a copy by value, as the tests write to the live settings through the
        // reference that getDebugSettings returns.
        savedSettings = settings->getDebugSettings();
        savedDebug = settings->isDebugMode();
        // Debug mode goes on before the level is built, so that anything read from it during
        // construction and init already sees it on.
        settings->setDebugMode(true);
        level = std::make_unique<TestLevel>();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = level->content->getPhysicsWorld()->CreateBody(&def);
        auto* properties =
            new BodyProperties("Player", "Player", "MainBody", "", 0, 0, false, false, "MAIN_LAYER", "", "", "");
        auto* player = new Player();
        player->addBody(body, properties);
        // The same properties object is given to the body and set as the player's main one.
        player->setMainProperties(properties);
        level->add(player);
        ASSERT_TRUE(level->world->init());
        // The logic is made only once the world's init has succeeded, and it is handed to the
        // world before setupLevel runs.
        logic = level->makeLogic();
        level->world->setLevelLogic(logic);
        logic->setupLevel();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when the ASSERT in SetUp fails, and then logic is still
        // null. The logic is released before the level it was made from goes away.
        if (logic != nullptr)
            logic->release();
        level.reset();
        GameSettings::getInstance()->getDebugSettings() = savedSettings;
        GameSettings::getInstance()->setDebugMode(savedDebug);
        EntityManager::destroyInstance();
    }
};

TEST_F(AttachedDebugView, AttachShowsTheLayerAndTheFreeCameraRestoresTheHandlerExactly)
{
    DefaultDebugView view;
    view.attachTo(level->world);
    auto* layer = dynamic_cast<DebugLayer*>(level->world->getDebugLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(view.getDebugLayer(), layer);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_NE(view.getObjectsView(), nullptr);
    EXPECT_EQ(view.getPriority(), DefaultDebugView::kKeyPriority);

    LogicHandler* levelCamera = logic->getCameraHandler();
    // With a null handler here the later checks that it was restored would prove nothing.
    ASSERT_NE(levelCamera, nullptr);
    view.setCameraType(DefaultDebugView::kKeyboardCamera);
    view.setFreeCamera(true);
    // Each change of the camera settings is followed by updateFreeCamera before the logic's
    // handler is checked.
    view.updateFreeCamera();
    EXPECT_EQ(logic->getCameraHandler(), view.getFreeCameraHandler(DefaultDebugView::kKeyboardCamera));
    EXPECT_EQ(view.getSavedCameraHandler(), levelCamera);

    // Changing the type swaps the free handler, and the level's own stays saved.
    view.setCameraType(DefaultDebugView::kMouseCamera);
    view.updateFreeCamera();
    EXPECT_EQ(logic->getCameraHandler(), view.getFreeCameraHandler(DefaultDebugView::kMouseCamera));
    // If the second swap saved the handler it replaced, this would be the keyboard one, and
    // turning the free camera off would restore the wrong handler.
    EXPECT_EQ(view.getSavedCameraHandler(), levelCamera);

    view.setFreeCamera(false);
    view.updateFreeCamera();
    EXPECT_EQ(logic->getCameraHandler(), levelCamera);

    // Detaching with the free camera on restores the level's handler too.
    view.setFreeCamera(true);
    view.updateFreeCamera();
    view.onDetach();
    EXPECT_EQ(logic->getCameraHandler(), levelCamera);
    // The layer is still reachable through the local pointer after the view has dropped its own,
    // so its hidden state can be read.
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(view.getObjectsView(), nullptr);
    EXPECT_EQ(view.getDebugLayer(), nullptr);
}

TEST_F(AttachedDebugView, KeysSwitchTheAttachedLayersDrawingAndTheSliderEditsTheLiveDriver)
{
    // Default settings give the AABB switch a known start, so one key press has a known result.
    GameSettings::getInstance()->getDebugSettings() = DebugSettings();
    DefaultDebugView view;
    view.attachTo(level->world);
    B2DebugDrawLayer* drawing = view.getDebugLayer()->getDebugDrawLayer();
    ControllerKeyEvent aabbKey(CONTROLLER_TYPE_KEYBOARD, GK_5, KEY_STATE_PRESSED, 1.0f);
    // The return value is false although the key has its effect, so it does not tell whether the
    // view acted on the key.
    EXPECT_FALSE(view.onKeyEvent(&aabbKey));
    EXPECT_TRUE(drawing->isShowAABBs());
    EXPECT_TRUE(GameSettings::getInstance()->getDebugSettings().doShowAABB);

    ContentLayer* content = level->world->getContentLayer();
    ASSERT_NE(content, nullptr);
    // The start value is read, not assumed; one press must invert it and a second must bring it
    // back.
    const bool effects = content->isEffectsEnabled();
    ControllerKeyEvent f3(CONTROLLER_TYPE_KEYBOARD, GK_F3, KEY_STATE_PRESSED, 1.0f);
    view.onKeyEvent(&f3);
    EXPECT_EQ(content->isEffectsEnabled(), !effects) << "F3 flips the level's shader effects";
    view.onKeyEvent(&f3);
    EXPECT_EQ(content->isEffectsEnabled(), effects);

    auto* driver = dynamic_cast<FixedTimeInterpolationTest*>(logic->getPhysicsStepper());
    // The slider check applies only when the level's stepper is of this type; with another stepper
    // it is skipped.
    if (driver != nullptr)
    {
        view.setLowPassFilter(0.25f);
        EXPECT_FLOAT_EQ(driver->getLowPassFilter(), 0.25f);
    }
    view.onDetach();
    // While attached, a second press of this key would switch the boxes off again. The flag
    // staying true shows that the detached view no longer reaches the layer.
    EXPECT_FALSE(view.onKeyEvent(&aabbKey));
    EXPECT_TRUE(drawing->isShowAABBs()) << "no layer after detaching";
}
} // namespace defaultdebugviewtest
