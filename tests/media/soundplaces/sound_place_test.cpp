/*
 * Checks level objects that play a sound command while a listener is in reach: radial places
 * compare a distance with their radius, area places test for overlap with a listener object's
 * body. Each test builds a place from JSON properties, moves the listener, calls updatePlace for
 * single frames, and reads the outcome from the root command's state and the recorded engine
 * calls. Starts and stops are expected on the change between inside and outside, not on each
 * frame. Saved state adds a second switch that turns a place on or off as it is loaded.
 */
#include "content/WorldObjectFactories.h"
#include "content/WorldObjectFactory.h"
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "media/soundplaces/AreaSoundPlace.h"
#include "media/soundplaces/BaseSoundPlaceCommand.h"
#include "media/soundplaces/RadialSoundPlace.h"
#include "media/soundplaces/SequenceSoundPlaceCommand.h"
#include "support/RecordingSoundEngine.h"
#include "app/state/ObjectState.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/WorldObjectProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
using SoundPlaceCall = RecordingSoundEngine::Call;
// One frame at 60 frames per second.
constexpr float kStep = 1.0f / 60.0f;

// Gives the tests access to the level's sound helper pointer. The fixture owns the helper and
// clears the pointer before destroying it.
class SoundPlaceSoundWorld final : public BaseLevelWorld
{
public:
    void setSoundHelper(WorldSoundHelper* helper) { _worldSoundHelper = helper; }
};

/// The player as the area places see it: a main body with one box fixture.
class Walker final : public BaseWorldObject
{
public:
    engine::Node* getMainNode() override { return nullptr; }
    bool createView() override { return true; }
    int getType() override { return 47; }
};

class SoundPlaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = new RecordingSoundEngine();
        SoundManager::init(engine);
        world = new SoundPlaceSoundWorld();
        mainLayer = engine::Node::create();
        mainLayer->retain();
        world->registerLayer(WorldSoundHelper::kMainLayerName, mainLayer);
        helper = std::make_unique<WorldSoundHelper>(world);
        world->setSoundHelper(helper.get());
    }

    void TearDown() override
    {
        // Places are destroyed while the helper still exists, since their commands hold sounds
        // that it manages. The physics world and the property records are fixture members, so they
        // outlast this function and are still there for the places.
        places.clear();
        walker.reset();
        world->setSoundHelper(nullptr);
        helper.reset();
        mainLayer->release();
        world->release();
        SoundManager::destroyInstance();
    }

    // SetAsBox takes half extents, so a half size of 2 gives a square of 4 by 4 metres. The body
    // definition keeps its default type, which makes the body static: it moves when a test calls
    // SetTransform.
    b2Body* box(const b2Vec2& position, float halfSize)
    {
        b2BodyDef def;
        def.position = position;
        b2Body* body = physics.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(halfSize, halfSize);
        body->CreateFixture(&shape, 1.0f);
        return body;
    }

    /// A place of the given kind from its custom properties, at a point (metres), made as a level does.
    template <typename Place>
    Place* makePlace(const std::string& properties, const b2Vec2& position = b2Vec2(0.0f, 0.0f))
    {
        // The steps follow a fixed order: properties and body before init, and the world before
        // createView, because the sounds are made through the world's helper.
        auto place = std::make_unique<Place>();
        // The place receives a plain pointer to this record, so the fixture keeps it alive for
        // longer than the place.
        propertyRecords.push_back(
            std::make_unique<WorldObjectProperties>("place", "SoundPlace", "MainBody", properties, 0, 1, ""));
        place->setMainProperties(propertyRecords.back().get());
        place->addBody(box(position, 2.0f), new BodyProperties("place", "SoundPlace", "MainBody", properties, 0, 1,
                                                               false, false, "", "", "", ""));
        EXPECT_TRUE(place->init());
        place->setWorld(world);
        EXPECT_TRUE(place->createView());
        // Taken before the move. The pointer stays good afterwards, because neither moving the
        // unique_ptr nor growing the vector relocates the place itself.
        Place* raw = place.get();
        places.push_back(std::move(place));
        return raw;
    }

    Walker* makeWalker(const b2Vec2& position)
    {
        // A second call would destroy the earlier walker, so a place that still listens to it must
        // be given the new one.
        walker = std::make_unique<Walker>();
        walkerBody = box(position, 0.5f);
        walker->addBody(walkerBody, new BodyProperties("player", "Player", "MainBody", "", 0, 1, false, false, "",
                                                       "", "", ""));
        walker->init();
        return walker.get();
    }

    static void load(SoundPlace* place, bool active)
    {
        // Builds the smallest record a place can be switched with: just the active flag.
        Json::Value state(Json::objectValue);
        state["_active"] = active;
        ObjectState record(state, nullptr);
        EXPECT_TRUE(place->load(&record));
    }

    RecordingSoundEngine* engine = nullptr;
    SoundPlaceSoundWorld* world = nullptr;
    engine::Node* mainLayer = nullptr;
    std::unique_ptr<WorldSoundHelper> helper;
    // Declared ahead of the places and the walker, so it is destroyed after them and their bodies
    // stay valid until then.
    b2World physics{b2Vec2(0.0f, 0.0f)};
    std::vector<std::unique_ptr<WorldObjectProperties>> propertyRecords;
    std::vector<std::unique_ptr<SoundPlace>> places;
    std::unique_ptr<Walker> walker;
    b2Body* walkerBody = nullptr;
};

