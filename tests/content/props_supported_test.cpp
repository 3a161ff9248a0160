// Props over the way stand on something or hang from something: in the shipped levels, each prop
// named below, once its level has run a couple of seconds, has under its picture's foot (toward
// the planet's centre) the ground, a solid body of something else or a support picture within a
// few centimetres, that itself comes down to the ground or a solid body; or, hanging, a support
// picture over its top that reaches up to a solid body or out of the view. Supports are pictures
// only, named with "Support" (tools/scenegen's PlanetLevelBuilder::supportDown and supportUp).
#include "ShippedLevelTest.h"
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
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "input/ControllersManager.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/attachments/Attachment.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonRenderer.h"
#include "support/FrameStepper.h"
#include "support/RecordingSoundEngine.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/properties/ImageProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
/// How far under a foot (or over a top) what holds it may be.
constexpr float kPropGap = 0.05f;
/// How high over the ground a hanging support must reach when no solid body ends it: over the top
/// of the hero's view (the camera shows some 8 m over the way he walks).
constexpr float kPropViewTop = 9.0f;
/// Supports stacked on supports: a long post is several copies of one picture.
constexpr int kPropChain = 24;

enum class Held
{
	Stands,
	Hangs
};

struct Prop
{
	const char* level;
	const char* object;
	/// The picture's name; copies laid side by side carry it with their place after it.
	const char* picture;
	Held held;
};

const Prop kProps[] = {
	{"level_data/lvl1.json", "CheckPoint", "CheckPoint0", Held::Stands},
	{"level_data/lvl4.json", "CheckPoint", "CheckPoint0", Held::Stands},
	{"level_data/lvl4.json", "CheckPointCatcher", "CheckPoint0", Held::Hangs},
	// The far doors, closed at the start (the near ones are swung open).
	{"level_data/lvl4.json", "DoorsB", "DoorsBImage", Held::Hangs},
	{"level_data/lvl4.json", "Catcher", "Catcher", Held::Stands},
	{"level_data/lvl6.json", "PlatformLever", "Lever", Held::Stands},
	{"level_data/lvl17.json", "GraveCheckPoint", "CheckPoint0", Held::Stands},
	{"level_data/lvl17.json", "Home", "Home", Held::Stands},
	{"level_data/lvl18.json", "Home", "Home", Held::Stands},
	{"level_data/lvl6.json", "ElevatorLedge", "ElevatorLedgeImage", Held::Stands},
	{"level_data/lvl12.json", "StartLedge", "StartLedgeImage", Held::Stands},
	{"level_data/lvl12.json", "Act2Bones", "Animation", Held::Stands},
	{"level_data/lvl12.json", "BreakBridge", "BridgePlank", Held::Stands},
	{"level_data/lvl12.json", "Trap", "TrapImage", Held::Hangs},
	{"level_data/lvl19.json", "DoorOutTrap", "DoorOutTrapImage", Held::Hangs},
	{"level_data/lvl19.json", "DoorInTrap", "DoorInTrapImage", Held::Hangs},
	{"level_data/lvl19.json", "DeadlyCeiling", "DeadlyCeilingImage", Held::Hangs},
	{"level_data/lvl19.json", "PileMovingBlock", "PileBlockImage", Held::Hangs},
	{"level_data/lvl19.json", "SpiderLedge", "SpiderLedgeImage", Held::Stands},
	{"level_data/lvl19.json", "SpiderBellGuard", "Spider", Held::Hangs},
	{"level_data/lvl22.json", "Catcher", "Catcher", Held::Stands},
	{"level_data/lvl22.json", "Bridge", "BridgeImage", Held::Stands},
	{"level_data/lvl22.json", "CheckPoint", "CheckPoint0", Held::Stands},
	{"level_data/lvl22.json", "Other", "Other", Held::Stands},
	{"level_data/lvl22.json", "SawPlatform", "SawRailImage", Held::Hangs},
	{"level_data/lvl22.json", "IslandPrismatic", "IslandImage", Held::Stands},
	{"level_data/lvl22.json", "IslandMechanizm", "MechanizmImage", Held::Stands},
	{"level_data/lvl23.json", "Painter", "Painter", Held::Stands},
	{"level_data/lvl23.json", "DogPile", "DogPileImage", Held::Stands},
	{"level_data/lvl23.json", "RopeToCut1", "RopeToCut1WeightImage", Held::Hangs},
	{"level_data/lvl23.json", "RopeToCut2", "RopeToCut2WeightImage", Held::Hangs},
	{"level_data/lvl23.json", "RopeToCut3", "RopeToCut3WeightImage", Held::Hangs},
	{"level_data/lvl24.json", "SpiderLedge", "SpiderLedgeImage", Held::Stands},
	{"level_data/lvl24.json", "SpiderBellGuard", "Spider", Held::Hangs},
};

