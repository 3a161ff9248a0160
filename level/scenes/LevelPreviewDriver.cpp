/*
 * Runs a level without a script, from one setupLevel call and then one update per frame. Setup
 * takes the physics world from the level's content, finds the player, draws a node for the other
 * bodies that have fixtures and frames the camera around them. Each update steps the physics and
 * then moves the nodes to their bodies. The map from body to node links the two halves: shapes are
 * drawn once and afterwards only moved, turned, shown or hidden.
 */
#include "level/scenes/LevelPreviewDriver.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "engine/base/Director.h"
#include "engine/math/Color4F.h"
#include "engine/nodes/DrawNode.h"
#include "input/ControllersManager.h"
#include "level/controls/DefaultControllerListener.h"
#include "input/MouseManager.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "player/Player.h"
#include "world/contacts/ContactFixtures.h"
#include "world/entities/EntityManager.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <vector>

namespace
{
const engine::Color4F kStaticColor(0.35f, 0.55f, 0.35f, 1.0f);
const engine::Color4F kDynamicColor(0.85f, 0.65f, 0.30f, 1.0f);
const engine::Color4F kKinematicColor(0.40f, 0.55f, 0.85f, 1.0f);
const unsigned int kCircleSegments = 32;

float pointsPerMeter()
{
	// Box2D works in meters and the nodes in points: at 20 per meter, 1.5 m becomes 30 points. A
	// setting of zero or less falls back to 20, which keeps the scale positive.
	const int ppm = GameSettings::getInstance()->getPixelsPerMeter();
	return ppm > 0 ? static_cast<float>(ppm) : 20.0f;
}

engine::Vec2 toPoints(const b2Vec2& v, float ppm)
{
	return engine::Vec2(v.x * ppm, v.y * ppm);
}

const engine::Color4F& colorOf(const b2Body* body)
{
	switch (body->GetType())
	{
	case b2_staticBody: return kStaticColor;
	case b2_kinematicBody: return kKinematicColor;
	default: return kDynamicColor;
	}
}

// Draws the body's fixtures in its own frame, so that placing the node places the shape.
void drawFixtures(engine::DrawNode* node, const b2Body* body, float ppm)
{
	// The colour is picked once, when the shape is drawn; a body that changes its type later keeps
	// its first colour.
	const engine::Color4F& color = colorOf(body);
	for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
	{
		const b2Shape* shape = fixture->GetShape();
		switch (shape->GetType())
		{
		case b2Shape::e_circle:
		{
			auto* circle = static_cast<const b2CircleShape*>(shape);
			node->drawSolidCircle(toPoints(circle->m_p, ppm), circle->m_radius * ppm, 0.0f, kCircleSegments, color);
			break;
		}
		case b2Shape::e_polygon:
		{
			auto* polygon = static_cast<const b2PolygonShape*>(shape);
			// Box2D polygons hold at most b2_maxPolygonVertices vertices, so a fixed array is
			// enough.
			engine::Vec2 points[b2_maxPolygonVertices];
			for (int i = 0; i < polygon->m_count; ++i)
				points[i] = toPoints(polygon->m_vertices[i], ppm);
			node->drawSolidPoly(points, static_cast<unsigned int>(polygon->m_count), color);
			break;
		}
		case b2Shape::e_edge:
		{
			auto* edge = static_cast<const b2EdgeShape*>(shape);
			node->drawSegment(toPoints(edge->m_vertex1, ppm), toPoints(edge->m_vertex2, ppm), 1.0f, color);
			break;
		}
		case b2Shape::e_chain:
		{
			auto* chain = static_cast<const b2ChainShape*>(shape);
			// A chain of 4 vertices gives 3 segments. A Box2D loop stores its first vertex again
			// at the end, so it closes without a special case.
			for (int i = 0; i + 1 < chain->m_count; ++i)
				node->drawSegment(toPoints(chain->m_vertices[i], ppm), toPoints(chain->m_vertices[i + 1], ppm), 1.0f,
					color);
			break;
		}
		default: break;
		}
	}
}
} // namespace

LevelPreviewDriver::LevelPreviewDriver(BaseLevelWorld* world)
	: _world(world)
{
	init();
	setName("LevelPreviewDriver");
}

LevelPreviewDriver::~LevelPreviewDriver()
{
	// Both managers were handed the raw listener pointer, so it has to leave their lists before
	// the reset below destroys it.
	if (_listener)
		if (ControllersManager* controllers = ControllersManager::getInstance())
		{
			controllers->removeListener(_listener.get());
			if (MouseManager* mouse = controllers->getMouseManager())
				mouse->removeListener(_listener.get());
		}
	_listener.reset();
	// The shapes live in the world's layers, which may outlast this node.
	for (auto& entry : _shapes)
		if (entry.second.node)
			entry.second.node->removeFromParent();
	_physicsDriver.reset();
}

void LevelPreviewDriver::setupLevel()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	PhysicsWorld* physics = content ? content->getPhysicsWorld() : nullptr;
	// Returning here leaves update unscheduled and _physicsDriver null, the state the checks in
	// update and placeBodyShapes allow for.
	if (!physics)
	{
		Logger::getInstance()->log("LevelPreviewDriver - the level has no physics world, nothing to run");
		return;
	}
	_physicsDriver = std::make_unique<FixedTimeInterpolationTest>(EntityManager::getInstance(), physics);
	_physicsDriver->init();
	// The player comes before the shapes, since createBodyShapes needs _player to know which body
	// to skip.
	setupPlayer();
	if (engine::Node* layer = _world->getLayer(LayerNames::kMainLayer))
		createBodyShapes(layer);
	frameCamera();
	// The shapes are drawn at the layer's origin; this puts them on their bodies before the first
	// update.
	placeBodyShapes();
	// Last in the frame, as a level script's step is.
	scheduleUpdateWithPriority(INT_MAX);
}

