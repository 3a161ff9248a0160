/*
 * Tests the typed custom properties that b2dJson keeps for each item, looked up by the item's
 * address, and the small records that save a display node's state. A property record comes into
 * being when a lookup asks for it or a value is set or read, and is written back as a list ordered
 * by kind and then by name.
 */
#include "world/objects/PhysicsStateRecords.h"
#include "content/format/b2dJson.h"
#include "engine/nodes/Node.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <json/reader.h>

#include <memory>

TEST(PropertyStore, RecordsAreMadeOnDemand)
{
	b2dJson scene;
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), false, 0.0f);
	b2BodyDef def;
	b2Body* body = world.CreateBody(&def);
	EXPECT_EQ(scene.findItemProperties(body, false), nullptr);
	b2dJsonItemProperties* created = scene.findItemProperties(body, true);
	ASSERT_NE(created, nullptr);
	EXPECT_EQ(scene.findItemProperties(body, false), created);
	// The world itself was given no record; the one made above belongs to the body.
	EXPECT_TRUE(scene.writeItemProperties(&world).isNull());

	// A lookup with a default adds nothing; an indexed read adds the zero value.
	EXPECT_EQ(created->getString("TypeName", "dflt"), "dflt");
	EXPECT_FALSE(created->hasString("TypeName"));
	EXPECT_EQ(created->strings["TypeName"], "");
	EXPECT_TRUE(created->hasString("TypeName"));

	// An element with no kind member sets nothing and makes no record.
	Json::Value item;
	item["customProperties"][0]["name"] = "Empty";
	scene.readItemProperties(&world, item);
	EXPECT_EQ(scene.findItemProperties(&world, false), nullptr);
	scene.readItemProperties(nullptr, item);
}

TEST(PropertyStore, WritesKindsInOrder)
{
	b2dJson scene;
	// Only the address matters as a key, so a plain int can play the item.
	int item = 0;
	scene.setVec2Property(&item, b2Vec2(0.0f, 0.0f), "Dir");
	scene.setFloatProperty(&item, 0.5f, "Alpha");
	scene.setIntProperty(&item, 1, "Beta");
	scene.setBoolProperty(&item, false, "Zed");
	scene.setStringProperty(&item, "x", "Name");
	scene.setIntProperty(&item, 2, "Aardvark");
	scene.setIntProperty(&item, 3, "Aardvark");
	// Seven calls leave six entries, as the second "Aardvark" replaces 2 with 3. Order is int,
	// float, string, bool, vec2, sorted by name within a kind, whatever the order of the calls.
	const Json::Value list = scene.writeItemProperties(&item);
	ASSERT_EQ(list.size(), 6u);
	const char* names[] = {"Aardvark", "Beta", "Alpha", "Name", "Zed", "Dir"};
	for (Json::ArrayIndex i = 0; i < list.size(); ++i)
		EXPECT_EQ(list[i]["name"].asString(), names[i]);
	EXPECT_EQ(list[0]["int"], Json::Value(3));
	EXPECT_TRUE(list[2]["float"].isDouble());
	EXPECT_DOUBLE_EQ(list[2]["float"].asDouble(), 0.5);
	EXPECT_EQ(list[4]["bool"], Json::Value(false));
	EXPECT_EQ(list[5]["vec2"], Json::Value(0));
	EXPECT_EQ(list[5].size(), 2u);
}

TEST(PropertyStore, ImageRecords)
{
	engine::Node* node = engine::Node::create();
	// Holds the node until the release() at the end.
	node->retain();
	node->setScaleX(2.0f);
	node->setOpacity(200);
	const Json::Value record = writeImageState(node);
	EXPECT_EQ(record["Visible"], Json::Value(true));
	EXPECT_TRUE(record["ScaleX"].isDouble());
	EXPECT_DOUBLE_EQ(record["ScaleX"].asDouble(), 2.0);
	EXPECT_EQ(record["Opacity"], Json::Value(200));

	// Unlike a body record, an image record changes just the members it has: scale and visibility
	// stay.
	Json::Value onlyOpacity;
	onlyOpacity["Opacity"] = 128;
	readImageState(node, onlyOpacity);
	EXPECT_EQ(node->getOpacity(), 128);
	EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
	EXPECT_TRUE(node->isVisible());

	Json::Value all;
	all["Visible"] = false;
	all["ScaleX"] = 1.0;
	all["ScaleY"] = 0.5;
	all["Opacity"] = 255;
	readImageState(node, all);
	EXPECT_FALSE(node->isVisible());
	EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
	// A value that is no object must be tolerated.
	readImageState(node, Json::Value("not a record"));
	node->release();
}
