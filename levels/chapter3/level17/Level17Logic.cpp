/*
 * Runs a level as a chain of callbacks and timed acts. Set-up looks objects up by name, hangs
 * hooks on them and queues the church intro, one sequence that hides the player, breaks the
 * church, lets the graves breathe and saves once control is back. From then on the cart drives the
 * flow: the enter body locks it, a button press raises a door and starts the lift, the arrival
 * lowers the door and rearms the button, and the exit body unlocks the cart. The blocker flag set
 * on that exit is the one value kept in the save.
 */
#include "levels/chapter3/level17/Level17Logic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/EffectsLayer.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/bridges/BridgePhantom.h"
#include "objects/cranes/BigCrane.h"
#include "objects/doors/ArenaDoor.h"
#include "objects/doors/Gate.h"
#include "objects/draggables/DraggableCart.h"
#include "objects/lifts/CartLift.h"
#include "objects/lifts/CartLiftIndicator.h"
#include "objects/receivers/Candle.h"
#include "objects/repairables/LiftPhantom.h"
#include "objects/ruins/Act2Bones.h"
#include "objects/ruins/BrokenChurch.h"
#include "objects/setpieces/OtherStatue.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/CustomEventBody.h"
#include "player/Player.h"
#include "player/states/PlayerLieHardStateController.h"
#include "player/states/ShakeStateController.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PlayerCameraHandler.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/IAction.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

void startSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}

void emit(PhysicsParticles* particles)
{
	if (particles)
		particles->emit(1.0f);
}

// Takes the pointer by reference so that the member itself becomes null; a second call on it then
// returns at once.
void dropSound(BaseSound*& sound)
{
	if (!sound)
		return;
	SoundManager::getInstance()->removeSound(sound);
	delete sound;
	sound = nullptr;
}
} // namespace

Level17Logic::Level17Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

Level17Logic::~Level17Logic()
{
	if (_levelMusic)
		_levelMusic->stop();
	dropSound(_levelMusic);
	dropSound(_graveBreathInSound);
	dropSound(_graveBreathOutSound);
}

// Returns the named object as T, or null when it is missing or of another type. The cache holds
// the plain WorldObject pointer and the cast is made per call, so an entry does not depend on T.
template <typename T>
T* Level17Logic::findNamed(const char* name)
{
	// Looked up once: a missing object is named once, however many steps use it.
	auto known = _named.find(name);
	if (known == _named.end())
	{
		// A null result is stored as well, so an object that turns up under this name later is not
		// found.
		WorldObject* found = findNamedObject(name);
		known = _named.emplace(name, found).first;
	}
	return dynamic_cast<T*>(known->second);
}

// The order matters: the base set-up runs first, and the bones, the grave sprites and their
// resting scales are collected before the intro that animates them is queued.
void Level17Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_levelMusic = sounds->createSound("LEVEL_17_MUSIC", SoundGroup::Game);
		_graveBreathInSound = sounds->createSound("GRAVE_BREATH_IN", SoundGroup::Game);
		_graveBreathOutSound = sounds->createSound("GRAVE_BREATH_OUT", SoundGroup::Game);
	}
	setupPlayerAppearance();
	setupHome();
	setupMechanisms();
	restoreDefaultControls();

	// Held as a plain WorldObject because the intro casts it two ways, to BaseWorldObject for its
	// node and to Act2Bones for its own effects.
	_bones = findNamed<WorldObject>("Act2Bones");
	if (auto* mountain = findNamed<BaseWorldObject>("GraveMountain"))
		if ((_graveMountainSprite = mountain->getMainNode()))
			_graveMountainScale = _graveMountainSprite->getScale();
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* grave : content->findObjectsByName("ChurchGrave"))
			if (auto* object = dynamic_cast<BaseWorldObject*>(grave); object && object->getMainNode())
			{
				// Sprite and scale are pushed together, so index i means the same grave in both
				// vectors; breathe relies on it.
				_graveSprites.push_back(object->getMainNode());
				_graveScales.push_back(object->getMainNode()->getScale());
			}
	// The church falls at every start, a continue included.
	runChurchIntro();

	if ((_statue = findNamed<OtherStatue>("OtherStatue")))
	{
		_statue->setCrashParticles(findNamed<PhysicsParticles>("OtherStatueParticles"));
		_statue->onCrash = [this]() { onStatueHit(); };
	}
}

