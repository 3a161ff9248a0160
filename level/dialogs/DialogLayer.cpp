/*
 * Plays queued dialogs one at a time as a state machine stepped by update: the bars slide in, each
 * element fades in, runs and makes way for the next, then the bars slide out and the listener is
 * told. The front of the queue is the dialog in play and stays there until it is closed, found
 * empty or cleared. The bars have a frame state of their own, which Opening and Closing wait for;
 * keepFrames leaves them standing between dialogs. One timer serves both fades, so it must be zero
 * whenever a fade begins.
 */
#include "level/dialogs/DialogLayer.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "player/Player.h"
#include "level/dialogs/DialogLayerElement.h"
#include "level/dialogs/DialogLayerLabelElement.h"
#include "level/dialogs/DialogLayerListener.h"
#include "level/dialogs/DialogLayerResourceManager.h"
#include "level/dialogs/DialogSwitchValues.h"
#include "text/ResourceItemText.h"

#include <algorithm>

namespace
{
const char* const kFramePicture = "textures/dialog/frame.png";
const char* const kPlayerBadgePicture = "textures/dialog/dialog_player.png";
const char* const kOtherBadgePicture = "textures/dialog/dialog_other.png";
const float kFadeTime = 0.5f;
/// The bar height when its picture is missing, so the timeline still runs.
const float kFallbackBarHeight = 120.0f;

// Gives null without a sound manager, so both sounds are tested before they start.
BaseSound* makeSound(const char* id)
{
	SoundManager* sounds = SoundManager::getInstance();
	return sounds ? sounds->createSound(id, SoundGroup::Game) : nullptr;
}

// The factor 2 matches kFadeTime: 0.25 s gives 127 and 0.5 s the full 255. The cap keeps a late
// frame from overflowing the byte.
GLubyte fadeInOpacity(float timer)
{
	return static_cast<GLubyte>(std::min(timer * 2.0f * 255.0f, 255.0f));
}

GLubyte fadeOutOpacity(float timer)
{
	return static_cast<GLubyte>(std::max((1.0f - timer * 2.0f) * 255.0f, 0.0f));
}
} // namespace

DialogLayer::DialogLayer() = default;

DialogLayer::~DialogLayer()
{
	// The layer owns the queued entries, and their listeners are not called here.
	for (DialogLayerResourceManager* entry : _queue)
		delete entry;
	_queue.clear();
	SoundManager::freeSound(_startSound);
	SoundManager::freeSound(_finishSound);
}

bool DialogLayer::init()
{
	if (!engine::Layer::init())
		return false;
	// From here the scene graph keeps the layer alive, once it is in "HUD".
	autorelease();
	_startSound = makeSound("DIALOG_START");
	_finishSound = makeSound("DIALOG_FINISH");
	engine::Layer::setName("DialogLayer");
	scheduleUpdate();
	createFrames();
	createSpeakerSprites();
	_switchValues = std::make_unique<DialogSwitchValues>();
	setCascadeOpacityEnabled(true);
	setVisible(false);
	return true;
}

void DialogLayer::addViewToLayer()
{
	BaseLevelWorld* world = getWorld();
	engine::Node* hud = world ? world->getLayer(LayerNames::kHud) : nullptr;
	if (hud)
		hud->addChild(this);
}

