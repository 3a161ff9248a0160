// Whatever stops the hero is drawn where it stands: in every level of the table, each solid
// fixture the hero's own fixtures collide with lies under a picture (a sprite, a skeleton or a
// drawn node of the level's world) over most of its area. A wall nobody sees, or a slab whose
// picture ends short of its body, stops the hero on what looks like open ground.
#include "app/helpers/GeometryHelpers.h"
#include "app/scenes/SceneChanges.h"
#include "content/ResourceContent.h"
#include "content/ResourceLoadManager.h"
#include "content/WorldContent.h"
#include "content/format/PhysicsWorld.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllersManager.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/nodes/SkeletonRenderer.h"
#include "ShippedLevelTest.h"
#include "support/FrameStepper.h"
#include "support/ShippedContent.h"
#include "support/RecordingSoundEngine.h"
#include "view/parallax/PlatformerParallaxLayer.h"
#include "view/parallax/RadialParallaxLayer.h"
#include "world/entities/EntityManager.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/WorldObject.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
/// Where a picture is drawn: a rectangle of its own (turned with it) and the step from the
/// reference space (the layer the bodies' pictures stand in, in points) into the picture's.
struct Picture
{
	engine::Mat4 fromReference;
	engine::Rect own;
	bool covers(const b2Vec2& metres) const
	{
		const engine::Vec2 points = metersToPixels(metres.x, metres.y);
		return own.containsPoint(fromReference.transformPoint(points));
	}
};

/// Obstacles drawn by other means than a picture on their body, by object name.
const std::set<std::string> kDrawnOtherwise = {
	"Planet", // draws its own ground round its circle into a texture of its own
};

/// Known faults not mended yet, by level file and object name: each still stops the hero where
/// too little of it is drawn. The check fails once one of them is drawn, so the list only shrinks.
const std::map<std::string, std::set<std::string>> kNotDrawnYet = {};

/// Points spread evenly over the fixture's area (edges and chains, which hold none, over their box).
std::vector<b2Vec2> samplesOf(b2Fixture* fixture)
{
	b2AABB aabb;
	aabb.lowerBound.Set(1e9f, 1e9f);
	aabb.upperBound.Set(-1e9f, -1e9f);
	for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
	{
		b2AABB part;
		fixture->GetShape()->ComputeAABB(&part, fixture->GetBody()->GetTransform(), child);
		aabb.Combine(part);
	}
	const bool solid = fixture->GetType() == b2Shape::e_polygon || fixture->GetType() == b2Shape::e_circle;
	constexpr int kSteps = 24;
	std::vector<b2Vec2> samples;
	for (int i = 0; i < kSteps; ++i)
		for (int j = 0; j < kSteps; ++j)
		{
			const b2Vec2 point(aabb.lowerBound.x + (aabb.upperBound.x - aabb.lowerBound.x) * (i + 0.5f) / kSteps,
			                   aabb.lowerBound.y + (aabb.upperBound.y - aabb.lowerBound.y) * (j + 0.5f) / kSteps);
			if (!solid || fixture->TestPoint(point))
				samples.push_back(point);
		}
	return samples;
}

/// The share of the fixture's area under at least one picture.
float coveredShare(b2Fixture* fixture, const std::vector<Picture>& pictures)
{
	const std::vector<b2Vec2> samples = samplesOf(fixture);
	if (samples.empty())
		return 1.0f;
	const auto drawn = std::count_if(samples.begin(), samples.end(), [&pictures](const b2Vec2& point) {
		return std::any_of(pictures.begin(), pictures.end(), [&point](const Picture& p) { return p.covers(point); });
	});
	return static_cast<float>(drawn) / static_cast<float>(samples.size());
}

/// Whether the node puts something on screen in front of the backdrop: a sprite with its
/// picture, a render texture (which draws its own sprite), a skeleton, or drawn shapes. The sky,
/// far behind everything, hides nothing.
bool isPicture(const engine::Node* node)
{
	constexpr int kBackdropOrder = -5;
	if (node->getLocalZOrder() <= kBackdropOrder)
		return false;
	if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
		return sprite->getTexture() != nullptr && sprite->getOpacity() > 0;
	if (auto* texture = dynamic_cast<const engine::RenderTexture*>(node))
		return texture->getSprite() != nullptr;
	if (auto* skeleton = dynamic_cast<const skeleton::SkeletonRenderer*>(node))
		return skeleton->getSkeletonData() != nullptr;
	return dynamic_cast<const engine::DrawNode*>(node) != nullptr;
}