void Level17Logic::finishLevel()
{
	runLevelEndSequence("HELLO_WORLD");
}

ObjectState* Level17Logic::save()
{
	Json::Value state(Json::objectValue);
	// load looks for this exact spelling; changing it would make existing saves read as false.
	state["_useCarBloker"] = _useCarBloker;
	return new ObjectState(state, &getStateKey());
}

bool Level17Logic::load(ObjectState* state)
{
	// A null state becomes a JSON null, and isObject is tested before the key is read, so missing,
	// malformed or non-boolean data all give false.
	const Json::Value& saved = state ? state->getState() : Json::Value::nullSingleton();
	_useCarBloker = saved.isObject() && saved["_useCarBloker"].isBool() && saved["_useCarBloker"].asBool();
	// Before the set-up the blocker is not looked up yet: the set-up applies the flag.
	applyCarBlocker();
	return true;
}

void Level17Logic::applyCarBlocker()
{
	if (auto* blocker = dynamic_cast<BaseWorldObject*>(_cartBlocker); blocker && blocker->getMainBody())
		blocker->getMainBody()->SetEnabled(_useCarBloker);
}

// ---- mechanisms ----

void Level17Logic::setupMechanisms()
{
	if (auto* bridge = findNamed<BridgePhantom>("BridgePhantom"))
		bridge->onRepaired = [this]() {
			// Keeps a second repair from restarting the music. The mark is not saved, so after a
			// continue the next repair starts it again.
			if (_musicStarted != 0)
				return;
			startSound(_levelMusic);
			_musicStarted = 1;
		};
	LiftPhantom* lift = findNamed<LiftPhantom>("LiftPhantom");
	if (auto* lever = findNamed<Lever>("LiftLever"))
	{
		// A continue brings the lever back as it was kept, and the lift's motor with it.
		if (!isContinued())
			lever->setOff();
		// Hung after the setOff above, so that reset does not change motorState through these
		// hooks.
		lever->onTurnedOn = [lift]() {
			if (lift)
				lift->motorState = 0;
		};
		lever->onTurnedOff = [lift]() {
			if (lift)
				lift->motorState = 1;
		};
	}
	if (auto* gate = findNamed<Gate>("GateExit"))
		gate->setClosed();
	setupCartLift();
}

void Level17Logic::setupCartLift()
{
	_doorUp = findNamed<ArenaDoor>("DoorUp");
	_doorDown = findNamed<ArenaDoor>("DoorDown");
	_liftButton = findNamed<ButtonCatcher>("LiftButton");
	_cartLift = findNamed<CartLift>("CartLift");
	_liftCrane = findNamed<BigCrane>("LiftCrane");
	_liftIndicator = findNamed<CartLiftIndicator>("CartLiftIndicator");
	auto* enter = findNamed<CustomEventBody>("CartEnterEventBody");
	auto* exit = findNamed<CustomEventBody>("CartExitEventBody");
	_cart = findNamed<DraggableCart>("Cart");
	// The cart hides the lens flares it passes in front of, as the hero does.
	if (EffectsLayer* effects = _cart && _world ? _world->getEffectsLayer() : nullptr)
		effects->addOverlapObject(_cart);
	_cartBlocker = findNamed<WorldObject>("CartBlocker");
	applyCarBlocker();
	// A door starts closing when it is built; here the upper one stays up, holding the cart on
	// the lift until the lift has arrived, and the lower one stays shut. A continue keeps the
	// doors as the checkpoint left them.
	if (!isContinued())
	{
		if (_doorUp)
			_doorUp->setStateAndMotorSpeed(3, 0.0f);
		if (_doorDown)
			_doorDown->setStateAndMotorSpeed(1, 0.0f);
	}
	if (_cartLift)
	{
		_cartLift->setCart(_cart);
		_cartLift->onWheelsChanged = [this]() {
			if (_cartLift)
				onCartPresenceChanged(_cartLift->getWheelState());
		};
		_cartLift->onUpperLimitReached = [this]() { onLiftReachedTop(); };
		_cartLift->onLowerLimitReached = [this]() { onLiftReachedBottom(); };
	}
	if (_liftButton)
	{
		// The button hangs on the far side of its wall: its picture faces the other way.
		if (SkeletonAnimationBody* face = _liftButton->findSkeletonAnimationByTypeName("Button"))
			face->setScale(-1.0f, 1.0f);
		_liftButton->setOn();
		_liftButton->onPushedOn = [this](ButtonCatcher*) { onLiftButtonPressed(); };
		_liftButton->onPushedOff = [](ButtonCatcher*) {};
	}
	if (enter)
		enter->beginContactHook = [this](b2Fixture*) { onCartEnter(); };
	if (exit)
		exit->beginContactHook = [this](b2Fixture*) { onCartExit(); };
}

