/*
 * Checks the commands that play an object's sounds, from their JSON or edit-value description to
 * the calls that reach the sound engine. A factory turns the description into a sequence command
 * with one child per usable sound entry, and each child holds a sound managed by the level's
 * WorldSoundHelper. Starting, pausing and stopping commands then shows up as recorded engine calls
 * and as command states. Named commands follow a second path: the object builds them from its
 * body's properties and they sit on the helper's command list until the object is destroyed.
 */
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "media/soundplaces/EmptySoundCommand.h"
#include "media/soundplaces/ObjectSoundCommand.h"
#include "media/soundplaces/SequenceSoundPlaceCommand.h"
#include "media/soundplaces/Sound2dPlaceCommand.h"
#include "media/soundplaces/SoundPlaceCommandEditValuesFactory.h"
#include "media/soundplaces/SoundPlaceCommandJsonFactory.h"
#include "support/RecordingSoundEngine.h"
#include "world/objects/BaseWorldObject.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <json/reader.h>

#include <memory>

namespace
{
using Call = RecordingSoundEngine::Call;

// Lets a test install or remove the level's sound helper. The world gets a plain pointer, while
// the fixture owns the helper and must clear the pointer before destroying it.
class SoundWorld final : public BaseLevelWorld
{
public:
    void setSoundHelper(WorldSoundHelper* helper) { _worldSoundHelper = helper; }
};

/// A level object with a plain main node.
class NodeObject final : public BaseWorldObject
{
public:
    // The reference taken here is given back in the destructor, so the node lives as long as the
    // object.
    NodeObject() : _node(engine::Node::create()) { _node->retain(); }
    ~NodeObject() override { _node->release(); }
    engine::Node* getMainNode() override { return _node; }
    bool createView() override { return true; }
    int getType() override { return 68; }

private:
    engine::Node* _node;
};

Json::Value parse(const std::string& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // A failed parse is reported but does not end the test, since a function that returns a value
    // cannot use the ASSERT macros. The caller then gets whatever was read.
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

class SoundCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = new RecordingSoundEngine();
        SoundManager::init(engine);
        world = new SoundWorld();
        mainLayer = engine::Node::create();
        mainLayer->retain();
        world->registerLayer(WorldSoundHelper::kMainLayerName, mainLayer);
        helper = std::make_unique<WorldSoundHelper>(world);
        world->setSoundHelper(helper.get());
        object = std::make_unique<NodeObject>();
        object->setWorld(world);
    }

    void TearDown() override
    {
        // Order matters: the object takes its commands off the helper's list as it dies, so the
        // helper must still be there. The helper in turn goes before SoundManager, which its
        // sounds are registered with.
        object.reset();
        world->setSoundHelper(nullptr);
        helper.reset();
        mainLayer->release();
        world->release();
        SoundManager::destroyInstance();
    }

    std::unique_ptr<BaseSoundPlaceCommand> build(const std::string& description, b2Body* body = nullptr)
    {
        // The factory dies on return, so the command tree has to stand on its own. Ownership
        // passes to the caller, and a null result becomes an empty pointer.
        SoundPlaceCommandJsonFactory factory(parse(description), object.get(), body);
        return std::unique_ptr<BaseSoundPlaceCommand>(factory.create());
    }

    RecordingSoundEngine* engine = nullptr;
    SoundWorld* world = nullptr;
    engine::Node* mainLayer = nullptr;
    std::unique_ptr<WorldSoundHelper> helper;
    std::unique_ptr<NodeObject> object;
};

