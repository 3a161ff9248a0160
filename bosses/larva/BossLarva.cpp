/*
 * Binds one skeleton to two mirrored chains of physics bodies and lets a state object decide what
 * the boss does. init collects the bodies; createView then finds the skeleton, bones, effects and
 * sounds, and only if checkParts finds nothing missing does the larva register for stepping and
 * take its first state. A fixed update enables the chain of the current facing, moves it onto the
 * bones, steps the state and then looks for light on the head. Damage and commands go to the
 * current state's handle. The facing, kept in the movement controller, picks the chain and the
 * effects in use.
 */
#include "bosses/larva/BossLarva.h"

#include "world/damage/AttackFixtureCheck.h"
#include "world/display/BodyNodePlacement.h"
#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "bosses/larva/BossLarvaStateController.h"
#include "bosses/larva/states/BossLarvaAttackBiteDiveStateController.h"
#include "bosses/larva/states/BossLarvaAttackBiteStateController.h"
#include "bosses/larva/states/BossLarvaAttackSmashStateController.h"
#include "bosses/larva/states/BossLarvaCrawlStateController.h"
#include "bosses/larva/states/BossLarvaDeadStateController.h"
#include "bosses/larva/states/BossLarvaDeathStateController.h"
#include "bosses/larva/states/BossLarvaDiveDownStateController.h"
#include "bosses/larva/states/BossLarvaDiveUpStateController.h"
#include "bosses/larva/states/BossLarvaGrowlStateController.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"
#include "bosses/larva/states/BossLarvaRageStateController.h"
#include "bosses/larva/states/BossLarvaUnderGroundStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/AnimationParams.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
// Indexed by BossLarva::Part. init appends the side, so Head becomes "LarvaHeadLeft" and
// "LarvaHeadRight".
const char* const kPartNames[BossLarva::PartCount] = {
	"LarvaHead", "TopMaxilla", "BottomMaxilla", "LarvaNeck", "LarvaBody1", "LarvaBody2", "LarvaBody3",
	"LarvaBody4", "LarvaBody5", "LarvaTail1", "LarvaTail2", "LarvaTail3", "LarvaTail4", "LarvaHeart"};

// Same index as the part names: entry 3, the neck, follows "segment1", and the last entry follows
// "heart".
const char* const kBoneNames[BossLarva::PartCount] = {
	"head1",    "head2",    "head3",    "segment1", "segment2",  "segment3", "segment4",
	"segment5", "segment6", "segment7", "segment8", "segment9", "segment10", "heart"};

/// The head to body 3 and the heart are drawn turned round in the skeleton.
constexpr float kBoneOffsets[BossLarva::PartCount] = {180.0f, 180.0f, 180.0f, 180.0f, 180.0f, 180.0f, 180.0f,
                                                      0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   180.0f};

// Must keep the order of BossLarva::Sound, since the enum value is the index. The assert below
// checks only the count, so two swapped entries would still compile and play each other's sound.
const std::string* const kSoundIds[] = {
	&SoundId::BOSS_LARVA_GROWL,
	&SoundId::BOSS_LARVA_HIT_GROUND,
	&SoundId::BOSS_LARVA_CRAWL,
	&SoundId::BOSS_LARVA_CRAWL_HIT,
	&SoundId::BOSS_LARVA_ATTACK_SMASH_START,
	&SoundId::BOSS_LARVA_DIVE_DOWN,
	&SoundId::BOSS_LARVA_DIVE_DOWN_SCREAM,
	&SoundId::BOSS_LARVA_EARTH_RUMBLE,
	&SoundId::BOSS_LARVA_ATTACK_BITE_START,
	&SoundId::BOSS_LARVA_ATTACK_DIVE,
	&SoundId::BOSS_LARVA_ATTACK_BITE,
	&SoundId::BOSS_LARVA_TAKE_DAMAGE,
	&SoundId::BOSS_LARVA_LIGHT_STAN,
	&SoundId::BOSS_LARVA_BREATH_IN,
	&SoundId::BOSS_LARVA_BREATH_OUT,
	&SoundId::BOSS_LARVA_HARD_BREATH_IN,
	&SoundId::BOSS_LARVA_HARD_BREATH_OUT,
	&SoundId::BOSS_LARVA_DEATH,
	&SoundId::BOSS_LARVA_SHOVEL_DAMAGE,
	&SoundId::BOSS_LARVA_HEART_SHOVEL_DAMAGE,
	&SoundId::BOSS_LARVA_TAKE_LIGHT_DAMAGE,
	&SoundId::BOSS_LARVA_DEATH_BURST,
	&SoundId::BOSS_LARVA_THROW_UP};