// Shows the lift's wheel state as a colour: 1 green, 2 yellow, 3 red. Green and yellow are the
// states in which onLiftButtonPressed accepts a press; on red the press does nothing.
void Level17Logic::onCartPresenceChanged(int presence)
{
	if (!_liftIndicator)
		return;
	if (presence != 1 && presence != 2 && presence != 3)
		return;
	startSound(_liftIndicator->getChangeSound());
	if (presence == 1)
		_liftIndicator->setGreen();
	else if (presence == 3)
		_liftIndicator->setRed();
	else
		_liftIndicator->setYellow();
}

// Sends the lift to its other end: from state 3 it goes up once the lower door is raised, from
// state 2 down once the upper one is. In other states the press changes nothing.
void Level17Logic::onLiftButtonPressed()
{
	if (!_cartLift || !_liftButton)
		return;
	// A cart half on the lift would be sheared off: the press is ignored.
	const int presence = _cartLift->getWheelState();
	if (presence != 1 && presence != 2)
		return;
	if (_cartLift->getState() == 3)
	{
		// Switched off at once and not with the lift, so the button is already off while the door
		// moves; onLiftReachedTop turns it on again.
		_liftButton->setOff();
		// The door goes first and the lift follows one second later, so the cart is shut in before
		// the cabin moves.
		runAct(new SequenceAct({new SimpleAct([this]() { raiseDoor(_doorDown); }), new DelayAct(1.0f),
		                        new SimpleAct([this]() {
			                        _cartLift->moveToUpperLimit();
			                        // The crane by the shaft winds the cabin up, and lets it down.
			                        if (_liftCrane)
				                        _liftCrane->turnForward();
		                        })}));
	}
	else if (_cartLift->getState() == 2)
	{
		_liftButton->setOff();
		runAct(new SequenceAct({new SimpleAct([this]() { raiseDoor(_doorUp); }), new DelayAct(1.0f),
		                        new SimpleAct([this]() {
			                        _cartLift->moveToLowerLimit();
			                        if (_liftCrane)
				                        _liftCrane->turnBackward();
		                        })}));
	}
}

// Counted from the arrival, the door goes down after 1 s and the button comes on after 2 s, so the
// button stays off while the door opens.
void Level17Logic::onLiftReachedTop()
{
	runAct(new SequenceAct({new DelayAct(1.0f), new SimpleAct([this]() { lowerDoor(_doorUp); }), new DelayAct(1.0f),
	                        new SimpleAct([this]() {
		                        if (_liftButton)
			                        _liftButton->setOn();
	                        })}));
}

void Level17Logic::onLiftReachedBottom()
{
	runAct(new SequenceAct({new DelayAct(1.0f), new SimpleAct([this]() { lowerDoor(_doorDown); }), new DelayAct(1.0f),
	                        new SimpleAct([this]() {
		                        if (_liftButton)
			                        _liftButton->setOn();
	                        })}));
}

void Level17Logic::raiseDoor(ArenaDoor* door)
{
	if (!door)
		return;
	door->raise();
	door->playSound("ARENA_DOOR_CREAK", true);
	door->playSound("ARENA_DOOR_CLOSE", true);
}

void Level17Logic::lowerDoor(ArenaDoor* door)
{
	if (!door)
		return;
	door->lower();
	door->playSound("ARENA_DOOR_CREAK", true);
	door->playSound("ARENA_DOOR_CLOSE", true);
}

void Level17Logic::onCartEnter()
{
	if (!_cart)
		return;
	// The player is stopped on the first contact, while the cart can still be dragged; repeats
	// find the flag false and go straight to the release.
	if (_cart->draggable)
	{
		if (_player)
			_player->stopMovement();
		_cart->draggable = false;
	}
	// Letting go stops the drag and turns both wheel motors off, on the lift in any case.
	_cart->releaseDrag();
}

