/*
 * Checks that one update copies the camera node's position and scale to both sound places as their
 * listener values, with the camera retained by the test until the handler has stopped, so that the
 * node exists throughout.
 */
#include "engine/nodes/Node.h"
#include "media/soundplaces/SoundPlace.h"
#include "level/handlers/SoundPlacesHandler.h"

#include <gtest/gtest.h>

namespace
{
struct Place final : SoundPlace
{
};
} // namespace

TEST(SoundPlacesHandler, PlacesFollowTheCamera)
{
	engine::Node* camera = engine::Node::create();
	camera->retain();
	Place a, b;
	SoundPlacesHandler handler({&a, &b}, camera);
	EXPECT_TRUE(handler.start());
	camera->setPosition(engine::Vec2(120.0f, -40.0f));
	camera->setScale(0.5f);
	handler.update(1.0f / 60.0f);
	for (const Place* place : {&a, &b})
	{
		EXPECT_FLOAT_EQ(place->getListenerPosition().x, 120.0f);
		EXPECT_FLOAT_EQ(place->getListenerPosition().y, -40.0f);
		EXPECT_FLOAT_EQ(place->getListenerScale(), 0.5f);
	}
	EXPECT_TRUE(handler.stop());
	camera->release();
}