/// A picture as drawn: its own rectangle and the step from its own space into metres round the
/// planet's centre.
struct Placed
{
	std::string name;
	engine::Rect own;
	engine::Mat4 toReference;
	engine::Mat4 fromReference;

	b2Vec2 metres(const engine::Vec2& local) const
	{
		const engine::Vec2 points = toReference.transformPoint(local);
		const engine::Vec2 m = pixelsToMeters(points.x, points.y);
		return b2Vec2(m.x, m.y);
	}
	bool covers(const b2Vec2& point) const
	{
		const engine::Vec2 points = metersToPixels(point.x, point.y);
		return own.containsPoint(fromReference.transformPoint(points));
	}
	/// Points along the edge nearest the planet's centre (else the farthest), moved gap metres
	/// further toward (from) the centre.
	std::vector<b2Vec2> probes(bool bottom, float gap) const
	{
		const float x0 = own.getMinX(), x1 = own.getMaxX(), y0 = own.getMinY(), y1 = own.getMaxY();
		const engine::Vec2 corners[4][2] = {{{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}},
		                                    {{x0, y1}, {x0, y0}}};
		int best = 0;
		float bestRadius = 0.0f;
		for (int edge = 0; edge < 4; ++edge)
		{
			const engine::Vec2 middle((corners[edge][0].x + corners[edge][1].x) * 0.5f,
			                          (corners[edge][0].y + corners[edge][1].y) * 0.5f);
			const float radius = metres(middle).Length();
			if (edge == 0 || (bottom ? radius < bestRadius : radius > bestRadius))
			{
				best = edge;
				bestRadius = radius;
			}
		}
		// A foot is judged over the middle of the picture (a raised arm or a tool held out widens
		// its box), a top over most of it (chains often hang near its ends).
		std::vector<b2Vec2> points;
		const std::vector<float> places =
			bottom ? std::vector<float>{0.3f, 0.5f, 0.7f} : std::vector<float>{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
		for (float along : places)
		{
			const engine::Vec2& a = corners[best][0];
			const engine::Vec2& b = corners[best][1];
			const b2Vec2 at = metres(engine::Vec2(a.x + (b.x - a.x) * along, a.y + (b.y - a.y) * along));
			b2Vec2 out = at;
			out.Normalize();
			points.push_back(at + (bottom ? -gap : gap) * out);
		}
		return points;
	}
};

/// The part of a skeleton shown at rest, in its node's space: its regions with some colour (a
/// flash or a glow set up see-through is no part of what stands).
engine::Rect shownBounds(skeleton::SkeletonRenderer* node)
{
	float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
	skeleton::Skeleton* shape = node ? node->getSkeleton() : nullptr;
	if (!shape)
		return engine::Rect();
	float vertices[8];
	for (const skeleton::Slot* slot : shape->getDrawOrder())
	{
		const skeleton::Attachment* attachment = slot->getAttachment();
		if (!attachment || attachment->getType() != skeleton::AttachmentType::Region || slot->getColor().a < 0.05f)
			continue;
		static_cast<const skeleton::RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), vertices);
		for (int i = 0; i < 8; i += 2)
		{
			minX = std::min(minX, vertices[i]);
			maxX = std::max(maxX, vertices[i]);
			minY = std::min(minY, vertices[i + 1]);
			maxY = std::max(maxY, vertices[i + 1]);
		}
	}
	return minX > maxX ? engine::Rect() : engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

Placed placed(engine::Node* node, const engine::Mat4& referenceToWorld)
{
	Placed p;
	p.name = node->getName();
	if (auto* shape = dynamic_cast<skeleton::SkeletonRenderer*>(node))
		p.own = shownBounds(shape);
	else
		p.own = engine::Rect(0.0f, 0.0f, node->getContentSize().width, node->getContentSize().height);
	const engine::Mat4 referenceFromWorld = referenceToWorld.getInversed();
	p.toReference = referenceFromWorld * node->getNodeToWorldTransform();
	p.fromReference = p.toReference.getInversed();
	return p;
}