static_assert(sizeof(kSoundIds) / sizeof(kSoundIds[0]) == static_cast<size_t>(BossLarva::Sound::Count),
              "one id per sound");

// Left and right alternate in the order of BossLarva::Effect, which is what the index sum in
// getEffect relies on.
const char* const kEffectNames[12] = {"HeadSmokeLeft",  "HeadSmokeRight",  "BarfLeft",        "BarfRight",
                                      "HeartDustLeft",  "HeartDustRight",  "HeartBurstLeft",  "HeartBurstRight",
                                      "DeadAuraLeft",   "DeadAuraRight",   "HeartExplosionLeft", "HeartExplosionRight"};

/// The states a load can restore; the stun states are left to the fight.
constexpr int kRestorable[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17};
} // namespace

BossLarva::BossLarva()
	: _states([this](BossLarvaStateController& state) {
		// The members are read at each switch, not when the machine is built, so createView has to
		// fill the movement and the skeleton before the first setState.
		state.wire(this, _movement.get(), getMainBody(), _skeleton);
	})
{
}

BossLarva::~BossLarva()
{
	// The listeners of the skeleton point at the states; the skeleton may outlive us a moment.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
}

bool BossLarva::init()
{
	const bool ok = DefaultWorldObject::init();
	// A body the scene lacks stays null here and does not fail init; checkParts reports it once
	// the view is made.
	_mainBody = getBodyInfo("MainBody").first;
	for (int part = 0; part < PartCount; ++part)
	{
		_leftParts[part] = getBodyInfo(std::string(kPartNames[part]) + "Left").first;
		_rightParts[part] = getBodyInfo(std::string(kPartNames[part]) + "Right").first;
		// Nulls are kept out of the sets, so setBodiesActive can use their entries unchecked.
		if (_leftParts[part])
			_leftSet.insert(_leftParts[part]);
		if (_rightParts[part])
			_rightSet.insert(_rightParts[part]);
	}
	for (const BodyInfo& place : getBodyInfos("Place"))
		_placeBodies.push_back(place.first);
	AttackFixtureCheck::check(*this);
	return ok;
}

bool BossLarva::checkParts()
{
	// Doubles as the stop flag: once it holds a name the later checks are skipped, so only the
	// first missing part is logged. It also keeps the bone check from running without a skeleton.
	std::string missing;
	if (!_mainBody)
		missing = "body MainBody";
	for (int part = 0; part < PartCount && missing.empty(); ++part)
	{
		if (!_leftParts[part])
			missing = std::string("body ") + kPartNames[part] + "Left";
		else if (!_rightParts[part])
			missing = std::string("body ") + kPartNames[part] + "Right";
	}
	if (missing.empty() && !_skeleton)
		missing = "skeleton Larva";
	for (int part = 0; part < PartCount && missing.empty(); ++part)
		if (!_bones[part])
			missing = std::string("bone ") + kBoneNames[part];
	if (missing.empty())
		return true;
	Logger::getInstance()->log("BossLarva " + getName() + " lacks its " + missing + "; it stays inert");
	return false;
}

