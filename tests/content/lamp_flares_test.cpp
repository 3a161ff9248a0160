// A lamp's lens flare shines from its flame: in every level of the table, each light with a lens
// flare stands within a few centimetres of the flame a skeleton draws beside it (a candle's, a
// checkpoint lamp's), once the level has run a second and the candles burn. A flare off its flame
// glares over the candle's wax or the air over a lamp.
#include "ShippedLevelTest.h"
#include "app/helpers/GeometryHelpers.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/attachments/Attachment.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "view/lights/LightSource.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace lampflares
{
/// How far a flare may stand from its flame's middle.
constexpr float kFlareReach = 0.05f;

/// The middle of every flame region the level's skeletons draw, in metres round the planet's
/// centre (the main layer's space, where bodies are placed).
std::vector<b2Vec2> flamesOf(WorldContent* content, engine::Node* mainLayer)
{
	std::vector<b2Vec2> flames;
	const engine::Mat4 fromWorld = mainLayer->getNodeToWorldTransform().getInversed();
	for (WorldObject* object : content->getObjects())
	{
		auto* shown = dynamic_cast<DefaultWorldObject*>(object);
		if (!shown)
			continue;
		for (SkeletonAnimationBody* shape : shown->getSkeletonAnimations())
		{
			skeleton::Skeleton* drawn = shape ? shape->getSkeleton() : nullptr;
			const skeleton::Slot* slot = drawn ? drawn->findSlot("flame") : nullptr;
			const skeleton::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
			if (!attachment || attachment->getType() != skeleton::AttachmentType::Region)
				continue;
			float vertices[8];
			static_cast<const skeleton::RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), vertices);
			const engine::Vec2 middle(0.25f * (vertices[0] + vertices[2] + vertices[4] + vertices[6]),
			                          0.25f * (vertices[1] + vertices[3] + vertices[5] + vertices[7]));
			const engine::Vec2 points =
				(fromWorld * shape->getNodeToWorldTransform()).transformPoint(middle);
			const engine::Vec2 metres = pixelsToMeters(points.x, points.y);
			flames.emplace_back(metres.x, metres.y);
		}
	}
	return flames;
}

class LampFlares : public ShippedLevelTest
{
};

TEST_F(LampFlares, EveryFlareShinesFromItsLampsFlame)
{
	int flares = 0;
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		if (!row || !row->getLevelInfo())
			continue;
		const std::string path = row->getLevelInfo()->getWorldPath();
		if (!engine::FileUtils::getInstance()->isFileExist(path))
			continue;
		SCOPED_TRACE(path);
		row->getLevelInfo()->deleteSaveFile();
		WorldContent* content = nullptr;
		BaseLevelWorld* world = buildLevel(row, &content);
		if (!world)
			continue;
		_frames.stepSeconds(1.0f);
		const std::vector<b2Vec2> flames = flamesOf(content, world->getMainLayer());
		for (WorldObject* object : content->getObjects())
		{
			auto* light = dynamic_cast<LightSource*>(object);
			if (!light || !light->getLensFlare() || !light->getMainBody())
				continue;
			++flares;
			const b2Vec2 at = light->getMainBody()->GetPosition();
			float nearest = std::numeric_limits<float>::max();
			for (const b2Vec2& flame : flames)
				nearest = std::min(nearest, (flame - at).Length());
			EXPECT_LE(nearest, kFlareReach) << object->getName() << "'s flare stands " << nearest
			                                << " m from the nearest flame";
		}
		stopLevel(world);
	}
	EXPECT_GT(flares, 0) << "the levels' lamps carry lens flares";
}
} // namespace lampflares