// Undoes the lock of onCartEnter. A cart that was not locked is ignored, so it does not set the
// blocker flag.
void Level17Logic::onCartExit()
{
	if (!_cart || _cart->draggable)
		return;
	_cart->draggable = true;
	// Box2D does not allow a body to be enabled or disabled while the world is stepping, which is
	// when contact callbacks run; the tiny delay moves the change out of the callback.
	runAct(new SequenceAct({new DelayAct(0.01f), new SimpleAct([this]() {
		                        _useCarBloker = true;
		                        applyCarBlocker();
	                        })}));
}

void Level17Logic::onStatueHit()
{
	if (_player)
		_player->setState(new ShakeStateController(1.0f));
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.1f, 5.0f, 1.2f));
}

// ---- the church intro ----

void Level17Logic::runChurchIntro()
{
	// The delays add up to these moments: 0 s the player is laid down, 0.5 s the camera is held,
	// 3.8 s the church breaks, 5.8 s the camera point goes off, 7.4 s breath in, 8.9 s breath out,
	// 9.0 s the player fades in, 10.4 s the look clears, 11.6 s the bones crash, 12.6 s control
	// returns. kIntroSeconds in the header is that last sum, so a changed delay has to be carried
	// over there.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { layPlayerInRuins(); }),
	    new DelayAct(0.5f),
	    // The camera holds where it is while the church falls: the still handler keeps showing the
	    // camera node, so the break's shake and the graves' breath reach the screen.
	    new SimpleAct([this]() { setCameraHandler(getBaseCameraHandler()); }),
	    new DelayAct(3.3f),
	    new SimpleAct([this]() { breakChurch(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    if (auto* point = findNamed<BaseCameraPoint>("ChurchCameraPoint"))
			    point->setActive(false);
	    }),
	    new DelayAct(1.6f),
	    new SimpleAct([this]() { breathe(true); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { breathe(false); }),
	    new DelayAct(0.1f),
	    new SimpleAct([this]() {
		    for (const char* name : {"ChurchCandle1", "ChurchCandle2", "ChurchCandle3"})
			    if (auto* candle = findNamed<Candle>(name))
				    candle->extinguish();
		    // Undoes the zero opacity set by layPlayerInRuins; without this step the player would
		    // stay invisible.
		    if (_player && _player->getMainNode())
			    _player->getMainNode()->runAction(engine::FadeIn::create(1.5f));
		    if (auto* bones = dynamic_cast<BaseWorldObject*>(_bones); bones && bones->getMainNode())
			    bones->getMainNode()->runAction(engine::FadeIn::create(1.5f));
		    if (ParticlesBody* aura = _player ? _player->getAppearingPart(0) : nullptr)
			    aura->resetSystem();
	    }),
	    new DelayAct(1.4f),
	    new SimpleAct([this]() { clearIntro(); }),
	    new DelayAct(1.2f),
	    new SimpleAct([this]() {
		    if (auto* bones = dynamic_cast<Act2Bones*>(_bones))
		    {
			    bones->playSound("ACT_2_BONES_CRASH", true);
			    bones->fadeOut();
		    }
		    b2Body* body = _player ? _player->getMainBody() : nullptr;
		    if (auto* crash = findNamed<PhysicsParticles>("Act2Crash"); crash && body)
		    {
			    crash->setPosition(body->GetWorldPoint(b2Vec2(1.3f, -1.7f)), body->GetAngle());
			    crash->emit(1.0f);
		    }
		    if (ParticlesBody* dust = _player ? _player->getAppearingPart(2) : nullptr)
			    dust->resetSystem();
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() {
		    setPlayerControlEnabled(true);
		    if (StateFileStorage* storage = getStateStorage())
			    storage->save();
	    }),
	}));
}

