/*
 * Checks that an inventory item's state, body and picture change together, for a key drawn by a
 * skeleton and a bell drawn by a sprite. Both come from one shared scene and are driven by
 * setState, by loading a saved status or by letting them fall. Leaving the world disables the body
 * at once, while the picture is handled through animations, opacity and its own placement updates.
 * The saved form is a single number, of which 0 is InWorld and 1 is Hidden.
 */
#include "../ObjectTestSupport.h"

#include "engine/actions/Action.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/items/SpriteInventoryObject.h"
#include "view/effects/FlickeringSprite.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/properties/BodyUserData.h"

using namespace objecttest;

namespace
{
/// Floors at x = 0 (ground) and x = 30 (not ground); a skeleton key over the first, a
/// picture bell over the second or the first.
SceneBuilder itemScene(const b2Vec2& bellAt = b2Vec2(0.0f, 4.0f))
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addFloor(scene, false, 2, b2Vec2(30.0f, 0.0f));

	const int key = addObjectBody(scene, 2, b2Vec2(0.0f, 2.0f), "SpineInventoryObject", 5, "Key");
	// Key and bell share a positive group, and Box2D's default filter lets such fixtures collide
	// whatever their masks say. That the bell still falls through the key is therefore not the
	// filter's doing.
	scene.addBox(key, 0.2f, 0.1f)["filter-groupIndex"] = 1;
	SceneBuilder::setStringProperty(scene.body(key), "CustomProperty",
	                                "{\"InventoryObject\": {\"InventoryObjectState\": \"InWorld\", \"TypeName\": \"KEY\"}}");
	Json::Value& animation = scene.addImage(key, "", 3.0f, "Animation");
	SceneBuilder::setPart(animation, "SpineInventoryObject", 5, "Image");
	SceneBuilder::setStringProperty(animation, "AnimationFile", writeSkeleton("ItemKey", {"Lie", "Inventory"}));

	const int bell = addObjectBody(scene, 2, bellAt, "SpriteInventoryObject", 6, "Bell");
	scene.addBox(bell, 0.3f, 0.3f)["filter-groupIndex"] = 1;
	// No state is given here, unlike for the key; the bell still starts in the world, since it
	// falls without any setState call.
	SceneBuilder::setStringProperty(scene.body(bell), "CustomProperty",
	                                "{\"InventoryObject\": {\"TypeName\": \"BELL\"}}");
	Json::Value& picture = scene.addImage(bell, writePicture("bell", 24, 24), 4.0f, "bell");
	SceneBuilder::setPart(picture, "SpriteInventoryObject", 6, "Image");
	SceneBuilder::setFloat(picture, "scale", 0.6f);
	return scene;
}

// Answers an empty string when there is no skeleton or nothing plays on track 0, so a comparison
// with an animation name fails instead of following a null pointer.
std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(SpineInventoryObjectTest, HideAndShowToggleBodyFadesAndAnimations)
{
	Level level(itemScene());
	auto* key = level.find<SpineInventoryObject>("Key");
	ASSERT_NE(key, nullptr);
	EXPECT_EQ(key->getType(), 123);
	EXPECT_EQ(key->getItemType(), 10);
	EXPECT_TRUE(key->isInventoryObject());
	SkeletonAnimationBody* skeleton = key->getSkeleton();
	ASSERT_NE(skeleton, nullptr);
	b2Body* body = key->getMainBody();

	level.steps(60);
	EXPECT_NEAR(body->GetPosition().y, 0.6f, 0.05f) << "an item in the world rests on ground";

	std::vector<std::string> calls;
	key->onInInventory = [&calls]() { calls.push_back("inInventory"); };
	key->onInWorld = [&calls]() { calls.push_back("inWorld"); };
	key->onStateChanged = [&calls](InventoryObject*) { calls.push_back("changed"); };
	// Given just before the state change, so that the zero speed found afterwards shows a real
	// reset and not a key already at rest.
	body->SetLinearVelocity(b2Vec2(0.0f, -3.0f));
	key->setState(InInventory);
	EXPECT_FALSE(body->IsEnabled());
	EXPECT_EQ(body->GetLinearVelocity().y, 0.0f) << "hidden while moving keeps no speed";
	EXPECT_EQ(animationOf(skeleton), "Inventory");
	EXPECT_NE(skeleton->getActionByTag(1001), nullptr);
	EXPECT_TRUE(static_cast<bool>(skeleton->followOverride));

	key->setState(InWorld);
	EXPECT_TRUE(body->IsEnabled());
	EXPECT_TRUE(body->IsAwake());
	EXPECT_EQ(skeleton->getOpacity(), 0);
	EXPECT_NE(skeleton->getActionByTag(1000), nullptr);
	// Showing the key removes the action left by hiding it, tag 1001, before that one has run out;
	// only the one tagged 1000 remains to work on the picture.
	EXPECT_EQ(skeleton->getActionByTag(1001), nullptr);
	EXPECT_EQ(animationOf(skeleton), "Lie");
	EXPECT_FALSE(static_cast<bool>(skeleton->followOverride));
	// The callback for the particular state comes before the general one, in both directions.
	EXPECT_EQ(calls, (std::vector<std::string>{"inInventory", "changed", "inWorld", "changed"}));
}