bool BossLarva::createView()
{
	DefaultWorldObject::createView();
	_life = _maxLife;
	// Made before checkParts and the first state, because the facing lives in this controller and
	// wire hands it to the states.
	if (_mainBody)
		_movement = std::make_unique<BodyMovementController>(_mainBody);
	_skeleton = findSkeletonAnimation("Larva");
	if (_skeleton)
	{
		// The dives move the root bone into the ground and out of it: that move must show (and
		// carry the parts), so the node follows the main body without cancelling it.
		_skeleton->setFollowsBody(false);
		_skeleton->followOverride = [skeleton = _skeleton](float) { skeleton->updateRootMotion(); };
	}
	// A missing effect only goes unseen; the lookup tells the scene that forgot it.
	for (int i = 0; i < 12; ++i)
		_effects[i] = findParticles(kEffectNames[i]);
	if (_skeleton)
	{
		for (int part = 0; part < PartCount; ++part)
			_bones[part] = _skeleton->findBone(kBoneNames[part]);
		setupMixes();
	}
	// Without a main body the sounds stay null, which startSound, stopSound and setSoundParameter
	// allow for.
	if (_mainBody)
		for (int sound = 0; sound < static_cast<int>(Sound::Count); ++sound)
			_sounds[sound] = createSoundOnBody(_mainBody, *kSoundIds[sound], false);
	// The flag starts out true and setState discards new states while it is set, so it has to be
	// settled before the first state is taken below.
	_inert = !checkParts();
	if (_inert)
	{
		// Still reports success: the object exists but is not registered for stepping, and
		// setActive and setState refuse to wake it.
		_active = false;
		return true;
	}
	EntityManager::getInstance()->add(this);
	setState(new BossLarvaUnderGroundStateController());
	return true;
}

void BossLarva::setupMixes()
{
	const std::pair<const char*, std::vector<const char*>> mixes[] = {
		{"Lie", {"DiveDown", "AttackSmash", "Growl", "AttackBite", "Crawl", "OnLightStan"}},
		{"Crawl", {"AttackSmash", "AttackBite", "DiveDown", "Lie", "OnLightStan"}},
		{"DiveUp", {"OnLightStan"}},
		{"OnLightStan", {"OnLightDamage", "Death", "Rage"}},
		{"OnLightDamage", {"OnLightStan", "Death"}},
		{"Rage", {"Lie"}}};
	// A mix counts in one direction only, which is why Lie to Crawl and Crawl to Lie are both
	// listed. The blend lasts 0.2 seconds.
	for (const auto& mix : mixes)
		for (const char* to : mix.second)
			_skeleton->setMix(mix.first, to, 0.2f);
}

int BossLarva::getType()
{
	return ObjectType::BossLarva;
}

int BossLarva::getStateId() const
{
	return _states.getStateId(0);
}

int BossLarva::getFacing() const
{
	return _movement ? _movement->facing : 0;
}

void BossLarva::setFacing(int facing)
{
	if (_movement)
		_movement->facing = facing;
}

int BossLarva::getCaptorFacing() const
{
	return getFacing();
}

void BossLarva::bite()
{
	// Runs a copy, because the callback may call setBiteCallback and so replace the stored
	// function while it is still running.
	std::function<void()> callback = _biteCallback;
	if (callback)
		callback();
}

ObjectState* BossLarva::save()
{
	Json::Value state(Json::objectValue);
	state["state"] = getStateId();
	state["life"] = _life;
	state["direction"] = getFacing();
	return new ObjectState(state, &getStateKey());
}

bool BossLarva::load(ObjectState* state)
{
	// A missing or malformed state becomes a non-object value: nothing is restored, yet the load
	// still succeeds. Each field is also checked by itself, so one bad entry leaves only that
	// value as it was.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject())
	{
		if (value["life"].isNumeric())
			_life = value["life"].asFloat();
		// Life and facing are set before the state, since setStateById enters the new state at
		// once and its enter should find the restored values.
		if (value["direction"].isInt())
			setFacing(value["direction"].asInt());
		if (value["state"].isInt())
			setStateById(value["state"].asInt());
	}
	// Comes after the state switch, so a rumble started by either the earlier or the restored
	// state is silenced.
	stopSound(Sound::EarthRumble);
	return true;
}

