/*
 * Checks how a world object ties Box2D bodies, fixtures and joints to their property records, and
 * how their physical state is saved and brought back. Most tests take the same path: make bodies
 * in a fresh world, register them with their records, call init, then query or change the object.
 * Registration comes before init because what init works out, such as sounds, groups and
 * platforms, comes from those records. Tests that restore joints also fill the shared name maps,
 * which lead from saved names back to bodies, and clear them at the end. The last test adds a
 * level with a sound helper and a recording engine.
 */
#include "../WorldTestSupport.h"

#include "world/objects/PhysicsStateRecords.h"
#include "app/state/StateFileStorage.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "support/RecordingSoundEngine.h"
#include "world/contacts/OneSidePlatformInfo.h"
#include "world/objects/DefaultWorldObject.h"
#include "app/state/ObjectState.h"
#include "world/objects/SoundCommandInfo.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/BodyValues.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/ImageProperties.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdlib>
#include <memory>

using namespace worldtest;

namespace worldobjecttest
{
// The fixed 7 is the number in the state key "Crate_7". The record comes from a plain new: an
// object that accepts the body keeps it, but one that addBody turns down stays with the caller,
// who must delete it.
BodyProperties* bodyRecord(const std::string& typeName, const std::string& globalId = "",
                           const std::string& layer = "", const std::string& sounds = "",
                           const std::string& groups = "", bool gravity = false)
{
	return new BodyProperties("body_" + typeName, "Crate", typeName, "", 0, 7, gravity, false, layer, sounds, groups,
	                          globalId);
}

// Of the nine flags only the second, oneSided, can be chosen. The object id tells parts of the
// same type apart, as getFixturesOfPart does, and "NONE" is what getGroundSurfaceType later
// returns.
FixtureProperties* fixtureRecord(const std::string& name, const std::string& typeName, int objectId,
                                 const std::string& custom = "", bool oneSided = false)
{
	return new FixtureProperties(name, "Crate", typeName, custom, objectId, 7, false, oneSided, false, false, false,
	                             false, false, false, false, "NONE");
}

// gtest makes a new fixture for each test, so no bodies carry over. Objects declared inside a test
// body are destroyed before this world, while their bodies can still be reached.
struct ObjectFixture : ::testing::Test
{
	std::unique_ptr<PhysicsWorld> world = makeWorld();
};

// Nine bools in a row can be swapped without the compiler noticing, so a single one is set and the
// other eight must stay false.
TEST(PropertyRecords, FixtureFlagsLandInTheirOwnFields)
{
	FixtureProperties wall("w", "T", "P", "", 0, 0, false, false, false, false, false, /*isWall*/ true, false, false,
	                       false, "NONE");
	EXPECT_TRUE(wall.isWall);
	EXPECT_FALSE(wall.isGround || wall.isOneSidePlatform || wall.isApplicable || wall.damageable ||
	             wall.damageFixture || wall.splashable || wall.groundSurfaceModifier || wall.movingPlatform);
	EXPECT_EQ(wall.getGlobalId(), "");
	EXPECT_TRUE(wall.parsedCustomProperties.isNull());

	// The two ids differ on purpose: with 2 and 3 a swap of objectId and baseObjectId would show.
	ImageProperties image("i", "T", "MainImage", "", 2, 3, "anim", "idle", 0.5f, true);
	EXPECT_EQ(image.getAnimationFile(), "anim");
	EXPECT_EQ(image.objectId, 2);
	EXPECT_EQ(image.baseObjectId, 3);
	EXPECT_TRUE(image.editModeOnly);
}

TEST(PropertyRecords, BodyValuesCompareEveryField)
{
	BodyValues a;
	a.positionX = 3.0f;
	BodyValues copy = a;
	EXPECT_TRUE(copy == a);
	copy.angularVelocity = 0.1f;
	EXPECT_FALSE(copy == a);
	// The comparison follows float rules: NaN equals nothing, so a record holding one is not even
	// equal to itself.
	BodyValues nan;
	nan.angle = std::nanf("");
	EXPECT_FALSE(nan == nan);
}

TEST_F(ObjectFixture, RegistrationAndLookups)
{
	TestObject object;
	b2Body* main = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* wheel = makeBox(world.get(), b2_dynamicBody, b2Vec2(2.0f, 0.0f));
	BodyProperties* mainRecord = bodyRecord("MainBody");
	object.addBody(main, mainRecord);
	object.addBody(wheel, bodyRecord("Wheel", "", "", "", "", true));
	// main is already registered, so this second record is not taken: there are still two bodies,
	// and "MainBody" still leads to mainRecord.
	auto* duplicate = bodyRecord("Other");
	object.addBody(main, duplicate);
	delete duplicate; // ignored by the object, still the caller's
	b2Fixture* f1 = main->GetFixtureList();
	b2Fixture* f2 = wheel->GetFixtureList();
	object.addFixture(f1, fixtureRecord("a", "Sensor", 1));
	object.addFixture(f2, fixtureRecord("b", "Sensor", 2));
	object.setMainProperties(mainRecord);
	ASSERT_TRUE(object.init());

	EXPECT_EQ(object.getBodies().size(), 2u);
	EXPECT_EQ(object.getBodyInfo("MainBody").second, mainRecord);
	EXPECT_EQ(object.getBodyByTypeName("Wheel"), wheel);
	EXPECT_EQ(object.getBodyByName("body_Wheel"), wheel);
	// A failed lookup gives a pair whose body is null, so callers must check first before using
	// it.
	EXPECT_EQ(object.getBodyInfo("Missing").first, nullptr);
	// Both fixtures share the type name, so the plain lookup returns them in the order they were
	// added. Object ids 1 and 2 separate them, and asking for part 2 leaves f2 alone.
	EXPECT_EQ(object.getFixtures("Sensor"), (std::vector<b2Fixture*>{f1, f2}));
	EXPECT_EQ(object.getFixturesOfPart("Sensor", 2), std::vector<b2Fixture*>{f2});
	EXPECT_EQ(object.getFixtureByName("b"), f2);
	EXPECT_TRUE(object.isGravityBody(wheel));
	EXPECT_FALSE(object.isGravityBody(main));
	EXPECT_EQ(object.getGroundSurfaceType(f1), "NONE");
	EXPECT_EQ(object.getGroundSurfaceType(nullptr), "");
	EXPECT_EQ(BodyUserData::of(main)->owner, &object);
	EXPECT_EQ(object.getStateKey(), "Crate_7");

	// Only the category is replaced. The mask must stay 0xFFFF, or the fixtures would stop
	// colliding with things they met before.
	object.setCategoryBits(0x0004);
	EXPECT_EQ(f1->GetFilterData().categoryBits, 0x0004);
	EXPECT_EQ(f1->GetFilterData().maskBits, 0xFFFF);
	EXPECT_TRUE(object.overlaps(&object));
}

// With nothing registered the lookups must answer null, the layer must fall back to its default
// name and teleport must return without a main body to move. The result of init is not checked
// here.
TEST_F(ObjectFixture, ObjectWithoutBodies)
{
	TestObject object;
	object.init();
	EXPECT_EQ(object.getBodyInfo("MainBody").first, nullptr);
	EXPECT_EQ(object.getMainBody(), nullptr);
	EXPECT_EQ(object.getLayerName(), "MAIN_LAYER");
	object.teleport(b2Vec2(1.0f, 1.0f), 0.0f);
}

TEST_F(ObjectFixture, InitReadsSoundsGroupsLayersAndPlatforms)
{
	TestObject object;
	b2Body* main = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	// "Hit" appears twice and the later entry wins, so its commands are 2. "Step" has no commands,
	// yet it is still found, with a null value in their place.
	const std::string sounds =
		R"({"SoundsObjects":[{"Name":"Hit","Commands":1},{"Name":"Hit","Commands":2},{"Name":"Step"}]})";
	object.addBody(main, bodyRecord("MainBody", "", "BACK_LAYER", sounds, R"({"ProcessingGroups":"2"})"));
	b2PolygonShape shape;
	shape.SetAsBox(0.2f, 0.2f);
	b2FixtureDef fd;
	fd.shape = &shape;
	b2Fixture* sensor = main->CreateFixture(&fd);
	b2Fixture* solid = main->CreateFixture(&fd);
	// Both fixtures carry object id 4 and end up in one platform record, which can be found from
	// either of them. Only the one with the main fixture type is listed in mainFixtures.
	object.addFixture(sensor, fixtureRecord("s", "OneSidePlatformSensorFixture", 4, "", true));
	object.addFixture(solid, fixtureRecord("m", "OneSidePlatformMainFixture", 4, R"({"InteractionObject":{}})"));
	object.init();

	ASSERT_NE(object.findSoundCommand("Hit"), nullptr);
	EXPECT_EQ(object.findSoundCommand("Hit")->commands.asInt(), 2);
	EXPECT_TRUE(object.findSoundCommand("Step")->commands.isNull());
	EXPECT_EQ(object.getProcessingGroups(), std::set<std::string>{"2"});
	EXPECT_EQ(object.getProcessingGroupsText(), "2; ");
	EXPECT_EQ(object.getLayerName(), "BACK_LAYER");
	EXPECT_TRUE(object.isInteractionObject());
	ASSERT_NE(object.getOneSidePlatform(sensor), nullptr);
	EXPECT_EQ(object.getOneSidePlatform(sensor), object.getOneSidePlatform(solid));
	EXPECT_EQ(object.getOneSidePlatform(sensor)->mainFixtures, std::vector<b2Fixture*>{solid});

	// The group is given as an array here and as a plain string above, and both must yield the
	// same set. The unreadable sounds text must not stop init from reading the groups, and the
	// empty layer name becomes the default one.
	TestObject arrayGroups;
	arrayGroups.addBody(makeBox(world.get(), b2_dynamicBody, b2Vec2(5.0f, 0.0f)),
	                    bodyRecord("MainBody", "", "", "not json", R"({"ProcessingGroups":["2"]})"));
	arrayGroups.init();
	EXPECT_EQ(arrayGroups.getProcessingGroups(), object.getProcessingGroups());
	EXPECT_EQ(arrayGroups.getLayerName(), "MAIN_LAYER");
}

TEST_F(ObjectFixture, DestroyBodiesForgetsTheBodies)
{
	TestObject object, partner;
	b2Body* a = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* b = makeBox(world.get(), b2_dynamicBody, b2Vec2(2.0f, 0.0f));
	b2Body* c = makeBox(world.get(), b2_dynamicBody, b2Vec2(4.0f, 0.0f));
	object.addBody(a, bodyRecord("MainBody"));
	object.addBody(b, bodyRecord("Part"));
	object.addFixture(a->GetFixtureList(), fixtureRecord("fa", "F", 0));
	partner.addBody(c, bodyRecord("MainBody"));
	b2RevoluteJointDef jd;
	jd.Initialize(b, c, b2Vec2(3.0f, 0.0f));
	b2Joint* joint = world->CreateJoint(&jd);
	// The joint links b of one object to c of the other, so each object holds the same pointer
	// with a record of its own.
	object.addJoint(joint, new WorldObjectProperties("j", "Crate", "Joint", "", 0, 7, "J1"));
	partner.addJoint(joint, new WorldObjectProperties("j", "Other", "Joint", "", 0, 1, "J1"));
	object.init();
	partner.init();

	// Box2D deletes a body's joints along with the body, so partner's pointer must be cleared too,
	// although its own body c stays. The entries in the joint lists remain with a null pointer,
	// while the maps keyed by joint drop theirs. Of three bodies one is left.
	object.destroyBodies();
	EXPECT_TRUE(object.getBodies().empty());
	EXPECT_TRUE(object.getAllFixtures().empty());
	EXPECT_EQ(object.getMainBody(), nullptr);
	EXPECT_EQ(object.getJoints()[0].first, nullptr);
	EXPECT_EQ(partner.getJoints()[0].first, nullptr);
	// No map names a destroyed joint.
	EXPECT_TRUE(object.getJointMap().empty());
	EXPECT_TRUE(partner.getJointMap().empty());
	EXPECT_EQ(world->GetBodyCount(), 1);
	EXPECT_EQ(world->GetJointCount(), 0);
	EXPECT_FALSE(partner.overlaps(&object));
}

/// A crate that saves, as level objects with checkpoints do.
struct SavedCrate final : TestObject
{
	bool isStateSaved() override { return true; }
	// The crate's own state is an empty object, so the position, speed and joint checked after
	// loading come from the physics state alone.
	ObjectState* save() override { return new ObjectState(Json::Value(Json::objectValue), &getStateKey()); }
	bool load(ObjectState*) override { return true; }
};

// Supplies the key that the storage is built with. It saves nothing and reports no physics state,
// so the file's content comes from the objects added to the storage.
struct Owner final : IStateble
{
	std::string key = "world_test_level";
	const std::string& getStateKey() override { return key; }
	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return false; }
	bool hasPhysicsState() override { return false; }
};