void DialogLayer::createFrames()
{
	const engine::Size window = engine::Director::getInstance()->getWinSize();
	_topBar = engine::Sprite::create(kFramePicture);
	_bottomBar = engine::Sprite::create(kFramePicture);
	float barHeight = kFallbackBarHeight;
	if (_topBar && _bottomBar)
	{
		_bottomBar->setScaleY(-1.0f);
		addChild(_topBar, 0);
		addChild(_bottomBar, 0);
		barHeight = _topBar->getBoundingBox().size.height;
	}
	else
	{
		Logger::getInstance()->log(std::string("Dialogs - no bar picture ") + kFramePicture);
		// One missing bar drops both. The positions below are still worked out, because the text
		// is placed by them and Opening waits for the slide to end.
		_topBar = nullptr;
		_bottomBar = nullptr;
	}
	// With a window 720 high and a bar 120 high, the top centre moves from 780 to 660 and the
	// bottom one from -60 to 60.
	_topHidden = engine::Vec2(window.width * 0.5f, window.height + barHeight * 0.5f);
	_topShown = _topHidden + engine::Vec2(0.0f, -barHeight);
	_bottomHidden = engine::Vec2(window.width * 0.5f, -barHeight * 0.5f);
	_bottomShown = _bottomHidden + engine::Vec2(0.0f, barHeight);
	// Twice the travel per second, so a slide takes about half a second at any bar height: 120
	// units at 240 a second.
	_barVelocity = engine::Vec2(0.0f, 2.0f * _bottomShown.distance(_bottomHidden));
	placeBars(_topHidden, _bottomHidden);
}

void DialogLayer::createSpeakerSprites()
{
	_playerBadge = engine::Sprite::create(kPlayerBadgePicture);
	_otherBadge = engine::Sprite::create(kOtherBadgePicture);
	for (engine::Sprite* badge : {_playerBadge, _otherBadge})
	{
		if (!badge)
			continue;
		// Badges start transparent; showElement fades in the one that belongs to the speaker.
		badge->setOpacity(0);
		addChild(badge, 1);
	}
}

void DialogLayer::placeBars(const engine::Vec2& top, const engine::Vec2& bottom)
{
	// Kept apart from the sprites, since updateFrames measures the slide by these even when there
	// are no bars.
	_topPosition = top;
	_bottomPosition = bottom;
	if (_topBar)
		_topBar->setPosition(top);
	if (_bottomBar)
		_bottomBar->setPosition(bottom);
}

void DialogLayer::showDialog(DialogResource* dialog, DialogLayerListener* listener)
{
	// A dialog id the level lacks: nothing shows, so nothing may lock the jump either.
	if (!dialog)
		return;
	setVisible(true);
	if (_player)
	{
		_player->stopJump();
		setJumpLock(true);
	}
	// Showing only queues: update starts the entry once the layer is Idle, so a dialog in play is
	// not interrupted.
	auto* entry = new DialogLayerResourceManager(this, dialog, listener);
	entry->buildElements();
	_queue.push_back(entry);
}

void DialogLayer::closeDialog()
{
	// While Closing, the finished callback has already run, and an Idle layer has nothing in play
	// even if a dialog is queued.
	if (_state == State::Closing || _state == State::Idle)
		return;
	if (dialogFinishedCallback)
		dialogFinishedCallback(getCurrentDialog());
	beginClose();
}

void DialogLayer::onContinue()
{
	// A press during a slide or a fade is dropped, not remembered.
	if (_state != State::ElementActive)
		return;
	DialogLayerElement* element = getCurrentElement();
	if (!element || !element->canContinue())
		return;
	// A line still being typed moves on too: one press per line, whatever its reading time.
	nextElement();
}

void DialogLayer::update(float dt)
{
	engine::Node::update(dt);
	updateFrames(dt);
	switch (_state)
	{
	case State::Opening:
		if (_frameState == FrameState::Shown)
		{
			_state = State::ShowingElement;
			if (dialogStartedCallback)
				dialogStartedCallback(getCurrentDialog());
		}
		break;
	case State::ShowingElement:
		showElement(dt);
		break;
	case State::ElementActive:
		if (DialogLayerElement* element = getCurrentElement())
		{
			element->update(dt);
			// A finished label waits for onContinue unless autoContinue is set; other kinds move
			// on by themselves.
			if (element->isFinished() && (element->getKind() != DialogLayerElementKind::Label || autoContinue))
				nextElement();
		}
		break;
	case State::ChangingElement:
		changeElement(dt);
		break;
	case State::Closing:
		// beginClose leaves kept bars in place, so waiting for Hidden alone would hold the dialog
		// here.
		if (_frameState == FrameState::Hidden || keepFrames)
			finishClose();
		break;
	case State::Idle:
		if (!_queue.empty())
			startNextDialog();
		break;
	}
}

