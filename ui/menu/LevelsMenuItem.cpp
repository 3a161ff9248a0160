/*
 * Shows one level as a picture with an animated frame and turns menu focus and presses into frame
 * animations. A press only starts the Press animation; the frame's "onPress" event then moves the
 * state to Pressed and runs the callback. Focusing also asks the strip layer to scroll here and
 * hands it the menu's done callback. The item holds its own reference to both nodes until it is
 * destroyed.
 */
#include "ui/menu/LevelsMenuItem.h"

#include "app/services/Logger.h"
#include "engine/nodes/Sprite.h"
#include "level/scenes/LevelInfo.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/menu/LevelsMenuLayer.h"

#include <utility>

namespace
{
const char* const kFrameSkeleton = "world/animations/LevelsSelect/skeleton.json";
const char* const kFrameAtlas = "world/animations/LevelsSelect/skeleton.atlas";
const char* const kStill[] = {"SelectedUnlocked", "SelectedLocked", "UnselectedLocked", "UnselectedUnlocked"};

const char* animationOf(LevelsMenuItemState state)
{
	switch (state)
	{
	case LevelsMenuItemState::SelectedUnlocked: return "SelectedUnlocked";
	case LevelsMenuItemState::SelectedLocked: return "SelectedLocked";
	case LevelsMenuItemState::UnselectedLocked: return "UnselectedLocked";
	case LevelsMenuItemState::UnselectedUnlocked: return "UnselectedUnlocked";
	case LevelsMenuItemState::Press: return "Press";
	case LevelsMenuItemState::Pressed: return "Pressed";
	default: return nullptr;
	}
}

// Blends 0.2 seconds into or out of Press, and 0.4 between two different still poses.
void setMixes(skeleton::SkeletonAnimation* frame)
{
	for (const char* to : {"SelectedUnlocked", "SelectedLocked", "UnselectedLocked", "Pressed"})
		frame->setMix("Press", to, 0.2f);
	for (const char* from : kStill)
	{
		frame->setMix(from, "Press", 0.2f);
		for (const char* to : kStill)
			if (std::string(from) != to)
				frame->setMix(from, to, 0.4f);
	}
}
} // namespace

LevelsMenuItem::LevelsMenuItem(LevelInfo* level)
	: _name(level ? level->getName() : std::string())
{
	const std::string preview = level ? level->getPreviewImage() : std::string();
	_picture = engine::Sprite::create("textures/level_pictures/" + preview);
	if (_picture)
	{
		_picture->retain();
		_picture->setScale(0.51f);
	}
	else
	{
		Logger::getInstance()->log("LevelsMenuItem - no picture textures/level_pictures/" + preview);
	}
	_frame = skeleton::SkeletonAnimation::createWithJsonFile(kFrameSkeleton, kFrameAtlas, 0.5f);
	if (_frame)
	{
		_frame->retain();
		_frame->setLocalZOrder(2);
		_frame->setCascadeOpacityEnabled(true);
		_frame->update(0.0f);
		_frame->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onFrameEvent(event->getName());
		});
		_frame->expectEvent("onPress");
		setMixes(_frame);
	}
	else
	{
		Logger::getInstance()->log("LevelsMenuItem - no frame skeleton " + std::string(kFrameSkeleton));
	}
	// Comes after the frame is created so that the first animation has something to play on. A
	// null level counts as locked.
	setState(level && level->isOpened() ? LevelsMenuItemState::UnselectedUnlocked : LevelsMenuItemState::UnselectedLocked);
}

LevelsMenuItem::~LevelsMenuItem()
{
	if (_frame)
	{
		// The listener captures this item, and the frame can outlive it while a parent node still
		// holds it.
		_frame->setEventListener(nullptr);
		_frame->unschedule("LevelsUpdate");
		_frame->release();
	}
	if (_picture)
		_picture->release();
}

void LevelsMenuItem::setState(LevelsMenuItemState state)
{
	// Setting the same state again does not restart its animation.
	if (_state == state)
		return;
	_state = state;
	const char* animation = animationOf(state);
	// Press plays once, while the other states loop.
	if (_frame && animation)
		_frame->setAnimation(0, animation, state != LevelsMenuItemState::Press);
}

void LevelsMenuItem::onFrameEvent(const std::string& name)
{
	if (name != "onPress")
		return;
	setState(LevelsMenuItemState::Pressed);
	// Calls a copy, so the running function survives even if it replaces onPress or destroys this
	// item.
	if (std::function<void()> action = onPress)
		action();
}

void LevelsMenuItem::focus(std::function<void()> done)
{
	focused = true;
	// A press under way keeps its animation, as a still pose could cut it off before its event
	// fires.
	if (_state != LevelsMenuItemState::SelectedUnlocked && _state != LevelsMenuItemState::Press &&
		_state != LevelsMenuItemState::Pressed)
		setState(LevelsMenuItemState::SelectedUnlocked);
	if (onFocus)
		onFocus();
	// The owning menu stays busy until the strip has scrolled to this picture.
	if (_layer && _layer->scrollTo(_name))
		_layer->onScrollDone = std::move(done);
	else if (done)
		done();
}

void LevelsMenuItem::unfocus()
{
	focused = false;
	// Locked pictures keep their locked look, and a pressed one stays Pressed when focus leaves.
	if (_state != LevelsMenuItemState::UnselectedLocked && _state != LevelsMenuItemState::Press &&
		_state != LevelsMenuItemState::Pressed)
		setState(LevelsMenuItemState::UnselectedUnlocked);
	if (onUnfocus)
		onUnfocus();
}

void LevelsMenuItem::press()
{
	// Without a frame the state passes from Press to Pressed within this one call.
	setState(LevelsMenuItemState::Press);
	// Without its frame nothing would ever report "onPress".
	if (!_frame)
		onFrameEvent("onPress");
}