/// A picture's name is the prop's picture's, alone or with a copy's place after it.
bool namedAs(const std::string& name, const std::string& picture)
{
	return name.compare(0, picture.size(), picture) == 0 &&
	       std::all_of(name.begin() + static_cast<long>(picture.size()), name.end(),
	                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

/// What holds props up in one built level: its solid bodies and its support pictures.
class Holders
{
public:
	Holders(b2World* physics, std::vector<Placed> supports, float planetRadius)
		: _physics(physics), _supports(std::move(supports)), _planetRadius(planetRadius)
	{
	}

	/// A solid fixture of a body other than the prop's own holds the point.
	bool solidAt(const b2Vec2& point, const std::set<const b2Body*>& own) const
	{
		for (const b2Body* body = _physics->GetBodyList(); body; body = body->GetNext())
		{
			if (own.count(body) || !body->IsEnabled())
				continue;
			for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
				if (!f->IsSensor() && f->TestPoint(point))
					return true;
		}
		return false;
	}

	/// The picture stands: under its foot, solid ground or a support that stands in turn.
	bool stands(const Placed& picture, const std::set<const b2Body*>& own, int depth = 0) const
	{
		if (depth > kPropChain)
			return false;
		for (const b2Vec2& probe : picture.probes(true, kPropGap))
		{
			if (solidAt(probe, own))
				return true;
			for (const Placed& support : _supports)
				if (&support != &picture && support.covers(probe) && stands(support, own, depth + 1))
					return true;
		}
		return false;
	}

	/// The picture hangs: over its top, a support that reaches a solid body or out of the view, or
	/// that stands itself (a door's frame, a gallows).
	bool hangs(const Placed& picture, const std::set<const b2Body*>& own, int depth = 0) const
	{
		if (depth > kPropChain)
			return false;
		if (depth > 0 && stands(picture, own, depth))
			return true;
		for (const b2Vec2& probe : picture.probes(false, kPropGap))
		{
			if (depth > 0 && (solidAt(probe, own) || probe.Length() > _planetRadius + kPropViewTop))
				return true;
			for (const Placed& support : _supports)
				if (&support != &picture && support.covers(probe) && hangs(support, own, depth + 1))
					return true;
		}
		return false;
	}

private:
	b2World* _physics;
	std::vector<Placed> _supports;
	float _planetRadius;
};

/// The name a picture has in its scene.
std::string sceneName(const DefaultWorldObject::NodeInfo<SpriteBodyImage>& sprite)
{
	return sprite.second ? sprite.second->getName() : std::string();
}

/// Every picture a built level shows at rest, by the object that shows it: its sprites, opaque
/// where their pictures are, and the regions its skeletons show.
class DrawnPictures
{
public:
	DrawnPictures(WorldContent* content, const engine::Mat4& referenceToWorld)
	{
		for (WorldObject* object : content->getObjects())
		{
			auto* shown = dynamic_cast<DefaultWorldObject*>(object);
			if (!shown)
				continue;
			for (const WorldObject::BodyInfo& body : object->getBodies())
				_owners[body.first] = object;
			for (const auto& sprite : shown->getSprites())
				if (sprite.first && sprite.first->isVisible() && sprite.first->getTexture())
				{
					_pictures.push_back(placed(sprite.first, referenceToWorld));
					_pictures.back().name = sceneName(sprite);
					_sprites.push_back({sprite.first, alphaOf(sprite.first->getTexture()->getPath()), object});
				}
			for (SkeletonAnimationBody* shape : shown->getSkeletonAnimations())
				if (shape && shape->isVisible())
				{
					_pictures.push_back(placed(shape, referenceToWorld));
					_sprites.push_back({nullptr, nullptr, object});
				}
		}
	}

	/// A picture of the body's object shows the point (a sky behind it does not hold it up).
	bool at(const b2Vec2& point, const b2Body* body) const
	{
		const auto owner = _owners.find(body);
		if (owner == _owners.end())
			return false;
		for (size_t i = 0; i < _pictures.size(); ++i)
			if (_sprites[i].owner == owner->second && _pictures[i].covers(point) && opaque(i, point))
				return true;
		return false;
	}

private:
	struct Alpha
	{
		int width = 0;
		int height = 0;
		std::vector<unsigned char> values;
	};
	struct Shown
	{
		engine::Sprite* sprite;
		const Alpha* alpha;
		const WorldObject* owner;
	};

	const Alpha* alphaOf(const std::string& path)
	{
		auto found = _alphas.find(path);
		if (found == _alphas.end())
		{
			Alpha alpha;
			auto* image = new engine::Image();
			if (image->initWithImageFile(path) && image->hasAlpha())
			{
				alpha.width = image->getWidth();
				alpha.height = image->getHeight();
				for (ssize_t i = 3; i < image->getDataLen(); i += 4)
					alpha.values.push_back(image->getData()[i]);
			}
			image->release();
			found = _alphas.emplace(path, std::move(alpha)).first;
		}
		return found->second.values.empty() ? nullptr : &found->second;
	}

	/// A sprite shows the point when its picture's pixel there is mostly opaque; a picture without
	/// alpha, or a skeleton's region, wherever it covers.
	bool opaque(size_t index, const b2Vec2& point) const
	{
		const Shown& shown = _sprites[index];
		if (!shown.sprite || !shown.alpha)
			return true;
		const engine::Vec2 local = _pictures[index].fromReference.transformPoint(metersToPixels(point.x, point.y));
		const engine::Rect& rect = shown.sprite->getTextureRect();
		const engine::Size& size = shown.sprite->getContentSize();
		if (size.width <= 0.0f || size.height <= 0.0f)
			return true;
		float u = local.x / size.width;
		float v = 1.0f - local.y / size.height;
		if (shown.sprite->isFlippedX())
			u = 1.0f - u;
		if (shown.sprite->isFlippedY())
			v = 1.0f - v;
		const engine::Size texture = shown.sprite->getTexture()->getContentSizeInPixels();
		const float scaleX = static_cast<float>(shown.alpha->width) / std::max(1.0f, texture.width);
		const float scaleY = static_cast<float>(shown.alpha->height) / std::max(1.0f, texture.height);
		const int x = static_cast<int>((rect.origin.x + u * rect.size.width) * scaleX);
		const int y = static_cast<int>((rect.origin.y + v * rect.size.height) * scaleY);
		if (x < 0 || y < 0 || x >= shown.alpha->width || y >= shown.alpha->height)
			return false;
		return shown.alpha->values[static_cast<size_t>(y * shown.alpha->width + x)] > 127;
	}

	std::vector<Placed> _pictures;
	std::vector<Shown> _sprites;
	std::map<std::string, Alpha> _alphas;
	std::map<const b2Body*, const WorldObject*> _owners;
};

/// Every support picture of the level, on whichever object's body it is drawn.
std::vector<Placed> supportsOf(WorldContent* content, const engine::Mat4& referenceToWorld)
{
	std::vector<Placed> supports;
	for (WorldObject* object : content->getObjects())
		if (auto* shown = dynamic_cast<DefaultWorldObject*>(object))
			for (const auto& sprite : shown->getSprites())
				if (sprite.first && sprite.first->isVisible() && sceneName(sprite).find("Support") != std::string::npos)
				{
					supports.push_back(placed(sprite.first, referenceToWorld));
					supports.back().name = sceneName(sprite);
				}
	return supports;
}

/// The prop's pictures of that name: its sprites (copies laid side by side too) or its skeleton.
std::vector<Placed> picturesOf(DefaultWorldObject* object, const std::string& picture,
                               const engine::Mat4& referenceToWorld)
{
	std::vector<Placed> found;
	for (const auto& sprite : object->getSprites())
		if (sprite.first && sprite.first->isVisible() && namedAs(sceneName(sprite), picture))
		{
			found.push_back(placed(sprite.first, referenceToWorld));
			found.back().name = sceneName(sprite);
		}
	if (found.empty())
		if (SkeletonAnimationBody* shape = object->findSkeletonAnimation(picture))
		{
			found.push_back(placed(shape, referenceToWorld));
			found.back().name = picture;
		}
	return found;
}

class PropsSupported : public ShippedLevelTest
{
protected:
	/// The level of that file built from its start, running; null (a failure added) when the
	/// table has no such level or it does not build.
	BaseLevelWorld* buildLevelOf(const std::string& path, WorldContent** content)
	{
		for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
			if (row && row->getLevelInfo() && row->getLevelInfo()->getWorldPath() == path)
			{
				row->getLevelInfo()->deleteSaveFile();
				return buildLevel(row, content);
			}
		ADD_FAILURE() << "no level " << path;
		return nullptr;
	}

	/// The level built and run two seconds (what drops at its start has come down), each listed
	/// prop of it judged: a line for each that neither stands nor hangs as listed.
	std::vector<std::string> unheld(LevelSceneInfo* row, const std::vector<const Prop*>& props)
	{
		std::vector<std::string> faults;
		row->getLevelInfo()->deleteSaveFile();
		WorldContent* content = nullptr;
		BaseLevelWorld* world = buildLevel(row, &content);
		if (!world)
			return faults;
		_frames.stepSeconds(2.0f);

		// Measured in the space the bodies' pictures are placed in: the hero's.
		WorldObject* hero = content->findObjectByName("Player");
		const engine::Node* heroNode = hero && hero->asLevelObject() ? hero->asLevelObject()->getMainNode() : nullptr;
		const engine::Node* reference =
			heroNode && heroNode->getParent() ? heroNode->getParent() : world->getMainLayer();
		const engine::Mat4 referenceToWorld = reference->getNodeToWorldTransform();
		const std::vector<Placed> supports = supportsOf(content, referenceToWorld);
		float planetRadius = 0.0f;
		if (WorldObject* planet = content->findObjectByName("Planet"))
			for (const WorldObject::BodyInfo& body : planet->getBodies())
				for (const b2Fixture* f = body.first->GetFixtureList(); f; f = f->GetNext())
					if (f->GetType() == b2Shape::e_circle)
						planetRadius = std::max(planetRadius, f->GetShape()->m_radius);
		EXPECT_GT(planetRadius, 0.0f) << "the planet's ground";
		const Holders holders(content->getPhysicsWorld(), supports, planetRadius);

		for (const Prop* prop : props)
		{
			auto* object = dynamic_cast<DefaultWorldObject*>(content->findObjectByName(prop->object));
			const std::vector<Placed> pictures =
				object ? picturesOf(object, prop->picture, referenceToWorld) : std::vector<Placed>();
			if (pictures.empty())
			{
				faults.push_back(std::string(prop->object) + " shows no picture " + prop->picture);
				continue;
			}
			std::set<const b2Body*> own;
			for (const WorldObject::BodyInfo& body : object->getBodies())
				own.insert(body.first);
			for (const Placed& picture : pictures)
			{
				const bool held = prop->held == Held::Stands ? holders.stands(picture, own) : holders.hangs(picture, own);
				if (held)
					continue;
				const std::vector<b2Vec2> ends = picture.probes(prop->held == Held::Stands, 0.0f);
				const b2Vec2 foot = ends[ends.size() / 2];
				std::ostringstream line;
				line << prop->object << "'s " << picture.name << (prop->held == Held::Stands ? " stands" : " hangs")
				     << " on nothing: its " << (prop->held == Held::Stands ? "foot" : "top") << " at "
				     << foot.Length() - planetRadius << " m over the ground, polar "
				     << b2Atan2(foot.y, foot.x) * 57.2958f << " degrees";
				faults.push_back(line.str());
			}
		}

		stopLevel(world);
		return faults;
	}
};

/// Walls and plateaus the hero walks on, whose tops must be drawn all along.
const Prop kTops[] = {
	{"level_data/lvl6.json", "Plateau1", "", Held::Stands},
	{"level_data/lvl6.json", "Plateau3", "", Held::Stands},
	{"level_data/lvl22.json", "Plateau0", "", Held::Stands},
	{"level_data/lvl22.json", "Plateau2", "", Held::Stands},
};

TEST_F(PropsSupported, APlateauIsDrawnAllAlongItsTop)
{
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		if (!row || !row->getLevelInfo())
			continue;
		const std::string path = row->getLevelInfo()->getWorldPath();
		if (std::none_of(std::begin(kTops), std::end(kTops), [&](const Prop& top) { return path == top.level; }))
			continue;
		SCOPED_TRACE(path);
		row->getLevelInfo()->deleteSaveFile();
		WorldContent* content = nullptr;
		BaseLevelWorld* world = buildLevel(row, &content);
		ASSERT_NE(world, nullptr);
		_frames.stepSeconds(2.0f);
		const DrawnPictures drawn(content, world->getMainLayer()->getNodeToWorldTransform());
		for (const Prop& top : kTops)
		{
			if (path != top.level)
				continue;
			WorldObject* object = content->findObjectByName(top.object);
			const b2Body* body = object && !object->getBodies().empty() ? object->getBodies().front().first : nullptr;
			ASSERT_NE(body, nullptr) << top.object;
			b2AABB box;
			body->GetFixtureList()->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
			// A hand under the top, from near one end to near the other.
			for (float along = 0.05f; along < 1.0f; along += 0.1f)
			{
				const float x = box.lowerBound.x + along * (box.upperBound.x - box.lowerBound.x);
				EXPECT_TRUE(drawn.at(body->GetWorldPoint(b2Vec2(x, box.upperBound.y - 0.05f)), body))
					<< top.object << "'s top is not drawn " << along * 100.0f << "% along it";
			}
		}
		stopLevel(world);
	}
}

/// How tall a skeleton shows at rest, in metres along the planet's up where it stands.
float shownHeight(WorldContent* content, const std::string& object, const std::string& picture,
                  const engine::Mat4& referenceToWorld)
{
	auto* shown = dynamic_cast<DefaultWorldObject*>(content->findObjectByName(object));
	SkeletonAnimationBody* shape = shown ? shown->findSkeletonAnimation(picture) : nullptr;
	if (!shape)
		return 0.0f;
	const Placed placedShape = placed(shape, referenceToWorld);
	const std::vector<b2Vec2> foot = placedShape.probes(true, 0.0f);
	const std::vector<b2Vec2> top = placedShape.probes(false, 0.0f);
	return top[top.size() / 2].Length() - foot[foot.size() / 2].Length();
}

TEST_F(PropsSupported, TheSkyPainterIsAsTallAsTheHero)
{
	WorldContent* content = nullptr;
	BaseLevelWorld* world = buildLevelOf("level_data/lvl23.json", &content);
	ASSERT_NE(world, nullptr);
	_frames.stepSeconds(2.0f);
	const engine::Mat4 referenceToWorld = world->getMainLayer()->getNodeToWorldTransform();
	const float hero = shownHeight(content, "Player", "Player", referenceToWorld);
	const float painter = shownHeight(content, "Painter", "Painter", referenceToWorld);
	ASSERT_GT(hero, 0.5f) << "the hero's picture";
	// He and his easel as tall as a grown man beside the hero, not a giant over him.
	EXPECT_GT(painter, 0.8f * hero);
	EXPECT_LT(painter, 1.5f * hero) << "the painter is " << painter << " m tall, the hero " << hero << " m";
	stopLevel(world);
}

TEST_F(PropsSupported, SkeletonsShowTheHeightsTheirScenesGiveThem)
{
	// What they show at rest, their bones' turns followed: a bone pile's bones lie slanted, a
	// checkpoint's lamp hangs off the top of its pole.
	const struct
	{
		const char* level;
		const char* object;
		const char* picture;
		float metres;
	} cases[] = {
		{"level_data/lvl1.json", "CheckPoint", "CheckPoint0", 1.4f},
		{"level_data/lvl11.json", "Act2Bones", "Animation", 1.6f},
		{"level_data/lvl18.json", "SpiderAwake", "Spider", 1.6f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::string(c.level) + " " + c.object);
		WorldContent* content = nullptr;
		BaseLevelWorld* world = buildLevelOf(c.level, &content);
		ASSERT_NE(world, nullptr);
		_frames.step(2);
		const float shown =
			shownHeight(content, c.object, c.picture, world->getMainLayer()->getNodeToWorldTransform());
		EXPECT_NEAR(shown, c.metres, 0.05f * c.metres) << c.object << " shows " << shown << " m";
		stopLevel(world);
	}
}

TEST(PropSupports, AFootOnAPostOnTheGroundStandsAndAChainOutOfViewHolds)
{
	// A planet of 10 m; a 1 x 1 m crate picture at polar 90, its foot 2 m up, and posts under it.
	b2World physics(b2Vec2(0.0f, 0.0f));
	b2BodyDef def;
	b2CircleShape ground;
	ground.m_radius = 10.0f;
	physics.CreateBody(&def)->CreateFixture(&ground, 0.0f);
	const float px = metersToPixels(1.0f, 0.0f).x;
	const auto box = [px](const char* name, float left, float bottom, float right, float top) {
		Placed p;
		p.name = name;
		p.own = engine::Rect(0.0f, 0.0f, (right - left) * px, (top - bottom) * px);
		p.toReference = engine::Mat4::translation(left * px, bottom * px, 0.0f);
		p.fromReference = p.toReference.getInversed();
		return p;
	};
	const Placed crate = box("Crate", -0.5f, 12.0f, 0.5f, 13.0f);
	const std::set<const b2Body*> none;
	const struct
	{
		const char* what;
		std::vector<Placed> supports;
		bool stands;
		bool hangs;
	} cases[] = {
		{"nothing", {}, false, false},
		{"a post to the ground", {box("PostSupport", -0.1f, 9.9f, 0.1f, 12.02f)}, true, false},
		{"a post ending a hand short of the ground", {box("PostSupport", -0.1f, 10.2f, 0.1f, 12.02f)}, false, false},
		{"a post a hand under the foot", {box("PostSupport", -0.1f, 9.9f, 0.1f, 11.9f)}, false, false},
		{"a post beside the crate", {box("PostSupport", 0.6f, 9.9f, 0.8f, 12.02f)}, false, false},
		{"two stacked copies", {box("PostSupport", -0.1f, 9.9f, 0.1f, 11.0f), box("PostSupport1", -0.1f, 10.95f, 0.1f, 12.02f)},
		 true, false},
		{"a chain out of the view", {box("ChainSupport", -0.1f, 12.98f, 0.1f, 21.0f)}, false, true},
		{"a chain ending in the view", {box("ChainSupport", -0.1f, 12.98f, 0.1f, 16.0f)}, false, false},
		{"a frame over it from the ground", {box("FrameSupport", -0.6f, 9.9f, 0.6f, 13.2f)}, true, true},
		{"a frame over it ending over the ground", {box("FrameSupport", -0.6f, 10.2f, 0.6f, 13.2f)}, false, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		const Holders holders(&physics, c.supports, 10.0f);
		EXPECT_EQ(holders.stands(crate, none), c.stands);
		EXPECT_EQ(holders.hangs(crate, none), c.hangs);
	}
	// A crate on the ground stands; on a solid ledge too, unless the ledge is its own body.
	EXPECT_TRUE(Holders(&physics, {}, 10.0f).stands(box("Crate", -0.5f, 10.02f, 0.5f, 11.0f), none));
	b2BodyDef ledgeDef;
	ledgeDef.position.Set(0.0f, 11.9f);
	b2Body* ledge = physics.CreateBody(&ledgeDef);
	b2PolygonShape plank;
	plank.SetAsBox(1.0f, 0.1f);
	ledge->CreateFixture(&plank, 0.0f);
	EXPECT_TRUE(Holders(&physics, {}, 10.0f).stands(crate, none));
	EXPECT_FALSE(Holders(&physics, {}, 10.0f).stands(crate, {ledge}));
}

TEST(PropSupports, CopiesOfAPictureShareItsName)
{
	EXPECT_TRUE(namedAs("BridgePlank", "BridgePlank"));
	EXPECT_TRUE(namedAs("BridgePlank3", "BridgePlank"));
	EXPECT_FALSE(namedAs("SpiderBellGuardSupport", "Spider"));
	EXPECT_FALSE(namedAs("Bridge", "BridgePlank"));
}

TEST_F(PropsSupported, EveryListedPropStandsOnSomethingOrHangsFromSomething)
{
	std::map<std::string, std::vector<const Prop*>> byLevel;
	for (const Prop& prop : kProps)
		byLevel[prop.level].push_back(&prop);
	std::set<std::string> seen;
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		if (!row || !row->getLevelInfo())
			continue;
		const std::string path = row->getLevelInfo()->getWorldPath();
		const auto props = byLevel.find(path);
		if (props == byLevel.end() || !engine::FileUtils::getInstance()->isFileExist(path))
			continue;
		SCOPED_TRACE(path);
		seen.insert(path);
		for (const std::string& fault : unheld(row, props->second))
			ADD_FAILURE() << path << ": " << fault;
	}
	EXPECT_EQ(seen.size(), byLevel.size()) << "every level with listed props is shipped";
}
} // namespace