TEST_F(ObjectFixture, PhysicsStateRoundTripsThroughAStateFile)
{
	// The test's temporary folder is used only when the variable is not set; a value given from
	// outside is left alone.
	if (!std::getenv("QUILLMOOR_HOME"))
		setenv("QUILLMOOR_HOME", ::testing::TempDir().c_str(), 1);
	SavedCrate crate, rope;
	b2Body* box = makeBox(world.get(), b2_dynamicBody, b2Vec2(1.0f, 2.0f));
	b2Body* anchor = makeBox(world.get(), b2_staticBody, b2Vec2(1.0f, 6.0f));
	auto* mainRecord = bodyRecord("MainBody", "box1");
	crate.addBody(box, mainRecord);
	crate.setMainProperties(mainRecord);
	auto* anchorRecord = new BodyProperties("a", "Rope", "MainBody", "", 0, 3, false, false, "", "", "", "anchor1");
	rope.addBody(anchor, anchorRecord);
	rope.setMainProperties(anchorRecord);
	b2DistanceJointDef jd;
	jd.Initialize(box, anchor, box->GetPosition(), anchor->GetPosition());
	b2Joint* joint = world->CreateJoint(&jd);
	crate.addJoint(joint, new WorldObjectProperties("rope", "Crate", "Rope", "", 0, 7, "rope1"));
	rope.addJoint(joint, new WorldObjectProperties("rope", "Rope", "Rope", "", 0, 3, "rope1"));
	crate.init();
	rope.init();
	// The two ends of the joint belong to different objects, so both objects go into the maps;
	// with only one of them, the other end could not be found by its name.
	buildBodyAndJointNameMaps(&crate);
	buildBodyAndJointNameMaps(&rope);

	// This pose differs from the one the box was created with, so finding 1.5 and 2.5 after
	// loading proves that they came from the file.
	box->SetTransform(b2Vec2(1.5f, 2.5f), 0.25f);
	box->SetLinearVelocity(b2Vec2(1.0f, -2.0f));

	Owner owner;
	StateFileStorage storage(&owner);
	storage.setExtension(".wtest");
	storage.addObject(&crate);
	storage.addObject(&rope);
	storage.save();
	// Writing may still be going on when save returns, so the file must not be read before this.
	storage.waitForWrites();

	// The rope is cut and the box flies off; the checkpoint brings both back.
	crate.destroyJoint(joint);
	EXPECT_EQ(world->GetJointCount(), 0);
	// Cutting the joint through one holder must clear the other holder's pointer as well, or the
	// rope would keep a deleted joint.
	EXPECT_EQ(rope.getJoints()[0].first, nullptr);
	box->SetTransform(b2Vec2(9.0f, 9.0f), 1.0f);
	box->SetLinearVelocity(b2Vec2_zero);

	ASSERT_TRUE(storage.load());
	EXPECT_NEAR(box->GetPosition().x, 1.5f, 1e-5f);
	EXPECT_NEAR(box->GetPosition().y, 2.5f, 1e-5f);
	EXPECT_NEAR(box->GetAngle(), 0.25f, 1e-5f);
	EXPECT_NEAR(box->GetLinearVelocity().y, -2.0f, 1e-5f);
	// The rendered position must follow the load. The comparison is exact because both must hold
	// the same float, not two results of a calculation.
	EXPECT_EQ(BodyUserData::of(box)->renderedX, box->GetPosition().x);
	// Both objects have a record for the joint, yet loading must make it once, and both must end
	// up with the same new pointer. The old pointer is gone, so the maps need an entry under the
	// new one.
	ASSERT_EQ(world->GetJointCount(), 1);
	EXPECT_NE(crate.getJoints()[0].first, nullptr);
	EXPECT_EQ(crate.getJoints()[0].first, rope.getJoints()[0].first);
	EXPECT_EQ(crate.getJointMap().count(crate.getJoints()[0].first), 1u);
	EXPECT_EQ(rope.getJointMap().count(rope.getJoints()[0].first), 1u);
	storage.removeFile();
	// The maps outlive the test and would go on naming bodies of a world that no longer exists.
	clearBodyAndJointNameMaps();
}

