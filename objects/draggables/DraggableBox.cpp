/*
 * Switches a box between two sets of physical values, one for lying free and one for being
 * dragged, and moves it through a movement helper. The grabbing side calls moveLeft, moveRight or
 * holdDrag, which put the drag set in use, and releaseDrag, which brings the free set back.
 * fixedUpdate keeps the box aligned under radial gravity, times the landing sound and silences the
 * drag sound when the box stalls. Damage depends on the doDamage flag, the box's height over its
 * victim and its speed.
 */
#include "objects/draggables/DraggableBox.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/draggables/DraggableBoxDamageInfo.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementHelper.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/PhysicsHelpers.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
constexpr float kDragSpeed = 3.0f;
constexpr float kSoundSpeed = 0.5f;

float readFloat(const Json::Value& properties, const char* key, float fallback)
{
	return properties.isObject() && properties[key].isNumeric() ? properties[key].asFloat() : fallback;
}
} // namespace

DraggableBox::DraggableBox() = default;

// The movement helper goes with the box.
DraggableBox::~DraggableBox() = default;

bool DraggableBox::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	_groundBody = getBodyInfo("GroundBody").first;
	_groundFixtures = getFixtures("GroundFixture");
	if (!isComplete())
	{
		Logger::getInstance()->log("DraggableBox " + getName() + " lacks its MainBody, GroundBody or GroundFixture");
		// Still a success: the box exists, but createView leaves it out of the updates and gives
		// it no helper or sounds.
		return true;
	}
	// The first ground fixture stands for them all; isComplete has already ruled out an empty
	// list.
	const b2Fixture* first = _groundFixtures.front();
	_freeSet.density = first->GetDensity();
	_freeSet.friction = first->GetFriction();
	_freeSet.restitution = first->GetRestitution();
	_freeSet.gravityScale = _groundBody->GetGravityScale();
	const Json::Value& properties = getCustomProperties();
	// Each drag value missing from the properties falls back to the free one, so a box without any
	// behaves the same in both modes.
	_dragSet.density = readFloat(properties, "DragDensity", _freeSet.density);
	_dragSet.friction = readFloat(properties, "DragFriction", _freeSet.friction);
	_dragSet.restitution = readFloat(properties, "DragRestitution", _freeSet.restitution);
	_dragSet.gravityScale = readFloat(properties, "DragGravityScale", _freeSet.gravityScale);
	if (properties.isObject() && properties["Climb"].isBool())
		_climb = properties["Climb"].asBool();
	return true;
}

bool DraggableBox::createView()
{
	DefaultWorldObject::createView();
	_sprite = findSprite("image0");
	if (!isComplete())
		return true;
	EntityManager::getInstance()->add(this);
	_kickSound = createSoundOnBody(_mainBody, SoundId::DRAGGABLE_BOX_KICK_GROUND, false);
	_dragSound = createSoundOnBody(_mainBody, SoundId::BOX_MOVING, false);
	_movementHelper = std::make_unique<BodyMovementHelper>(_mainBody, _groundBody->GetFixtureList());
	// Writes the first fixture's values to the other ground fixtures too, so they start out alike.
	applySet(_freeSet, 0);
	return true;
}

int DraggableBox::getType()
{
	return ObjectType::DraggableBox;
}

void DraggableBox::applySet(const PhysicsSet& set, int mode)
{
	// The mode is kept even for an incomplete box, so getDragMode still answers correctly.
	_dragMode = mode;
	if (!isComplete())
		return;
	for (b2Fixture* fixture : _groundFixtures)
	{
		fixture->SetDensity(set.density);
		fixture->SetFriction(set.friction);
		fixture->SetRestitution(set.restitution);
	}
	// Box2D does not recompute mass when a density changes; without this the new density would
	// have no effect.
	_groundBody->ResetMassData();
	_groundBody->SetGravityScale(set.gravityScale);
	_mainBody->ResetMassData();
	if (mode == 0 && _dragSound)
		_dragSound->stop();
}

void DraggableBox::move(int direction)
{
	// Pushing implies dragging, so a move works without an earlier holdDrag.
	applySet(_dragSet, 1);
	if (!_movementHelper)
		return;
	_movementHelper->moveSpeed = kDragSpeed;
	_movementHelper->direction = direction;
	_movementHelper->applyContactImpulse();
	if (!_dragSound)
		return;
	// The sound follows the real speed, not the push: a box stuck against a wall stays silent. At
	// 0.5 or more it starts if stopped, below that it stops.
	const float speed = _mainBody->GetLinearVelocity().Length();
	if (speed >= kSoundSpeed && _dragSound->isStopped())
		_dragSound->start();
	else if (speed < kSoundSpeed && !_dragSound->isStopped())
		_dragSound->stop();
}

void DraggableBox::moveLeft()
{
	move(1);
}

void DraggableBox::moveRight()
{
	move(2);
}

void DraggableBox::holdDrag()
{
	applySet(_dragSet, 1);
}

void DraggableBox::releaseDrag()
{
	applySet(_freeSet, 0);
}

