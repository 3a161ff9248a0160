/*
 * Adds a stepped value between two arrows to a captioned option line and drives it by keys while
 * focused. focus registers a key callback; onKey takes the first step and records the held
 * direction, and the arrows' frame callbacks repeat the step once holdTime reaches repeatDelay. A
 * step asks the derived class to increase or decrease, then plays the arrow animation and the
 * sound. unfocus and the destructor remove the key callback, which captures this.
 */
#include "ui/options/OptionsValueItem.h"

#include "app/state/GameSettings.h"
#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/menu/MenuCaption.h"

#include <algorithm>

namespace
{
const char* const kArrowJson = "world/animations/MenuArrow/skeleton.json";
const char* const kArrowAtlas = "world/animations/MenuArrow/skeleton.atlas";
constexpr float kFadeSeconds = 0.3f;
// A held event below this value starts no step, so a key value of 0.8 does nothing.
constexpr float kStrongHold = 0.9f;

skeleton::SkeletonAnimation* makeArrow()
{
	skeleton::SkeletonAnimation* arrow = skeleton::SkeletonAnimation::createWithJsonFile(kArrowJson, kArrowAtlas, 1.0f);
	arrow->retain();
	arrow->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
	return arrow;
}

bool isLeftKey(int key)
{
	return key == GK_LEFT_ARROW || key == GK_PAD_LEFT_SHOULDER || key == GK_LEFT_STICK_LEFT;
}

bool isRightKey(int key)
{
	return key == GK_RIGHT_ARROW || key == GK_PAD_RIGHT_SHOULDER || key == GK_LEFT_STICK_RIGHT;
}
}

OptionsValueItem::OptionsValueItem(DialogResource* caption, bool withValueLabel, ValueSource source, ApplyAction apply)
	: OptionsItem(caption), onApply(std::move(apply)), valueSource(std::move(source))
{
	_captionLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
	_leftArrow = makeArrow();
	_rightArrow = makeArrow();
	_rightArrow->setRotation(180.0f);
	_leftArrow->schedule([this](float dt) { onArrowFrame(kHeldLeft, dt); }, "_arrowLeft");
	_rightArrow->schedule([this](float dt) { onArrowFrame(kHeldRight, dt); }, "_arrowRight");
	if (withValueLabel)
	{
		const CaptionStyle style = captionStyleOf(caption);
		_valueLabel = engine::Label::createWithTTF("1", style.font.empty() ? GameSettings::getDefaultFont() : style.font,
		                                           style.size);
		_valueLabel->retain();
		_valueLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
	}
}

OptionsValueItem::~OptionsValueItem()
{
	removeKeyCallback();
	releaseSelectSound();
	for (skeleton::SkeletonAnimation* arrow : {_leftArrow, _rightArrow})
	{
		// The scene graph may keep the arrows a while longer: their callbacks must not outlive us.
		arrow->unscheduleAllCallbacks();
		arrow->release();
	}
	if (_valueLabel)
		_valueLabel->release();
}

void OptionsValueItem::releaseSelectSound()
{
	if (!_selectSound)
		return;
	// The manager drops the sound while the pointer is still valid. Clearing the field afterwards
	// lets focus, unfocus and the destructor each call this without a double delete.
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->removeSound(_selectSound);
	delete _selectSound;
	_selectSound = nullptr;
}

void OptionsValueItem::removeKeyCallback()
{
	if (_keyCallbackId == 0)
		return;
	if (ControllersManager* controllers = ControllersManager::getInstance())
		controllers->removeKeyCallback(_keyCallbackId);
	_keyCallbackId = 0;
}

void OptionsValueItem::focus(std::function<void()> done)
{
	releaseSelectSound();
	if (SoundManager* sounds = SoundManager::getInstance())
		_selectSound = sounds->createSound("MENU_SELECT", SoundGroup::Interface);
	// Removing the old callback first keeps a second focus without an unfocus from leaving two
	// registered, which would handle each key twice.
	removeKeyCallback();
	if (ControllersManager* controllers = ControllersManager::getInstance())
		_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onKey(event); });
	_entryLayer->runAction(engine::FadeTo::create(kFadeSeconds, 255));
	if (done)
		done();
}

void OptionsValueItem::unfocus()
{
	releaseSelectSound();
	removeKeyCallback();
	// With the key callback gone, the release event no longer reaches onKey; without this reset
	// the arrows would go on stepping.
	heldDirection = kHeldNone;
	holdTime = 0.0f;
	_entryLayer->runAction(engine::FadeTo::create(kFadeSeconds, 150));
}

// Takes the style from the dialog kept at construction, while updateCaption uses the one passed
// in.
void OptionsValueItem::styleValueLabel()
{
	const CaptionStyle style = captionStyleOf(_captionDialog);
	if (_valueLabel && style.valid)
		_valueLabel->setTTFConfig(engine::TTFConfig(style.font, style.size));
}

void OptionsValueItem::updateCaption(DialogResource* caption)
{
	OptionsItem::updateCaption(caption);
	const CaptionStyle style = captionStyleOf(caption);
	if (_valueLabel && style.valid)
		_valueLabel->setTTFConfig(engine::TTFConfig(style.font, style.size));
}