void LevelPreviewDriver::update(float dt)
{
	if (!_physicsDriver)
		return;
	_physicsDriver->update(dt, 0);
	placeBodyShapes();
}

engine::DrawNode* LevelPreviewDriver::getBodyShape(b2Body* body) const
{
	auto found = _shapes.find(body);
	return found != _shapes.end() ? found->second.node : nullptr;
}

void LevelPreviewDriver::createBodyShapes(engine::Node* layer)
{
	const float ppm = pointsPerMeter();
	for (b2Body* body = _physicsDriver->getWorld()->GetBodyList(); body; body = body->GetNext())
	{
		// A body without fixtures has nothing to draw and gets no entry in the map.
		if (!body->GetFixtureList())
			continue;
		// The player shows itself.
		if (_player && ContactFixtures::ownerOf(body->GetFixtureList()) == _player)
			continue;
		engine::DrawNode* node = engine::DrawNode::create();
		drawFixtures(node, body, ppm);
		// Under the objects' own pictures.
		layer->addChild(node, -1);
		_shapes[body].node = node;
	}
}

void LevelPreviewDriver::placeBodyShapes()
{
	if (!_physicsDriver || _shapes.empty())
		return;
	const float ppm = pointsPerMeter();
	// Raised before the walk: new entries start at 0 and the first walk marks with 1, so an entry
	// the walk misses differs from _frame and is hidden below.
	++_frame;
	for (b2Body* body = _physicsDriver->getWorld()->GetBodyList(); body; body = body->GetNext())
	{
		auto found = _shapes.find(body);
		// The player's body, bodies without fixtures and bodies made after setup have no shape.
		if (found == _shapes.end())
			continue;
		BodyShape& shape = found->second;
		shape.seenFrame = _frame;
		float x = body->GetPosition().x;
		float y = body->GetPosition().y;
		float angle = body->GetAngle();
		const BodyUserData* data = BodyUserData::of(body);
		// A moving body with user data is drawn at the rendered pose kept there, not at Box2D's
		// last step. Static bodies, and those without user data, use the Box2D transform.
		if (body->GetType() != b2_staticBody && data)
		{
			x = data->renderedX;
			y = data->renderedY;
			angle = data->renderedAngle;
		}
		// A disabled body is still in the world's list, so its shape is hidden here and shows
		// again once the body is enabled.
		shape.node->setVisible(body->IsEnabled());
		shape.node->setPosition(engine::Vec2(x * ppm, y * ppm));
		// Box2D's counterclockwise radians become degrees with the sign turned: 1.5708 gives about
		// -90.
		shape.node->setRotation(-angle * 57.29578f);
	}
	// A body that left the world takes its shape out of sight.
	for (auto& entry : _shapes)
		if (entry.second.seenFrame != _frame)
			entry.second.node->setVisible(false);
}

void LevelPreviewDriver::setupPlayer()
{
	WorldContent* content = _world->getWorldContent();
	// A preview shows any scene, with or without a player.
	_player = dynamic_cast<Player*>(content->findObjectByName("Player"));
	// Null means no object of that name or one of another class. No listener is made then, and the
	// destructor skips its removal.
	if (!_player)
		return;
	_player->setWorld(_world);
	// The level's own listener drives it, as a scripted level's would.
	_listener = std::make_unique<DefaultControllerListener>(nullptr);
	// The listener gets its player before the managers learn of it, so they cannot pass it input
	// while it has none.
	_listener->setPlayer(_player);
	if (ControllersManager* controllers = ControllersManager::getInstance())
	{
		controllers->addListener(_listener.get());
		if (MouseManager* mouse = controllers->getMouseManager())
			mouse->addListener(_listener.get());
	}
	_listener->attach();
	Logger::getInstance()->log("LevelPreviewDriver - player");
}

void LevelPreviewDriver::frameCamera()
{
	b2AABB bounds;
	// The box starts inside out, so the first Combine replaces it with a real box. Without a
	// fixture it stays that way, and the flag keeps its centre from being used.
	bounds.lowerBound.Set(FLT_MAX, FLT_MAX);
	bounds.upperBound.Set(-FLT_MAX, -FLT_MAX);
	bool any = false;
	for (b2Body* body = _physicsDriver->getWorld()->GetBodyList(); body; body = body->GetNext())
	{
		for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
		{
			// A chain has one child per segment, each with its own box; the other shapes drawn
			// here have one child.
			for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
			{
				b2AABB box;
				fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
				bounds.Combine(box);
				any = true;
			}
		}
	}
	float zoom = 1.0f;
	engine::Vec2 centre;
	if (any)
	{
		const float ppm = pointsPerMeter();
		const b2Vec2 middle = bounds.GetCenter();
		const b2Vec2 extent = bounds.GetExtents();
		centre = engine::Vec2(middle.x * ppm, middle.y * ppm);
		const engine::Size& window = engine::Director::getInstance()->getWinSize();
		// GetExtents gives half sizes, hence the doubling. The floor of one point avoids dividing
		// by zero for a level with no width or height.
		const float width = std::max(extent.x * 2.0f * ppm, 1.0f);
		const float height = std::max(extent.y * 2.0f * ppm, 1.0f);
		// The tighter side decides, with a tenth left as margin, and a small level is never
		// enlarged. A level of 2000 by 600 points in a 1000 by 600 window gives min(0.5, 1.0) *
		// 0.9 = 0.45.
		if (window.width > 0.0f && window.height > 0.0f)
			zoom = std::min(1.0f, 0.9f * std::min(window.width / width, window.height / height));
	}
	_world->seedCamera(centre, 0.0f, zoom);
	_world->updateCamera(1.0f);
}