/// A sprite or a render texture by its own rectangle, turned with it; other pictures by their box
/// in their parent.
Picture pictureOf(const engine::Node* node, const engine::Mat4& referenceToWorld)
{
	if (dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::RenderTexture*>(node))
		return Picture{node->getNodeToWorldTransform().getInversed() * referenceToWorld,
		               engine::Rect(0.0f, 0.0f, node->getContentSize().width, node->getContentSize().height)};
	const engine::Mat4 parentToWorld = node->getParent() ? node->getParent()->getNodeToWorldTransform() : engine::Mat4();
	return Picture{parentToWorld.getInversed() * referenceToWorld, node->getBoundingBox()};
}

void collectPictures(const engine::Node* node, const engine::Node* skip, const engine::Mat4& referenceToWorld,
                     std::vector<Picture>* pictures)
{
	if (node == skip || !node->isVisible())
		return;
	// A parallax layer draws its pictures away from where they stand (behind the planet or over its
	// rim): they draw no wall.
	if (dynamic_cast<const RadialParallaxLayer*>(node) || dynamic_cast<const PlatformerParallaxLayer*>(node))
		return;
	if (isPicture(node))
		pictures->push_back(pictureOf(node, referenceToWorld));
	for (const engine::Node* child : node->getChildren())
		collectPictures(child, skip, referenceToWorld, pictures);
}

bool collides(const b2Filter& a, const b2Filter& b)
{
	if (a.groupIndex == b.groupIndex && a.groupIndex != 0)
		return a.groupIndex > 0;
	return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

/// The source tree, where the creature classes are found: this file lies in its tests/ folder.
std::string sourceDir()
{
	const std::string here = __FILE__;
	return here.substr(0, here.rfind("/tests/"));
}

class ShippedScenesDrawn : public ShippedLevelTest
{
protected:
	/// The level's solid fixtures the hero meets that no picture covers over most of their area:
	/// the object's name and a line on where it is and how much of it is drawn.
	std::vector<std::pair<std::string, std::string>> undrawnObstacles(LevelSceneInfo* row)
	{
		std::vector<std::pair<std::string, std::string>> undrawn;
		WorldContent* content = nullptr;
		BaseLevelWorld* world = buildLevel(row, &content);
		if (!world)
			return undrawn;
		_frames.step(3);

		WorldObject* player = content->findObjectByName("Player");
		EXPECT_NE(player, nullptr);
		std::vector<b2Fixture*> hero;
		std::set<b2Body*> heroBodies;
		if (player)
			for (const WorldObject::BodyInfo& body : player->getBodies())
			{
				heroBodies.insert(body.first);
				for (b2Fixture* f = body.first->GetFixtureList(); f; f = f->GetNext())
					if (!f->IsSensor())
						hero.push_back(f);
			}

		// Pictures measured in the space the bodies' pictures are placed in: the hero's.
		const engine::Node* heroNode = nullptr;
		if (auto* shown = player ? player->asLevelObject() : nullptr)
			heroNode = shown->getMainNode();
		const engine::Node* reference = heroNode && heroNode->getParent() ? heroNode->getParent() : world->getMainLayer();
		std::vector<Picture> pictures;
		collectPictures(world, world->getDebugLayer(), reference->getNodeToWorldTransform(), &pictures);

		// Every body of the world, the ones no object claims too: an orphan wall stops the hero all the same.
		std::map<b2Body*, WorldObject*> owners;
		for (WorldObject* object : content->getObjects())
			for (const WorldObject::BodyInfo& body : object->getBodies())
				owners.emplace(body.first, object);
		for (b2Body* body = content->getPhysicsWorld()->GetBodyList(); body; body = body->GetNext())
		{
			const auto owner = owners.find(body);
			WorldObject* object = owner != owners.end() ? owner->second : nullptr;
			const std::string name = object ? object->getName() : "a body of no object";
			// Creatures and bosses are drawn by skeletons that move with them, not by the still world;
			// a body switched off stops nobody.
			if (kDrawnOtherwise.count(name) || (object && _creatures.count(ShippedContent::classOf(object))) ||
			    heroBodies.count(body) || !body->IsEnabled())
				continue;
			for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
			{
				if (f->IsSensor() || std::none_of(hero.begin(), hero.end(), [f](b2Fixture* h) {
					    return collides(h->GetFilterData(), f->GetFilterData());
				    }))
					continue;
				const float share = coveredShare(f, pictures);
				if (share < kCoveredEnough)
				{
					std::ostringstream line;
					const b2Vec2 at = body->GetPosition();
					line << name << " at (" << at.x << ", " << at.y << "): " << static_cast<int>(share * 100)
					     << "% drawn";
					undrawn.emplace_back(name, line.str());
				}
			}
		}

		stopLevel(world);
		return undrawn;
	}

	/// Most of a box: a picture ending a hand short of its wall still leaves the wall drawn.
	static constexpr float kCoveredEnough = 0.8f;
	const std::set<std::string> _creatures = ShippedContent::creatureClasses(sourceDir());
};

TEST(SceneCoverage, ShareOfAFixtureUnderPictures)
{
	// A 4 x 1 m slab, turned a quarter round: pictures are matched against its true area.
	b2World physics(b2Vec2(0.0f, 0.0f));
	b2BodyDef def;
	def.position.Set(10.0f, 0.0f);
	def.angle = b2_pi / 2.0f;
	b2PolygonShape slab;
	slab.SetAsBox(2.0f, 0.5f);
	b2Fixture* fixture = physics.CreateBody(&def)->CreateFixture(&slab, 0.0f);
	auto box = [](float left, float bottom, float right, float top) {
		const engine::Vec2 low = metersToPixels(left, bottom);
		const engine::Vec2 high = metersToPixels(right, top);
		return Picture{engine::Mat4(), engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y)};
	};
	const struct
	{
		std::vector<Picture> pictures;
		float share;
	} cases[] = {
		{{}, 0.0f},
		{{box(9.0f, -3.0f, 11.0f, 3.0f)}, 1.0f},
		// Drawn as it would lie unturned: only its middle is under the picture.
		{{box(8.0f, -0.5f, 12.0f, 0.5f)}, 0.25f},
		{{box(9.0f, -3.0f, 11.0f, 0.0f)}, 0.5f},
		// Two halves drawn apart, overlapping, count once.
		{{box(9.0f, -3.0f, 11.0f, 0.5f), box(9.0f, -0.5f, 11.0f, 3.0f)}, 1.0f},
		{{box(20.0f, 20.0f, 22.0f, 22.0f)}, 0.0f},
	};
	for (const auto& c : cases)
		EXPECT_NEAR(coveredShare(fixture, c.pictures), c.share, 0.05f);
}

