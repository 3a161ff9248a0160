#include "bosses/BossTestSupport.h"

#include "content/WorldContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace objecttest;
using namespace bosstest;

// Level 5's spike wave picks its spikes by their part's own "ObjectID", not their object id:
// both bounds count, other type names find nothing, content order is kept.
TEST(PartIdFinderTest, SelectsByThePartsOwnIdWithinTheBounds)
{
	SceneBuilder scene;
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Wait", "Sleep", "Grow", "Push"})
		skeleton.animation(name, 0.5f);
	skeleton.write(resourceFolder() + "/world/animations/PartIdMushroom");
	const struct
	{
		const char* name;
		int objectId;
	} mushrooms[] = {{"Below", 9}, {"Low", 10}, {"Mid", 17}, {"High", 28}, {"Above", 29}};
	int baseId = 1;
	for (const auto& m : mushrooms)
	{
		// Object ids run the other way, so a finder by object id would pick others.
		const int body = addObjectBody(scene, 0, b2Vec2(3.0f * baseId, 0.0f), "JumpMushroom", 30 - baseId, m.name);
		SceneBuilder::setIntProperty(scene.body(body), "ObjectID", m.objectId);
		Json::Value& cap = scene.addBox(body, 1.0f, 0.2f, 1.0f, b2Vec2(0.0f, 1.0f));
		setFixturePart(cap, "JumpMushroom", 30 - baseId, "Cap", "Platform");
		Json::Value& image = scene.addImage(body, "", 1.0f, "JumpMushroom");
		SceneBuilder::setPart(image, "JumpMushroom", 30 - baseId, "JumpMushroom");
		SceneBuilder::setStringProperty(image, "AnimationFile", "PartIdMushroom/skeleton");
		++baseId;
	}
	Level level(scene);

	std::vector<std::string> names;
	for (WorldObject* object : level.content->findObjectsByTypeInPartIdRange(10, 28, "JumpMushroom"))
		names.push_back(object->getName());
	EXPECT_EQ(names, (std::vector<std::string>{"Low", "Mid", "High"}));
	EXPECT_TRUE(level.content->findObjectsByTypeInPartIdRange(10, 28, "Spike").empty());
	EXPECT_EQ(level.content->findObjectsByTypeInPartIdRange(17, 17, "JumpMushroom").size(), 1u);
}