engine::Layer* OptionsValueItem::getNode()
{
	if (!_entryLayer)
		return nullptr;
	addOnce(_captionLabel);
	addOnce(_leftArrow);
	addOnce(_valueLabel);
	addOnce(_rightArrow);
	layout();
	return _entryLayer;
}

void OptionsValueItem::fitHeight()
{
	float arrowHeight = 0.0f;
	skeleton::Slot* slot = _leftArrow->findSlot("arrow");
	if (auto* region = slot ? dynamic_cast<skeleton::RegionAttachment*>(slot->getAttachment()) : nullptr)
		arrowHeight = region->getRegionOriginalHeight() * region->getScaleY();
	const float height = std::max(arrowHeight, _captionLabel->getContentSize().height);
	// The width stays as the section set it; only the height follows the taller of arrow and
	// caption.
	_entryLayer->setContentSize(engine::Size(_entryLayer->getContentSize().width, height));
}

void OptionsValueItem::layout()
{
	fitHeight();
	float arrowWidth = 0.0f;
	skeleton::Slot* slot = _leftArrow->findSlot("arrow");
	if (auto* region = slot ? dynamic_cast<skeleton::RegionAttachment*>(slot->getAttachment()) : nullptr)
		arrowWidth = region->getRegionOriginalWidth() * region->getScaleX();
	float valueWidth = 0.0f;
	if (_valueLabel)
	{
		// The text has to be set before its width is read, as both arrow positions depend on it.
		_valueLabel->setString(_valueText);
		valueWidth = _valueLabel->getContentSize().width;
	}
	const engine::Size size = _entryLayer->getContentSize();
	_captionLabel->setPosition(0.0f, size.height * 0.5f);
	const float y = _captionLabel->getPosition().y;
	// Placed from the right edge: with width 600, value 100 and arrow 40, the left arrow sits at
	// 440, the value at 460 and the right arrow at 580.
	_leftArrow->setPosition(size.width - valueWidth - 1.5f * arrowWidth, y);
	if (_valueLabel)
		_valueLabel->setPosition(_leftArrow->getPosition().x + 0.5f * arrowWidth, y);
	const float valueX = _leftArrow->getPosition().x + 0.5f * arrowWidth;
	_rightArrow->setPosition(valueX + valueWidth + 0.5f * arrowWidth, y);
	// A long caption (or a long value) in some language shrinks the caption rather than
	// letting it run under the left arrow.
	const float room = _leftArrow->getPosition().x - arrowWidth;
	const float captionWidth = _captionLabel->getContentSize().width;
	// In that example room is 400, so a caption 500 wide is scaled to 0.8. The max stops the scale
	// from turning negative when no room is left.
	_captionLabel->setScale(captionWidth > room && captionWidth > 0.0f ? std::max(0.0f, room) / captionWidth : 1.0f);
	updateArrows();
}

void OptionsValueItem::updateArrows()
{
	_rightArrow->setVisible(canIncrease());
	_leftArrow->setVisible(canDecrease());
}

void OptionsValueItem::step(bool right)
{
	if (right ? increase() : decrease())
	{
		skeleton::SkeletonAnimation* arrow = right ? _rightArrow : _leftArrow;
		arrow->setVisible(true);
		arrow->setAnimation(0, "Push", false);
		if (_valueLabel)
			_valueLabel->setString(_valueText);
		if (_selectSound)
			_selectSound->start();
	}
	// Also runs after a refused step. It hides the arrow just pushed when the step reached the
	// limit, as when a number goes from 99 to 100.
	updateArrows();
}

void OptionsValueItem::stepLeft()
{
	step(false);
}

void OptionsValueItem::stepRight()
{
	step(true);
}

bool OptionsValueItem::onKey(ControllerKeyEvent* event)
{
	if (!event)
		return false;
	const int key = event->getKeyCode();
	const bool left = isLeftKey(key);
	const bool right = isRightKey(key);
	if (!left && !right)
		return false;
	const int state = event->getKeyState();
	if (state == KEY_STATE_RELEASED)
	{
		holdTime = 0.0f;
		heldDirection = kHeldNone;
	}
	else if (state == KEY_STATE_HELD && event->getValue() >= kStrongHold)
	{
		// Further held events for the same direction do nothing here; the repeats come from
		// onArrowFrame.
		if (left && heldDirection != kHeldLeft)
		{
			stepLeft();
			heldDirection = kHeldLeft;
		}
		else if (right && heldDirection != kHeldRight)
		{
			stepRight();
			heldDirection = kHeldRight;
		}
	}
	return false;
}

void OptionsValueItem::onArrowFrame(int direction, float dt)
{
	// Both arrows are scheduled, so this check lets only the held side add to holdTime and step.
	if (heldDirection != direction)
		return;
	// holdTime is not reset after a repeat, so past repeatDelay the value moves one step per
	// frame: at 60 frames a second, 0 to 100 takes under two seconds.
	holdTime += dt;
	if (holdTime < repeatDelay)
		return;
	if (direction == kHeldLeft)
		stepLeft();
	else
		stepRight();
}

// Compares with the stored value instead of recording that a step happened: with 50 stored, 51
// sets the mark and stepping back to 50 clears it. Without a source the mark is left alone.
void OptionsValueItem::markChanged(int shown)
{
	if (valueSource)
		changed = valueSource() != shown;
}