void DialogLayer::showElement(float dt)
{
	DialogLayerElement* element = getCurrentElement();
	if (!element)
		return;
	element->start();
	engine::Node* node = element->getNode();
	if (!node)
	{
		// Without a node there is nothing to fade in, so the element becomes active in this same
		// frame.
		_state = State::ElementActive;
		return;
	}
	_timer += dt;
	node->setPosition(_bottomPosition);
	const GLubyte opacity = fadeInOpacity(_timer);
	node->setOpacity(opacity);
	if (engine::Sprite* badge = badgeOf(element))
	{
		badge->setPosition(node->getPosition());
		badge->setOpacity(opacity);
	}
	if (_timer >= kFadeTime)
		_state = State::ElementActive;
}

void DialogLayer::changeElement(float dt)
{
	DialogLayerResourceManager* entry = current();
	_timer += dt;
	const int index = entry->getCurrentIndex();
	DialogLayerElement* following = entry->getElement(index + 1);
	engine::Node* next = following ? following->getNode() : nullptr;
	engine::Node* shown = nullptr;
	// Walks back to the nearest element with a node: for text, pause, text at index 1, the pause
	// has none and the first text is found.
	for (int i = index; i >= 0 && !shown; --i)
		shown = entry->getElement(i)->getNode();
	// With no node coming (a pause, a wait for a key) the text before it stays up.
	if (shown && next)
	{
		const GLubyte opacity = fadeOutOpacity(_timer);
		shown->setOpacity(opacity);
		if (engine::Sprite* badge = badgeOf(entry->getElement(index)))
			badge->setOpacity(opacity);
	}
	if (_timer >= kFadeTime)
	{
		// The index moves only after the fade time, so until then the current element is still the
		// outgoing one.
		entry->setCurrentIndex(index + 1);
		_timer = 0.0f;
		_state = State::ShowingElement;
	}
}

void DialogLayer::startNextDialog()
{
	// Dialogs with nothing to show leave at once, so they never wait in ShowingElement.
	while (!_queue.empty() && _queue.front()->getElements().empty())
		endEmptyDialog();
	if (_queue.empty())
		return;
	setVisible(true);
	_state = State::Opening;
	// Kept bars do not slide again; if they are already Shown, Opening ends on the next update.
	if (!keepFrames)
		_frameState = FrameState::SlidingIn;
	_timer = 0.0f;
	if (_startSound)
		_startSound->start();
}

void DialogLayer::endEmptyDialog()
{
	DialogLayerResourceManager* entry = _queue.front();
	if (dialogFinishedCallback)
		dialogFinishedCallback(entry->getDialog());
	// Removed before the listener runs, so a listener that clears the queue cannot delete this
	// entry a second time, and a dialog it queues is seen by the loop in startNextDialog.
	_queue.erase(_queue.begin());
	if (DialogLayerListener* listener = entry->getListener())
		listener->onDialogFinished(this);
	delete entry;
	if (_queue.empty())
	{
		if (_frameState == FrameState::Hidden || _frameState == FrameState::Initial)
			setVisible(false);
		setJumpLock(false);
	}
}

void DialogLayer::nextElement()
{
	DialogLayerResourceManager* entry = current();
	if (!entry)
		return;
	// With three elements, index 2 is the last: 2 + 1 reaches the size and the dialog closes.
	if (entry->getCurrentIndex() + 1 >= static_cast<int>(entry->getElements().size()))
	{
		if (dialogFinishedCallback)
			dialogFinishedCallback(entry->getDialog());
		beginClose();
		return;
	}
	_state = State::ChangingElement;
	_timer = 0.0f;
}

void DialogLayer::beginClose()
{
	_state = State::Closing;
	if (!keepFrames)
		_frameState = FrameState::SlidingOut;
	// The entry stays at the front until finishClose, so its elements can fade while the bars
	// leave.
	if (DialogLayerResourceManager* entry = current())
		entry->fadeOutElements();
	fadeOutSpeakers();
	if (_finishSound)
		_finishSound->start();
}