float DraggableBox::getDragSpeed()
{
	if (!_mainBody)
		return 0.0f;
	const float angle = _mainBody->GetAngle();
	const b2Vec2 v = _mainBody->GetLinearVelocity();
	// The velocity is projected on the box's own x axis, so a slope counts correctly: turned by 90
	// degrees and moving at (0, 2), it reports 2.
	return std::fabs(std::cos(angle) * v.x + std::sin(angle) * v.y);
}

void DraggableBox::setFreeSet(const PhysicsSet& set)
{
	_freeSet = set;
	// A set that is not in use is only stored; the next change of mode applies it.
	if (_dragMode == 0)
		applySet(_freeSet, 0);
}

void DraggableBox::setDragSet(const PhysicsSet& set)
{
	_dragSet = set;
	if (_dragMode == 1)
		applySet(_dragSet, 1);
}

void DraggableBox::fixedUpdate(float step)
{
	// Time since the last landing sound, read in onGroundImpact.
	_kickTimer += step;
	if (!_mainBody)
		return;
	const PhysicsWorld* world = PhysicsWorld::of(_mainBody);
	if (world && world->isRadialGravity())
		alignBodyToGravity(_mainBody);
	// move() may no longer be called while the box is merely held, so the sound is also stopped
	// here.
	if (_dragMode == 1 && _dragSound && !_dragSound->isStopped() &&
	    _mainBody->GetLinearVelocity().Length() < kSoundSpeed)
		_dragSound->stop();
}

void DraggableBox::onGroundImpact(float impact)
{
	// An impact of 20 only 0.1 after the last kick is dropped and does not restart the wait. The
	// timer begins at zero, so a box settling at the start is quiet too.
	if (impact > 15.0f && _kickTimer > 0.2f)
	{
		if (_kickSound)
			_kickSound->start();
		_kickTimer = 0.0f;
	}
}

void DraggableBox::toss(float vx, float vy)
{
	if (_movementHelper)
		_movementHelper->applyVelocityImpulse(vx, vy);
}

void DraggableBox::teleportIn()
{
	// Going in fades the picture out over one second and coming out fades it in; the bodies are
	// not touched.
	if (engine::Node* node = getMainNode())
		node->runAction(engine::FadeOut::create(1.0f));
}

void DraggableBox::teleportOut()
{
	if (engine::Node* node = getMainNode())
		node->runAction(engine::FadeIn::create(1.0f));
}

void DraggableBox::moveTo(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	// The ground part keeps its offset as the main body had it, unturned by the new angle.
	b2Vec2 offset(0.0f, 0.0f);
	if (_groundBody)
		offset = _mainBody->GetLocalPoint(_groundBody->GetPosition());
	// SetTransform leaves the velocity as it was, so a moving box goes on moving at the new place.
	_mainBody->SetTransform(b2Vec2(x, y), angle);
	resetBodyInterpolation(BodyUserData::of(_mainBody));
	// Both names may mean the same body, which has then been moved already.
	if (_groundBody && _groundBody != _mainBody)
	{
		_groundBody->SetTransform(b2Vec2(x, y) + offset, angle);
		resetBodyInterpolation(BodyUserData::of(_groundBody));
	}
}

bool DraggableBox::ownsFixture(b2Fixture* fixture)
{
	return fixture && _groundBody && fixture->GetBody() == _groundBody;
}

DamageInfo* DraggableBox::getDamageInfo(DamageItem* item)
{
	// The kind is checked before the static_cast below, which does no check of its own.
	if (!doDamage || !_mainBody || !item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	auto* touch = static_cast<DamageFixtureItem*>(item);
	if (!touch->damagedFixture)
		return nullptr;
	// Measured against what was struck standing upright: a hit body may lie turned along a bone
	// (the hero's do), and its own up would point sideways.
	const b2Body* other = touch->damagedFixture->GetBody();
	if (auto* owner = dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(touch->damagedFixture)))
		if (owner->getMainBody())
			other = owner->getMainBody();
	const b2Vec2 d = _mainBody->GetPosition() - other->GetPosition();
	const float a = other->GetAngle();
	// The height of the box along the other body's up axis. Upright, a difference of (0.3, 2)
	// gives 2 and passes; with the other body turned by 90 degrees, up is (-1, 0) and a difference
	// of (-2, 0) gives 2 as well.
	if (d.y * std::cos(a) - d.x * std::sin(a) < 1.5f)
		return nullptr;
	// The whole speed counts, whatever its direction.
	if (_mainBody->GetLinearVelocity().Length() < 2.0f)
		return nullptr;
	auto* info = new DraggableBoxDamageInfo();
	info->damagingFixture = touch->damagingFixture;
	info->damagedFixture = touch->damagedFixture;
	return info;
}

ObjectState* DraggableBox::save()
{
	Json::Value state(Json::objectValue);
	// The drag mode is not saved; a loaded box is free until it is grabbed again.
	state["_doDamage"] = doDamage;
	return new ObjectState(state, &getStateKey());
}

bool DraggableBox::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject() && value["_doDamage"].isBool())
		doDamage = value["_doDamage"].asBool();
	return true;
}