// A body is saved under "B" followed by its global id, so "g1" gives "Bg1". Without joints the
// "Joints" member is left out altogether rather than written empty.
TEST_F(ObjectFixture, SavedStateWithoutJointsHasOnlyBodies)
{
	TestObject object;
	object.addBody(makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f)), bodyRecord("MainBody", "g1"));
	object.init();
	const Json::Value state = object.savePhysicsState();
	EXPECT_TRUE(state.isMember("Bodies"));
	EXPECT_TRUE(state["Bodies"].isMember("Bg1"));
	EXPECT_FALSE(state.isMember("Joints"));
}

TEST_F(ObjectFixture, BodiesWithoutGlobalIdsKeepTheirOwnSavedState)
{
	TestObject object;
	b2Body* named = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* first = makeBox(world.get(), b2_dynamicBody, b2Vec2(3.0f, 0.0f));
	b2Body* second = makeBox(world.get(), b2_dynamicBody, b2Vec2(6.0f, 0.0f));
	object.addBody(named, bodyRecord("MainBody", "g1"));
	object.addBody(first, bodyRecord("Wheel"));
	object.addBody(second, bodyRecord("Wheel"));
	object.init();
	const Json::Value state = object.savePhysicsState();
	// Bodies without an id would all be called "B", so the second one gets "#2" and does not
	// overwrite the first. The names come back sorted, not in the order of registration, which
	// puts "Bg1" last.
	EXPECT_EQ(state["Bodies"].getMemberNames(), (std::vector<std::string>{"B", "B#2", "Bg1"}));

	// All three are moved away from their saved places, so a body that the load passes over would
	// be found at -9.
	for (b2Body* body : {named, first, second})
		body->SetTransform(b2Vec2(-9.0f, -9.0f), 0.0f);
	object.loadPhysicsState(state);
	EXPECT_NEAR(named->GetPosition().x, 0.0f, 1e-5f);
	EXPECT_NEAR(first->GetPosition().x, 3.0f, 1e-5f);
	EXPECT_NEAR(second->GetPosition().x, 6.0f, 1e-5f);

	// A checkpoint from before the numbering has "B" only: the first such body takes it, the
	// second is left where it is.
	Json::Value older = state;
	older["Bodies"].removeMember("B#2");
	// The first body already stands at 3 after the previous load. Only a new value shows that the
	// record was really applied, while the second must still be at 6.
	older["Bodies"]["B"]["position"]["x"] = 4.0f;
	object.loadPhysicsState(older);
	EXPECT_NEAR(first->GetPosition().x, 4.0f, 1e-5f);
	EXPECT_NEAR(second->GetPosition().x, 6.0f, 1e-5f);
}