// What is switched here is undone by later steps of the intro: control at the end, the opacity by
// the fades, the shader values by clearIntro.
void Level17Logic::layPlayerInRuins()
{
	setPlayerControlEnabled(false);
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
	{
		shader->setValue(Shader::Blur, 35.0f);
		shader->setValue(Shader::Vignette, 1.5f);
		shader->setValue(Shader::Noise, 6.0f);
		shader->setValue(Shader::Grayscale, 0.5f);
	}
	if (_player && _player->getMainNode())
		_player->getMainNode()->setOpacity(0);
	if (auto* bones = dynamic_cast<BaseWorldObject*>(_bones); bones && bones->getMainNode())
		bones->getMainNode()->setOpacity(0);
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (body)
	{
		if (auto* appearing = dynamic_cast<PhysicsParticles*>(_player->appearing))
			appearing->setPosition(body->GetPosition(), body->GetAngle());
		_player->setState(new PlayerLieHardStateController(true));
		if (auto* bones = dynamic_cast<Act2Bones*>(_bones))
		{
			// The point lies 1.7 units down the body's own y axis, and the bones are turned about
			// a quarter turn from the body. For a body at (10, 5) with angle 0 they land at (10,
			// 3.3) with angle -1.57.
			const b2Vec2 at = body->GetWorldPoint(b2Vec2(0.0f, -1.7f));
			bones->setTransform(at.x, at.y, body->GetAngle() - 1.57f);
		}
	}
	if (auto* point = findNamed<BaseCameraPoint>("ChurchCameraPoint"))
		point->setActive(true);
	if (auto* point = findNamed<BaseCameraPoint>("ChurchCameraPoint2"))
		point->setActive(false);
	if (_frontLayer)
		_frontLayer->flashWhiteTo(0.05f, 4.0f, 0.5f, 0.3f, false);
}

void Level17Logic::breakChurch()
{
	if (_frontLayer)
		_frontLayer->flashWhite(1.0f);
	emit(findNamed<PhysicsParticles>("GlassBreak"));
	auto* church = findNamed<BrokenChurch>("BrokenChurch");
	if (church)
		startSound(church->getGlassSound());
	// Looked up as a WorldObject and then cast across to the IAction interface; an object that
	// does not implement it is left running.
	if (auto* lantern = dynamic_cast<IAction*>(findNamed<WorldObject>("ChurchLanternLight")))
		lantern->stop();
	if (church)
		startSound(church->getBellSound());
	emit(findNamed<PhysicsParticles>("BrokenChurchBreak"));
	if (auto* bell = findNamed<BaseWorldObject>("ChurchBell"); bell && bell->getMainBody())
	{
		b2Body* body = bell->getMainBody();
		// The type comes first, because Box2D ignores an angular velocity set on a static body.
		// The bell is then free to fall, starting with a spin of 2 radians per second.
		body->SetType(b2_dynamicBody);
		body->SetAwake(true);
		body->SetAngularVelocity(2.0f);
	}
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
}

// One half of a breath. The targets are the resting scale times a factor, so repeated breaths do
// not add up: a grave of scale 0.8 grows to 0.88 and returns to 0.8. The camera node goes the
// other way, down to 0.97 and back to 1.0.
void Level17Logic::breathe(bool in)
{
	if (engine::Node* camera = getCameraNode())
		camera->runAction(engine::EaseOut::create(engine::ScaleTo::create(0.9f, in ? 0.97f : 1.0f), 1.0f));
	if (_graveMountainSprite)
		_graveMountainSprite->runAction(engine::EaseOut::create(
		    engine::ScaleTo::create(0.9f, _graveMountainScale * (in ? 1.05f : 1.0f)), 1.0f));
	// Takes 1.0 s, within the 1.5 s the intro leaves before breathing out.
	for (size_t i = 0; i < _graveSprites.size(); ++i)
		_graveSprites[i]->runAction(
		    engine::EaseOut::create(engine::ScaleTo::create(1.0f, _graveScales[i] * (in ? 1.1f : 1.0f)), 1.0f));
	startSound(in ? _graveBreathInSound : _graveBreathOutSound);
	emit(findNamed<PhysicsParticles>(in ? "GraveBreathIn" : "GraveBreathOut"));
}

// Gives the camera back to the player's handler and ramps the look set by layPlayerInRuins to its
// play values: vignette from 1.5 to 0.05 and grayscale from 0.5 to 0, while noise climbs from 6 to
// 12.
void Level17Logic::clearIntro()
{
	setCameraHandler(getPlayerCameraHandler());
	if (auto* bones = dynamic_cast<Act2Bones*>(_bones))
	{
		bones->playSound("ACT_2_BONES_CRACK", true);
		if (ParticlesBody* shake = bones->getShakeParticles())
			shake->resetSystem();
	}
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
	{
		// _world needs no test of its own here: the helper came from it, so it is not null.
		shader->rampTo(Shader::Blur, _world->defaultBlur, 2.5f);
		shader->rampTo(Shader::Vignette, 0.05f, 2.5f);
		shader->rampTo(Shader::Noise, 12.0f, 2.5f);
		shader->rampTo(Shader::Grayscale, 0.0f, 2.5f);
	}
}