void DialogLayer::finishClose()
{
	// The state is Idle and the entry off the queue before the listener is told, so the listener
	// finds the layer ready for another dialog.
	_state = State::Idle;
	DialogLayerResourceManager* entry = current();
	if (entry)
	{
		_queue.erase(_queue.begin());
		if (DialogLayerListener* listener = entry->getListener())
			listener->onDialogFinished(this);
		delete entry;
	}
	if (_frameState == FrameState::Hidden)
		setVisible(false);
	setJumpLock(false);
}

void DialogLayer::fadeOutSpeakers()
{
	for (engine::Sprite* badge : {_playerBadge, _otherBadge})
		if (badge)
			badge->runAction(engine::FadeTo::create(kFadeTime, 0));
}

void DialogLayer::showFrames()
{
	setVisible(true);
	keepFrames = true;
	if (_frameState != FrameState::SlidingIn)
		_frameState = FrameState::SlidingIn;
}

void DialogLayer::hideFrames()
{
	// Cleared so that later dialogs slide the bars in and out again.
	keepFrames = false;
	if (_frameState != FrameState::SlidingOut)
		_frameState = FrameState::SlidingOut;
}

void DialogLayer::clearQueue()
{
	for (DialogLayerResourceManager* entry : _queue)
		delete entry;
	_queue.clear();
	_state = State::Idle;
	setJumpLock(false);
}

void DialogLayer::forgetListener(DialogLayerListener* listener)
{
	// The dialog itself stays queued and plays on unreported. DialogAct's destructor relies on
	// this to leave no pointer to itself behind.
	for (DialogLayerResourceManager* entry : _queue)
		if (entry->getListener() == listener)
			entry->setListener(nullptr);
}

void DialogLayer::updateFrames(float dt)
{
	const float step = _barVelocity.length() * dt;
	if (_frameState == FrameState::SlidingIn)
	{
		// The bars mirror each other, so the top one's distance decides for both. With 10 left and
		// a step of 12 they snap to their places instead of overshooting.
		const float distance = _topPosition.distance(_topShown);
		if (step <= distance)
			placeBars(_topPosition - _barVelocity * dt, _bottomPosition + _barVelocity * dt);
		else
		{
			placeBars(_topShown, _bottomShown);
			_frameState = FrameState::Shown;
		}
	}
	else if (_frameState == FrameState::SlidingOut)
	{
		const float distance = _topPosition.distance(_topHidden);
		if (distance < step)
		{
			placeBars(_topHidden, _bottomHidden);
			_frameState = FrameState::Hidden;
			setVisible(false);
		}
		else
		{
			placeBars(_topPosition + _barVelocity * dt, _bottomPosition - _barVelocity * dt);
		}
	}
}

void DialogLayer::setJumpLock(bool locked)
{
	if (_player)
		_player->jumpLock = locked;
}

engine::Sprite* DialogLayer::getSpeakerSprite(int speaker) const
{
	if (speaker == DialogSpeakerOther)
		return _otherBadge;
	if (speaker == DialogSpeakerPlayer)
		return _playerBadge;
	return nullptr;
}

engine::Sprite* DialogLayer::badgeOf(DialogLayerElement* element) const
{
	// Only labels have a speaker, and this check is what makes the cast below valid.
	if (!element || element->getKind() != DialogLayerElementKind::Label)
		return nullptr;
	return getSpeakerSprite(static_cast<DialogLayerLabelElement*>(element)->getText()->speaker);
}

DialogLayerResourceManager* DialogLayer::current() const
{
	return _queue.empty() ? nullptr : _queue.front();
}

DialogLayerElement* DialogLayer::getCurrentElement() const
{
	DialogLayerResourceManager* entry = current();
	return entry ? entry->getElement(entry->getCurrentIndex()) : nullptr;
}

DialogResource* DialogLayer::getCurrentDialog() const
{
	DialogLayerResourceManager* entry = current();
	return entry ? entry->getDialog() : nullptr;
}