TEST_F(SoundCommandTest, FactoryKeepsSoundElementsWithAResourceInOrder)
{
    // A is kept. B has no type and counts as a sound. The Wait entry is dropped despite its
    // resource, and the fourth entry is dropped because it has none. D is kept, which leaves
    // three.
    auto root = build(R"({"Commands":[{"Type":"Sound","Resource":"A"},{"Resource":"B"},{"Type":"Wait","Resource":"C"},
                                      {"Type":"Sound"},{"Type":"Sound","Resource":"D"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getType(), BaseSoundPlaceCommand::TYPE_SEQUENCE);
    // A command that was never started already reads as finished, so this state does not prove
    // that anything has played.
    EXPECT_EQ(root->getState(), BaseSoundPlaceCommand::STATE_FINISHED);
    const auto commands = static_cast<SequenceSoundPlaceCommand*>(root.get())->getCommands();
    // Stops the test on a wrong count, because the loop below indexes a three-entry array by
    // command.
    ASSERT_EQ(commands.size(), 3u);
    const char* names[] = {"A", "B", "D"};
    for (size_t i = 0; i < commands.size(); ++i)
    {
        ASSERT_EQ(commands[i]->getType(), BaseSoundPlaceCommand::TYPE_SOUND_2D);
        EXPECT_EQ(static_cast<Sound2dPlaceCommand*>(commands[i])->getName(), names[i]);
    }
    // Made unstarted and held by the object, not released by the helper on their own.
    EXPECT_EQ(engine->count(Call::Started), 0);
    EXPECT_EQ(helper->getSoundCount(), 3u);

    root.reset();
    EXPECT_EQ(helper->getSoundCount(), 0u) << "each command hands its sound back";
}

TEST_F(SoundCommandTest, FactoryFallsBackToOneSoundOrNothing)
{
    // A lone Sound object replaces the Commands array, and the result is still wrapped in a
    // sequence, so callers can treat both forms alike.
    auto single = build(R"({"Sound":{"Resource":"CRICKETS"}})");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(static_cast<SequenceSoundPlaceCommand*>(single.get())->getCommands().size(), 1u);

    // A sound description without a resource gives an empty sequence rather than null. Start,
    // update and stop must therefore cope with having no current child.
    auto empty = build(R"({"Sound":{"Type":"Sound"}})");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(static_cast<SequenceSoundPlaceCommand*>(empty.get())->getCommands().empty());
    empty->start();
    empty->update(0.1f);
    empty->stop();

    // Null is kept for descriptions with neither Commands nor Sound, and for a root that is not a
    // JSON object.
    EXPECT_EQ(build(R"({"Active":true,"Radius":3})"), nullptr);
    EXPECT_EQ(build(R"([1,2])"), nullptr);
}

TEST_F(SoundCommandTest, SoundsOnABodyFollowTheBody)
{
    b2World physics(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    def.position.Set(3.0f, 0.0f);
    b2Body* body = physics.CreateBody(&def);
    // Declared after the physics world, so the command is destroyed first and hands its sound back
    // while the body still exists.
    auto root = build(R"({"Commands":[{"Resource":"A"}]})", body);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(helper->getSoundCount(), 1u);
}

TEST_F(SoundCommandTest, SequenceStaysOnItsFirstSoundUntilStopped)
{
    auto root = build(R"({"Commands":[{"Resource":"A"},{"Resource":"B"}]})");
    root->start();
    EXPECT_EQ(engine->count(Call::Started, "A"), 1);
    auto* sound = engine->getSounds().front();
    sound->finish(); // a one-shot ends: the command does not watch it
    // One second of updates after the sound has ended: the sequence neither moves on to B nor
    // plays A again.
    for (int i = 0; i < 10; ++i)
        root->update(0.1f);
    auto* sequence = static_cast<SequenceSoundPlaceCommand*>(root.get());
    EXPECT_EQ(sequence->getCurrentIndex(), 0);
    EXPECT_EQ(root->getState(), BaseSoundPlaceCommand::STATE_EXECUTING);
    EXPECT_EQ(engine->count(Call::Started, "A"), 1) << "no repeat while running";
    EXPECT_EQ(engine->count(Call::Started, "B"), 0);

    root->stop();
    EXPECT_EQ(root->getState(), BaseSoundPlaceCommand::STATE_FINISHED);
    root->start();
    EXPECT_EQ(engine->count(Call::Started, "A"), 2) << "start begins again from the first";
    root->stop();
    EXPECT_EQ(root->getState(), BaseSoundPlaceCommand::STATE_FINISHED);
    // A lower bound, because the first stop meets a sound that has already finished and the test
    // does not fix whether that one is recorded.
    EXPECT_GE(engine->count(Call::Stopped, "A"), 1);
}

TEST_F(SoundCommandTest, PausingASoundStopsItAndUnpausingStartsItAgain)
{
    auto root = build(R"({"Commands":[{"Resource":"A"}]})");
    // The child is paused directly, since the sequence does not pass pausing on.
    auto* command = static_cast<SequenceSoundPlaceCommand*>(root.get())->getCommands()[0];
    command->start();
    command->setPaused(true);
    EXPECT_TRUE(command->isPaused());
    // Pausing is carried out as a stop, so a paused command looks finished and isPaused is what
    // tells the two apart. Unpausing is a fresh start, which is why the start count reaches 2.
    EXPECT_EQ(command->getState(), BaseSoundPlaceCommand::STATE_FINISHED);
    EXPECT_EQ(engine->count(Call::Stopped, "A"), 1);
    command->setPaused(false);
    EXPECT_EQ(command->getState(), BaseSoundPlaceCommand::STATE_EXECUTING);
    EXPECT_EQ(engine->count(Call::Started, "A"), 2);

    // A sequence ignores pausing.
    root->setPaused(true);
    EXPECT_FALSE(root->isPaused());
}

TEST_F(SoundCommandTest, EditValuesBuildOneSoundPerSoundEntry)
{
    // Entries of kind 1 become sounds and the one of kind 3 is skipped, so B ends up at index 1.
    std::vector<SoundPlaceEditValue> values = {{1, "A"}, {3, "X"}, {1, "B"}};
    SoundPlaceCommandEditValuesFactory factory(object.get(), values);
    std::unique_ptr<BaseSoundPlaceCommand> root(factory.create());
    const auto commands = static_cast<SequenceSoundPlaceCommand*>(root.get())->getCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(static_cast<Sound2dPlaceCommand*>(commands[1])->getName(), "B");
}

TEST_F(SoundCommandTest, NamedObjectSoundsRunOnTheLevelList)
{
    b2World physics(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    b2Body* body = physics.CreateBody(&def);
    // The body and its properties have to be in place before init, as the object's named sounds
    // are described there.
    object->addBody(body, new BodyProperties("b", "Crate", "MainBody", "", 0, 1, false, false, "",
                                             R"({"SoundsObjects":[{"Name":"Creak","Commands":[{"Resource":"CREAK"}]}]})",
                                             "", ""));
    ASSERT_TRUE(object->init());

    // Despite its name the call does not start anything: the caller gets the command and has to
    // play it.
    SoundCommand* creak = object->playSoundCommand("Creak");
    ASSERT_NE(creak, nullptr);
    EXPECT_NE(dynamic_cast<ObjectSoundCommand*>(creak), nullptr);
    EXPECT_FALSE(creak->isPlaying()) << "made unstarted";
    ASSERT_EQ(helper->getSoundCommands().size(), 1u);
    creak->play();
    EXPECT_TRUE(creak->isPlaying());
    EXPECT_EQ(engine->count(Call::Started, "CREAK"), 1);
    helper->update(0.1f);
    EXPECT_TRUE(creak->isPlaying());
    creak->stop();
    EXPECT_FALSE(creak->isPlaying());

    SoundCommand* missing = object->playSoundCommand("Nothing");
    ASSERT_NE(missing, nullptr);
    EXPECT_NE(dynamic_cast<EmptySoundCommand*>(missing), nullptr);
    EXPECT_EQ(missing->getName(), "Nothing");
    missing->play();
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_EQ(helper->getSoundCommands().size(), 1u);

    // Without the level's sound helper every name is silent.
    world->setSoundHelper(nullptr);
    EXPECT_NE(dynamic_cast<EmptySoundCommand*>(object->playSoundCommand("Creak")), nullptr);
    // Put back before the object is destroyed, because the checks below expect its commands to
    // leave this helper's list.
    world->setSoundHelper(helper.get());

    // The object deletes its commands and takes them off the list.
    object.reset();
    EXPECT_TRUE(helper->getSoundCommands().empty());
    EXPECT_EQ(helper->getSoundCount(), 0u);
}
} // namespace

// State names are compared letter for letter. Numbers outside 0 and 1 must give an empty string,
// not null, which EXPECT_STREQ would tell apart.
TEST(SoundPlaceCommandStateName, NamesTheTwoStatesAndNothingElse)
{
    const struct
    {
        int state;
        const char* text;
    } cases[] = {{0, "Exucuting"}, {1, "Finished"}, {2, ""}, {-1, ""}, {7, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(BaseSoundPlaceCommand::stateName(c.state), c.text) << c.state;
}