TEST_F(SoundPlaceTest, RegistryMakesThePlacesAndTheirTypes)
{
    for (const char* key : {"RadialSoundPlace", "AreaSoundPlace"})
    {
        // The object is held and deleted through its base type, as the factory returns it.
        std::unique_ptr<WorldObject> made(findFactory(key)->create());
        EXPECT_NE(dynamic_cast<SoundPlace*>(made.get()), nullptr) << key;
    }
    EXPECT_EQ(RadialSoundPlace().getType(), 100);
    EXPECT_EQ(AreaSoundPlace().getType(), 101);
}

TEST_F(SoundPlaceTest, RadialPlaceWithoutRadiusPlaysFromTheFirstFrameOn)
{
    // The place sits 500 m from the origin and no listener position is ever set. It plays all the
    // same, because without a radius distance does not matter.
    RadialSoundPlace* place = makePlace<RadialSoundPlace>(R"({"Commands":[{"Type":"Sound","Resource":"CRICKETS"}]})",
                                                          b2Vec2(500.0f, 0.0f));
    EXPECT_EQ(engine->count(SoundPlaceCall::Started), 0);
    place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "CRICKETS"), 1);
    // About 1.7 seconds of further frames must neither stop nor restart the sound.
    for (int i = 0; i < 100; ++i)
        place->updatePlace(kStep);
    EXPECT_EQ(place->getRootCommand()->getState(), BaseSoundPlaceCommand::STATE_EXECUTING);
    EXPECT_EQ(engine->count(SoundPlaceCall::Stopped), 0);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "CRICKETS"), 1);
    // The main node followed the body, in points.
    EXPECT_FLOAT_EQ(place->getMainNode()->getPosition().x, 500.0f * 20.0f);
}

TEST_F(SoundPlaceTest, RadialPlaceHearsUpToItsRadiusInclusive)
{
    RadialSoundPlace* place =
        makePlace<RadialSoundPlace>(R"({"Radius":10,"Commands":[{"Type":"Sound","Resource":"WIND"}]})");
    // The radius is given in metres and kept in points: 10 * 20 = 200.
    EXPECT_FLOAT_EQ(place->getRadius(), 200.0f);
    struct Case
    {
        float x;
        bool playing;
    };
    // The order of the cases matters, as each one starts from the state the last one left. 250 is
    // outside, 200 lies on the edge and starts the sound, 120 keeps it running without a new
    // start, and 200.5 stops it. That gives one start and one stop.
    for (const Case& c : {Case{250.0f, false}, Case{200.0f, true}, Case{120.0f, true}, Case{200.5f, false}})
    {
        // The distance is laid along y. The place is at the origin, so the value is the distance
        // itself.
        place->setListenerPosition(engine::Vec2(0.0f, c.x));
        place->updatePlace(kStep);
        EXPECT_EQ(place->getRootCommand()->getState() == BaseSoundPlaceCommand::STATE_EXECUTING, c.playing) << c.x;
    }
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "WIND"), 1);
    EXPECT_EQ(engine->count(SoundPlaceCall::Stopped, "WIND"), 1);

    // Read after the last case: the command is finished, yet the text still names its current
    // sound.
    const std::string text = place->getDebugText();
    EXPECT_NE(text.find("State: Finished\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Distance to Listener: (200.500)"), std::string::npos) << text;
    EXPECT_NE(text.find("Current Sound : WIND\n"), std::string::npos) << text;
}