TEST_F(ObjectFixture, CorruptPhysicsStateNeverThrowsAndChangesNothingItCannotRead)
{
	TestObject crate, anchorObject;
	b2Body* box = makeBox(world.get(), b2_dynamicBody, b2Vec2(1.0f, 2.0f));
	b2Body* anchor = makeBox(world.get(), b2_staticBody, b2Vec2(1.0f, 6.0f));
	auto* mainRecord = bodyRecord("MainBody", "box1");
	crate.addBody(box, mainRecord);
	crate.setMainProperties(mainRecord);
	anchorObject.addBody(anchor, new BodyProperties("a", "Rope", "MainBody", "", 0, 3, false, false, "", "", "",
	                                                "anchor1"));
	b2DistanceJointDef jd;
	jd.Initialize(box, anchor, box->GetPosition(), anchor->GetPosition());
	b2Joint* joint = world->CreateJoint(&jd);
	crate.addJoint(joint, new WorldObjectProperties("rope", "Crate", "Rope", "", 0, 7, "rope1"));
	crate.init();
	anchorObject.init();
	buildBodyAndJointNameMaps(&crate);
	buildBodyAndJointNameMaps(&anchorObject);
	// The joint is cut beforehand so that a load has one to make; a null pointer and a joint count
	// of zero then show that the bad record made none.
	crate.destroyJoint(joint);
	ASSERT_EQ(crate.getJoints()[0].first, nullptr);

	// Records the body cannot use leave it where it is; joint records that name no bodies make
	// no joint.
	const char* const corrupt[] = {
		R"("a text")",
		R"([1, 2, 3])",
		R"({"Bodies": [1, 2], "Joints": [3]})",
		R"({"Bodies": {"Bbox1": [7]}, "Joints": {"Jrope1": 7}})",
		R"({"Bodies": {"Bbox1": "here"}, "Joints": {"Jrope1": {"bodyA": {}, "bodyB": [5]}}})",
		R"({"Joints": {"Jrope1": {"type": "distance", "bodyA": 12, "bodyB": true}}})",
		R"({"Joints": {"Jrope1": {"type": 3, "bodyA": "box1", "bodyB": "anchor1"}}})",
	};
	// The cases move from a wrong root, through wrong containers and wrong single records, to a
	// joint that names two real bodies but has a number as its type. They share one crate, so a
	// change let through by one case also shows in the next. An exception from the load fails the
	// test.
	for (const char* text : corrupt)
	{
		SCOPED_TRACE(text);
		Json::Value state;
		// Each text is valid JSON and must parse: the wrong shape of the data is under test, not
		// its syntax.
		ASSERT_TRUE(Json::Reader().parse(text, state));
		crate.loadPhysicsState(state);
		EXPECT_NEAR(box->GetPosition().x, 1.0f, 1e-5f);
		EXPECT_NEAR(box->GetPosition().y, 2.0f, 1e-5f);
		EXPECT_EQ(box->GetType(), b2_dynamicBody);
		EXPECT_EQ(crate.getJoints()[0].first, nullptr);
		EXPECT_EQ(world->GetJointCount(), 0);
	}
	clearBodyAndJointNameMaps();
}