TEST(SpineInventoryObjectTest, InventoryStatusRoundTripsAndPlacingMovesItExactly)
{
	Json::Value saved;
	{
		Level level(itemScene());
		auto* key = level.find<SpineInventoryObject>("Key");
		// Hidden differs from the InWorld state the scene starts with, so the bad loads further
		// down would be noticed if they reset the item instead of leaving it alone.
		key->setState(Hidden);
		saved = savedState(key);
	}
	EXPECT_EQ(saved, member("InventoryStatus", 1));

	Level level(itemScene());
	auto* key = level.find<SpineInventoryObject>("Key");
	loadState(key, saved);
	EXPECT_EQ(key->getState(), Hidden);
	EXPECT_FALSE(key->getMainBody()->IsEnabled());
	loadState(key, member("InventoryStatus", 7));
	EXPECT_EQ(key->getState(), Hidden) << "an unknown state changes nothing";
	loadState(key, member("InventoryStatus", "InWorld"));
	EXPECT_EQ(key->getState(), Hidden) << "a wrong value type changes nothing";

	// Put back at another object's body, exactly there and at its angle.
	auto* bell = level.find<SpriteInventoryObject>("Bell");
	// Moved away from both starting places, (0, 2) and (0, 4), and turned, so that position and
	// angle can only match if they were taken from the bell's body.
	bell->getMainBody()->SetTransform(b2Vec2(3.0f, 2.0f), 0.5f);
	key->setState(InWorld);
	key->placeAtObject(bell);
	EXPECT_EQ(key->getMainBody()->GetPosition(), b2Vec2(3.0f, 2.0f));
	EXPECT_FLOAT_EQ(key->getMainBody()->GetAngle(), 0.5f);
	const BodyUserData* data = BodyUserData::of(key->getMainBody());
	ASSERT_NE(data, nullptr);
	EXPECT_FLOAT_EQ(data->previousX, 3.0f) << "the skeleton does not glide from the old place";
}

TEST(SpriteInventoryObjectTest, BellRingsOnGroundAndPassesThroughOtherFixtures)
{
	{
		Level level(itemScene());
		auto* bell = level.find<SpriteInventoryObject>("Bell");
		ASSERT_NE(bell, nullptr);
		EXPECT_EQ(bell->getType(), 115);
		ASSERT_NE(bell->getSprite(), nullptr);
		level.steps(90);
		EXPECT_GE(level.started("BELL_FALL"), 1);
		// The bell's box reaches 0.3 below its centre and the key's 0.1, so resting heights of 0.8
		// and 0.6 both put the floor's top at 0.5.
		EXPECT_NEAR(bell->getMainBody()->GetPosition().y, 0.8f, 0.05f);
		EXPECT_NEAR(level.body("Key")->GetPosition().x, 0.0f, 0.01f) << "the bell passed through the key";
	}
	Level level(itemScene(b2Vec2(30.0f, 3.0f)));
	level.steps(90);
	// Had this floor held the bell, it would rest near 0.8 as on the ground floor.
	EXPECT_LT(level.body("Bell")->GetPosition().y, -1.0f) << "a floor that is not ground does not hold it";
	EXPECT_EQ(level.started("BELL_FALL"), 0);
}

TEST(SpriteInventoryObjectTest, HiddenPictureStaysWhereItFadedAndShowsAgainOnItsBody)
{
	Level level(itemScene());
	auto* bell = level.find<SpriteInventoryObject>("Bell");
	FlickeringSprite* sprite = bell->getSprite();
	ASSERT_NE(sprite, nullptr);
	bell->updateSpritePlacement(0.0f);
	const engine::Vec2 shown = sprite->getPosition();

	bell->setState(InInventory);
	EXPECT_FALSE(bell->getMainBody()->IsEnabled());
	// The body moves while the item is in the inventory, yet the placement update must leave the
	// sprite alone; only after InWorld and a step does it follow again.
	bell->placeAt(10.0f, 10.0f, 0.0f);
	bell->updateSpritePlacement(0.0f);
	EXPECT_EQ(sprite->getPosition(), shown);

	bell->setState(InWorld);
	EXPECT_EQ(sprite->getOpacity(), 0);
	level.steps(1);
	bell->updateSpritePlacement(0.0f);
	EXPECT_NE(sprite->getPosition(), shown);
	EXPECT_EQ(savedState(bell), member("InventoryStatus", 0));

	// Processing switches visibility without a state change: the bell is InWorld throughout.
	bell->disableProcessing("any", 0.0f);
	EXPECT_FALSE(sprite->isVisible());
	bell->enableProcessing("any", 0.0f);
	EXPECT_TRUE(sprite->isVisible());
}