void BossLarva::followBones(int facing)
{
	engine::Node* space = getWorld() ? getWorld()->getLayer(LayerNames::kMainLayer) : nullptr;
	if (!space)
		return;
	// Facing 2 uses the right chain and negates the bone offsets, so 180 degrees becomes -180
	// while an offset of 0 is unchanged.
	const bool mirrored = facing == 2;
	const std::array<b2Body*, PartCount>& parts = mirrored ? _rightParts : _leftParts;
	for (int part = 0; part < PartCount; ++part)
		moveBodyToSpineBone(parts[part], _skeleton, _bones[part], space,
		                    mirrored ? -kBoneOffsets[part] : kBoneOffsets[part], mirrored);
}

void BossLarva::fixedUpdate(float dt)
{
	if (_inert)
		return;
	const int facing = getFacing();
	// Any other facing leaves both chains as they are, neither switched nor moved.
	if (facing == 1 || facing == 2)
	{
		// Set anew on each step, so a change of facing swaps the chains at the next update without
		// setFacing touching a body.
		setLeftBodiesActive(facing == 1);
		setRightBodiesActive(facing == 2);
		followBones(facing);
	}
	// Runs after the chain has been placed, so the state works with the parts where the bones are
	// now. States left earlier are freed at the end of this call.
	_states.update(dt);
	// Counts up without a limit until setHitTimer sets it again.
	_hitTimer += dt;
	// Comes last, so it judges the state the larva is in after any switch made during this step.
	feelLightOnHead();
}

void BossLarva::feelLightOnHead()
{
	// Lie, UnderGround and Crawl: the states a ray stuns from. The stun itself ignores rays.
	const int state = getStateId();
	if (state != 1 && state != 4 && state != 6)
		return;
	b2Body* head = getHeadBody();
	if (!head || !head->IsEnabled())
		return;
	for (b2ContactEdge* edge = head->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		// Box2D also lists pairs whose bounding boxes merely overlap, so being in the list does
		// not yet mean a touch.
		if (!contact->IsTouching() || !contact->IsEnabled())
			continue;
		// Box2D does not promise which side of a contact the head is on, so both fixtures are
		// sorted out by body first.
		const bool headIsA = contact->GetFixtureA()->GetBody() == head;
		b2Fixture* mine = headIsA ? contact->GetFixtureA() : contact->GetFixtureB();
		b2Fixture* other = headIsA ? contact->GetFixtureB() : contact->GetFixtureA();
		const FixtureProperties* mineProperties = ContactFixtures::propertiesOf(this, mine);
		WorldObject* owner = ContactFixtures::ownerOf(other);
		const FixtureProperties* otherProperties = ContactFixtures::propertiesOf(owner, other);
		auto* dealer = dynamic_cast<DamageEntity*>(owner);
		// Takes only a damageable head fixture met by a damaging fixture of another object. A
		// fixture without an owner drops out here too, as the cast of null gives a null dealer.
		if (!mineProperties || !mineProperties->damageable || !otherProperties || !otherProperties->damageFixture ||
		    !dealer || owner == this)
			continue;
		DamageFixtureItem item(other, mine);
		// The info is owned here and freed when this pass ends, so whoever receives it through
		// takeDamage must not keep the pointer.
		std::unique_ptr<DamageInfo> info(dealer->getDamageInfo(&item));
		if (!info || info->getType() != DamageType::CrossingRaysDamageInfo)
			continue;
		info->damagedFixture = mine;
		info->damagingFixture = other;
		takeDamage(info.get());
		// One ray is enough for a step: the hit may have switched the state to one that does not
		// feel light.
		return;
	}
}

