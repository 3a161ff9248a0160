/*
 * Puts the pause menu together from one skeleton, a text circle and a navigable menu, then fades
 * the whole layer in and out. init() must go skeleton, circle, quote, menu, because each step uses
 * what an earlier one made. Focus travels from a menu item through onItemFocused() to the circle's
 * title, while a press runs one of the callback fields. show() and hide() end by running onShown
 * and onHidden.
 */
#include "ui/pause/PauseLayer.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/menu/AnimationMenuItem.h"
#include "ui/menu/GameMenu.h"
#include "ui/pause/CircleTextLayer.h"
#include "text/CommonTextContent.h"
#include "text/PauseTextContent.h"

namespace
{
const char* const kSkeletonJson = "menu/pause_menu/skeleton.json";
const char* const kSkeletonAtlas = "menu/pause_menu/skeleton.atlas";
constexpr float kSkeletonScale = 0.8f;
constexpr float kMixSeconds = 0.2f;

// The animation name also identifies the choice when its menu item reports focus; titleKey picks
// the common text shown for it.
struct Choice
{
	const char* animation;
	const char* titleKey;
};

// In menu order: Left moves towards Exit.
const Choice kChoices[] = {
    {"Exit", "PAUSE_MENU"},       {"Restart", "PAUSE_RESTART"},   {"Continue", "PAUSE_CONTINUE"},
    {"Options", "PAUSE_OPTIONS"}, {"Controls", "PAUSE_CONTROLS"},
};

std::string commonText(const std::string& key)
{
	CommonTextContent* texts = CommonTextContent::getInstance();
	return texts ? texts->getText(key) : std::string();
}
}

PauseLayer* PauseLayer::create()
{
	auto* layer = new PauseLayer();
	if (!layer->init())
	{
		// The layer is not autoreleased yet, so a failed init() has to be undone by a direct
		// delete.
		delete layer;
		return nullptr;
	}
	layer->autorelease();
	return layer;
}

PauseLayer::~PauseLayer()
{
	// Null after hide(), in which case the delete does nothing.
	delete _menu;
}

void PauseLayer::run(const std::function<void()>& callback)
{
	if (std::function<void()> copy = callback)
		copy();
}

bool PauseLayer::init()
{
	if (!engine::Layer::init())
		return false;
	setCascadeOpacityEnabled(true);
	// Starts transparent so that show() can fade it in; cascading lets the skeleton and circle
	// follow the layer's opacity.
	setOpacity(0);
	if (!createSkeleton() || !createCircleText())
		return false;
	showRandomPauseText();
	buildMenu();
	return true;
}

bool PauseLayer::createSkeleton()
{
	_skeleton = skeleton::SkeletonAnimation::createWithJsonFile(kSkeletonJson, kSkeletonAtlas, 1.0f);
	if (!_skeleton || !_skeleton->getSkeleton())
	{
		Logger::getInstance()->log("PauseLayer - no pause menu skeleton " + std::string(kSkeletonJson));
		_skeleton = nullptr;
		return false;
	}
	const engine::Size size = getContentSize();
	_skeleton->setPosition(size.width * 0.5f, size.height * 0.5f);
	_skeleton->setScale(kSkeletonScale);
	setupMixes();
	_skeleton->setAnimation(0, "Continue", true);
	// Advances the animation a little before createCircleText() reads the slot's attachment and
	// bone.
	_skeleton->update(0.01f);
	addChild(_skeleton);
	return true;
}

void PauseLayer::setupMixes()
{
	// Sets a blend for each ordered pair, 5 * 4 = 20 in all. Comparing pointers is enough to skip
	// a choice paired with itself, because both loops walk the same array.
	for (const Choice& from : kChoices)
		for (const Choice& to : kChoices)
			if (from.animation != to.animation)
				_skeleton->setMix(from.animation, to.animation, kMixSeconds);
}