TEST_F(SoundPlaceTest, AreaPlacePlaysWhileThePlayerOverlapsAndOncePerEntry)
{
    AreaSoundPlace* place = makePlace<AreaSoundPlace>(R"({"Commands":[{"Resource":"DRIP"}]})");
    place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started), 0) << "nothing without a listener object";

    // The place covers -2 to 2 on x and the walker 9.5 to 10.5, so they are well apart.
    place->setListenerObject(makeWalker(b2Vec2(10.0f, 0.0f)));
    place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started), 0);

    // The walker's left edge is now at 2.2 - 0.5 = 1.7, inside the place's edge at 2. The physics
    // world is never stepped, so the overlap has to come from the shapes' current transforms and
    // not from contacts.
    walkerBody->SetTransform(b2Vec2(2.2f, 0.0f), 0.0f); // edges overlap
    place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "DRIP"), 1);
    engine->getSounds().back()->finish(); // a one-shot: it ends, the command keeps running
    for (int i = 0; i < 30; ++i)
        place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "DRIP"), 1);

    walkerBody->SetTransform(b2Vec2(10.0f, 0.0f), 0.0f);
    place->updatePlace(kStep);
    // The stop is passed on although the sound itself ended earlier. The next frame outside must
    // not repeat it.
    EXPECT_EQ(engine->count(SoundPlaceCall::Stopped, "DRIP"), 1);
    place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Stopped, "DRIP"), 1);

    walkerBody->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
    place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "DRIP"), 2) << "starts again on the next entry";
}

TEST_F(SoundPlaceTest, LoadingSwitchesThePlaceOnAndOff)
{
    RadialSoundPlace* place = makePlace<RadialSoundPlace>(R"({"Commands":[{"Resource":"A"},{"Resource":"B"}]})");
    place->updatePlace(kStep);
    ASSERT_EQ(engine->count(SoundPlaceCall::Started, "A"), 1);

    // The saved state belongs to the caller, hence the unique_ptr.
    std::unique_ptr<ObjectState> saved(place->save());
    EXPECT_TRUE(saved->getState()["_active"].asBool());

    // Loading stops the running command at once, without waiting for the next frame.
    load(place, false);
    EXPECT_FALSE(place->isActive());
    EXPECT_EQ(place->getRootCommand()->getState(), BaseSoundPlaceCommand::STATE_FINISHED);
    EXPECT_EQ(engine->count(SoundPlaceCall::Stopped, "A"), 1);
    // An inactive place stays quiet, also when inactive state is loaded again.
    load(place, false);
    place->updatePlace(kStep);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "A"), 1);
    EXPECT_EQ(place->getRootCommand()->getState(), BaseSoundPlaceCommand::STATE_FINISHED);

    load(place, true);
    EXPECT_TRUE(place->isActive());
    // Loading the active flag also starts the command directly, as no updatePlace call comes
    // between.
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "A"), 2) << "restarts from the first sound";
    EXPECT_EQ(static_cast<SequenceSoundPlaceCommand*>(place->getRootCommand())->getCurrentIndex(), 0);

    // A record without the flag reads as inactive.
    ObjectState empty(Json::Value(Json::objectValue), nullptr);
    EXPECT_TRUE(place->load(&empty));
    EXPECT_FALSE(place->isActive());
}

TEST_F(SoundPlaceTest, PlacesWithoutCommandsAndSwitchesThatChangeNothing)
{
    // With neither Commands nor Sound there is no root command at all. Updating, loading and
    // switching the place must all cope with that null.
    RadialSoundPlace* silent = makePlace<RadialSoundPlace>(R"({"Active":false})");
    EXPECT_EQ(silent->getRootCommand(), nullptr);
    EXPECT_FALSE(silent->isActive());
    silent->updatePlace(kStep);
    load(silent, true);
    silent->disableProcessing("1", 0.0f);
    silent->enableProcessing("1", 0.0f);

    RadialSoundPlace* place = makePlace<RadialSoundPlace>(R"({"Sound":{"Resource":"HUM"}})");
    place->updatePlace(kStep);
    // Switching processing off leaves a running sound alone, and switching it on again does not
    // start the sound a second time.
    place->disableProcessing("1", 0.0f);
    EXPECT_EQ(place->getRootCommand()->getState(), BaseSoundPlaceCommand::STATE_EXECUTING);
    place->enableProcessing("1", 0.0f);
    EXPECT_EQ(engine->count(SoundPlaceCall::Started, "HUM"), 1);
}
} // namespace