DamageInfo* BossLarva::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void BossLarva::takeDamage(DamageInfo* info)
{
	// Code 0 is the one sent with a damage info; sendEvent passes null with its codes. The state's
	// answer is not used.
	if (BossLarvaStateController* current = _states.current())
		current->handle(0, info);
}

void BossLarva::setState(BossLarvaStateController* next)
{
	if (_inert)
	{
		// Ownership passes to the larva with the call, so a state that cannot be used is deleted
		// here instead of leaking.
		delete next;
		return;
	}
	_states.setState(next);
}

void BossLarva::setStateById(int id)
{
	// This list and the switch below must name the same ids: one found only in the switch is
	// stopped here, and one found only in the list ends in the default. A saved 12, for example,
	// keeps the current state.
	if (std::find(std::begin(kRestorable), std::end(kRestorable), id) == std::end(kRestorable))
		return;
	switch (id)
	{
	case 1: setState(new BossLarvaLieStateController()); break;
	case 2: setDiveDownState(); break;
	case 3: setState(new BossLarvaDiveUpStateController()); break;
	case 4: setState(new BossLarvaUnderGroundStateController()); break;
	case 5: setGrowlState(); break;
	case 6: setCrawlState(); break;
	case 7: setAttackSmashState(); break;
	case 8: setState(new BossLarvaAttackBiteStateController()); break;
	case 9: setAttackBiteDiveState(); break;
	case 15: setRageState(); break;
	case 16: setDeathState(); break;
	case 17: setState(new BossLarvaDeadStateController()); break;
	default: break;
	}
}

void BossLarva::setDiveDownState()
{
	setState(new BossLarvaDiveDownStateController());
}

void BossLarva::setGrowlState()
{
	setState(new BossLarvaGrowlStateController());
}

void BossLarva::setCrawlState()
{
	setState(new BossLarvaCrawlStateController());
}

void BossLarva::setAttackSmashState()
{
	setState(new BossLarvaAttackSmashStateController());
}

void BossLarva::setAttackBiteDiveState()
{
	setState(new BossLarvaAttackBiteDiveStateController());
}

void BossLarva::setRageState()
{
	setState(new BossLarvaRageStateController());
}

void BossLarva::setDeathState()
{
	setState(new BossLarvaDeathStateController());
}

bool BossLarva::sendEvent(int code)
{
	BossLarvaStateController* current = _states.current();
	return current ? current->handle(code, nullptr) : false;
}

void BossLarva::commandDiveDown()
{
	sendEvent(3);
}

void BossLarva::commandCrawl()
{
	sendEvent(5);
}

void BossLarva::setActive(bool active)
{
	// A repeated call with the same value stops here, so the larva is not added to or removed from
	// the entity manager twice.
	if (_inert || active == _active)
		return;
	// Hiding does not exit the current state; it stays in place and goes on from there once the
	// larva is active again.
	_active = active;
	if (active)
		EntityManager::getInstance()->add(this);
	else
		EntityManager::getInstance()->remove(this);
	if (_skeleton)
		_skeleton->setVisible(active);
	// Under the ground the main body stays off; the chains come back at the next step.
	if (_mainBody)
		_mainBody->SetEnabled(active && getStateId() != 4);
	if (!active)
	{
		setLeftBodiesActive(false);
		setRightBodiesActive(false);
	}
}

b2Body* BossLarva::getPart(int facing, Part part) const
{
	// Also turns away PartCount, which is the size of the arrays and not a part.
	if (part < 0 || part >= PartCount)
		return nullptr;
	if (facing == 1)
		return _leftParts[part];
	if (facing == 2)
		return _rightParts[part];
	return nullptr;
}

b2Body* BossLarva::getHeadBody() const
{
	return getPart(getFacing(), Head);
}