TEST_F(ObjectFixture, ProcessingSwitchRestoresOnlyBodiesActiveAtInit)
{
	DefaultWorldObject object;
	b2Body* main = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* asleep = makeBox(world.get(), b2_dynamicBody, b2Vec2(3.0f, 0.0f));
	// Disabled before init, which is when the object notes the bodies that are active. Switching
	// processing off and on again must not wake a body that was already off, so only main comes
	// back.
	asleep->SetEnabled(false);
	object.addBody(main, bodyRecord("MainBody"));
	object.addBody(asleep, bodyRecord("Extra"));
	object.init();
	object.disableProcessing("1", 0.0f);
	EXPECT_FALSE(main->IsEnabled());
	object.enableProcessing("1", 0.0f);
	EXPECT_TRUE(main->IsEnabled());
	EXPECT_FALSE(asleep->IsEnabled());
}

/// A level world with a sound helper, as levels make in their set-up.
class SoundWorld final : public BaseLevelWorld
{
public:
	// The sound helper is made and deleted by this class; an object reaches it through the level
	// passed to setWorld.
	SoundWorld() { _worldSoundHelper = new WorldSoundHelper(this); }
	~SoundWorld() override { delete _worldSoundHelper; }
};

TEST_F(ObjectFixture, SoundsFollowTheObjectAndPauseWithIt)
{
	auto* engine = new RecordingSoundEngine();
	// The manager needs its engine before any sound is made. The test keeps the raw pointer only
	// to count the calls that reach the engine.
	SoundManager::init(engine);
	SoundWorld* level = new SoundWorld();
	{
		// The level outlives its objects, as in the game: an object's sounds go back through it.
		DefaultWorldObject object;
		b2Body* main = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
		object.addBody(main, bodyRecord("MainBody"));
		object.init();
		object.setWorld(level);

		EXPECT_NE(object.playSound("BELL", true), nullptr);
		EXPECT_EQ(engine->count(RecordingSoundEngine::Call::Started, "BELL"), 1);
		// Unlike playSound, which starts "BELL" at once, this only creates the sound: the engine
		// sees no start of "HUM" until start is called.
		BaseSound* hum = object.createSoundOnBody(main, "HUM", false);
		ASSERT_NE(hum, nullptr);
		EXPECT_EQ(engine->count(RecordingSoundEngine::Call::Started, "HUM"), 0);
		hum->start();
		// Processing that stops must pause a running sound of the object, and processing that
		// resumes must let it go on.
		object.disableProcessing("1", 0.0f);
		EXPECT_TRUE(hum->isPaused());
		object.enableProcessing("1", 0.0f);
		EXPECT_FALSE(hum->isPaused());
		object.removeSound(hum);
		// Two sounds were made and the hum was removed, so the helper still holds one, the bell.
		EXPECT_EQ(level->getWorldSoundHelper()->getSoundCount(), 1u);
	}
	// The level goes first and the sound manager last, the reverse of the order in which they were
	// set up.
	level->release();
	SoundManager::destroyInstance();
}
} // namespace worldobjecttest