TEST(SceneCoverage, HeroMeetsWhatHisFilterAndTheOthersLetThrough)
{
	b2Filter hero;
	b2Filter plain;
	b2Filter ghost;
	ghost.maskBits = 0;
	b2Filter planetOnly;
	planetOnly.maskBits = 0x0002;
	b2Filter sameGroup;
	sameGroup.groupIndex = -3;
	b2Filter heroInGroup;
	heroInGroup.groupIndex = -3;
	EXPECT_TRUE(collides(hero, plain));
	EXPECT_FALSE(collides(hero, ghost));
	EXPECT_FALSE(collides(hero, planetOnly));
	EXPECT_FALSE(collides(heroInGroup, sameGroup));
}

TEST_F(ShippedScenesDrawn, EverythingTheHeroCanRunIntoIsDrawnWhereItStands)
{
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		if (!row || !row->getLevelInfo() ||
		    !engine::FileUtils::getInstance()->isFileExist(row->getLevelInfo()->getWorldPath()))
			continue;
		const std::string path = row->getLevelInfo()->getWorldPath();
		SCOPED_TRACE(path);
		row->getLevelInfo()->deleteSaveFile();
		const auto known = kNotDrawnYet.find(path);
		std::set<std::string> stillUndrawn;
		for (const auto& [name, line] : undrawnObstacles(row))
		{
			if (known != kNotDrawnYet.end() && known->second.count(name))
				stillUndrawn.insert(name);
			else
				ADD_FAILURE() << path << ": " << line;
		}
		if (known == kNotDrawnYet.end())
			continue;
		for (const std::string& name : known->second)
		{
			EXPECT_TRUE(stillUndrawn.count(name)) << path << ": " << name << " is drawn now: take it off the list";
		}
	}
}
} // namespace