bool BossLarva::isHeadFixture(b2Fixture* fixture) const
{
	b2Body* head = getHeadBody();
	return fixture && head && fixture->GetBody() == head;
}

bool BossLarva::isHeartFixture(b2Fixture* fixture) const
{
	b2Body* heart = getPart(getFacing(), Heart);
	// Only the heart of the facing side counts; the other chain's heart gives false.
	return fixture && heart && fixture->GetBody() == heart;
}

bool BossLarva::isSmashBody(b2Body* body) const
{
	const int facing = getFacing();
	if (!body || (facing != 1 && facing != 2))
		return false;
	for (Part part : {Head, BottomMaxilla, Neck, Body1, Body2})
		if (body == getPart(facing, part))
			return true;
	return false;
}

void BossLarva::emitBloodAt(float x, float y)
{
	if (!_blood)
		return;
	_blood->setPosition(b2Vec2(x, y), 0.0f);
	_blood->emit(1.0f);
}

void BossLarva::emitHeartBloodAt(float x, float y)
{
	// The dust is restarted even when no blood emitter has been set.
	restartEffect(Effect::HeartDust);
	if (!_heartBlood)
		return;
	_heartBlood->setPosition(b2Vec2(x, y), 0.0f);
	_heartBlood->emit(1.0f);
}

void BossLarva::emitHeartDust()
{
	restartEffect(Effect::HeartDust);
	ParticlesBody* dust = getEffect(Effect::HeartDust, getFacing());
	if (!_heartBlood || !dust)
		return;
	// The effect node's position is in pixels, while the emitter takes a b2Vec2 in metres.
	const engine::Vec2 at = pixelsToMeters(dust->getPosition().x, dust->getPosition().y);
	_heartBlood->setPosition(b2Vec2(at.x, at.y), _mainBody ? _mainBody->GetAngle() : 0.0f);
	_heartBlood->emit(1.0f);
}

void BossLarva::restartHeadSmoke()
{
	ParticlesBody* smoke = getEffect(Effect::HeadSmoke, getFacing());
	if (!smoke)
		return;
	// The node is put on its body before the restart, so the new smoke begins at the body's
	// present place.
	placeNodeOnBodyAt(smoke, smoke->getBody(), smoke->getParams());
	smoke->resetSystem();
}

void BossLarva::setBodiesActive(const std::set<b2Body*>& bodies, bool active)
{
	for (b2Body* body : bodies)
		body->SetEnabled(active);
}

void BossLarva::setLeftBodiesActive(bool active)
{
	setBodiesActive(_leftSet, active);
}

void BossLarva::setRightBodiesActive(bool active)
{
	setBodiesActive(_rightSet, active);
}

void BossLarva::startSound(Sound sound)
{
	if (BaseSound* s = getSound(sound))
		s->start();
}

void BossLarva::stopSound(Sound sound)
{
	if (BaseSound* s = getSound(sound))
		s->stop();
}

void BossLarva::setSoundParameter(Sound sound, const char* name, float value)
{
	if (BaseSound* s = getSound(sound))
		s->setParameterValue(name, value);
}

ParticlesBody* BossLarva::getEffect(Effect effect, int facing) const
{
	if (facing != 1 && facing != 2)
		return nullptr;
	// Facing 1 gives the even slot and 2 the odd one: HeartBurst is 3, so its right effect is 3 *
	// 2 + 1 = 7, "HeartBurstRight". The check above keeps the index inside the array.
	return _effects[static_cast<int>(effect) * 2 + (facing - 1)];
}

void BossLarva::restartEffect(Effect effect)
{
	if (ParticlesBody* node = getEffect(effect, getFacing()))
		node->resetSystem();
}

void BossLarva::stopEffects(Effect effect)
{
	// Goes over both sides and not just the facing one, because the larva may have turned since
	// the effect was started.
	for (int facing : {1, 2})
		if (ParticlesBody* node = getEffect(effect, facing))
			node->stopSystem();
}