bool PauseLayer::createCircleText()
{
	skeleton::Slot* slot = _skeleton->findSlot("CircleBig");
	// A missing slot, an empty one and one holding another kind of attachment all end as null here
	// and make init() fail.
	auto* region = slot ? dynamic_cast<skeleton::RegionAttachment*>(slot->getAttachment()) : nullptr;
	if (!region)
	{
		Logger::getInstance()->log("PauseLayer - the pause menu skeleton has no \"CircleBig\" region");
		return false;
	}
	const float scale = _skeleton->getScale();
	// A region 500 wide with its own scale at 1 gives a circle 500 * 1 * 0.8 = 400 wide.
	const engine::Size size(region->getWidth() * region->getScaleX() * scale,
	                        region->getHeight() * region->getScaleY() * scale);
	_circleText = new CircleTextLayer(size, 20.0f, scale, 26.0f);
	if (!_circleText->init())
	{
		delete _circleText;
		_circleText = nullptr;
		return false;
	}
	// The first corner of the region, from the slot's bone into this layer's space.
	const float* offset = region->getOffset();
	float x = 0.0f;
	float y = 0.0f;
	slot->getBone().localToWorld(offset[0], offset[1], x, y);
	// The skeleton is already a child of this layer, so going out to world space and back cancels
	// whatever lies above the layer.
	const engine::Vec2 world = _skeleton->convertToWorldSpace(engine::Vec2(x, y));
	_circleText->setPosition(convertToNodeSpace(world));
	addChild(_circleText, 2);
	return true;
}

void PauseLayer::showRandomPauseText()
{
	// No pause texts, or a dialog without items: the circle shows no quote.
	PauseTextContent* texts = PauseTextContent::getInstance();
	_circleText->setTexts(commonText("PAUSE"), texts ? texts->getRandomQuote() : std::string());
}

void PauseLayer::buildMenu()
{
	_menu = new GameMenu();
	// Must keep the order of kChoices: index 2 pairs "Continue" with onContinue. Pointers to the
	// fields, not copies, let the owner set callbacks after create(), since they are read at the
	// press.
	const std::function<void()> PauseLayer::*actions[] = {&PauseLayer::onExit, &PauseLayer::onRestart,
	                                                      &PauseLayer::onContinue, &PauseLayer::onOptions,
	                                                      &PauseLayer::onControls};
	for (size_t i = 0; i < sizeof(kChoices) / sizeof(kChoices[0]); ++i)
	{
		auto* item = new AnimationMenuItem(_skeleton, kChoices[i].animation);
		const std::string name = kChoices[i].animation;
		const auto action = actions[i];
		item->onPress = [this, action]() { run(this->*action); };
		item->onFocus = [this, name]() { onItemFocused(name); };
		_menu->items.push_back(item);
	}
	// Index 2 is "Continue", the animation createSkeleton() already started.
	_menu->start(GameMenuNavigationHorizontal, _startIndex);
	_menu->loop = false;
}

void PauseLayer::onItemFocused(std::string itemName)
{
	// A name that matches no choice leaves the title as it is.
	for (const Choice& choice : kChoices)
		if (itemName == choice.animation)
		{
			_circleText->setTitle(commonText(choice.titleKey));
			return;
		}
}

void PauseLayer::show()
{
	// Also drops a hide() still fading, so its onHidden does not run.
	stopAllActions();
	runAction(engine::Sequence::create(engine::FadeTo::create(_fadeInTime, 255),
	                                   engine::CallFunc::create([this]() { run(onShown); }), nullptr));
}

void PauseLayer::hide()
{
	// Deleted before the fade so that no choice can be pressed during it. Only init() builds a
	// menu, so getMenu() stays null from here on.
	delete _menu;
	_menu = nullptr;
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
	stopAllActions();
	runAction(engine::Sequence::create(engine::FadeTo::create(_fadeOutTime, 0),
	                                   engine::CallFunc::create([this]() { run(onHidden); }), nullptr));
}
