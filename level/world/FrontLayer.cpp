/*
 * Builds the HUD's white and black veils, its two flash sounds and the skull-and-number death
 * counter, and hooks the HUD into the settings and the statistics. createView() has to come first;
 * addViewToLayer() then hangs the finished HUD into the world's HUD layer. The full-window flashes
 * and fades share runVeil(), which plays one action sequence on a veil. The counter is driven from
 * outside: a new death rewrites its number, and the options switch fades it in or out.
 */
#include "level/world/FrontLayer.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "level/world/NumberText.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "content/statistics/GameStatistics.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kSkullPicture = "textures/statistics/skull.png";
const float kCounterMargin = 8.0f;
const float kCounterFade = 1.0f;

// The opacity byte of alpha 0..1: its integer part, so 0.999 stays below full.
GLubyte opacityOf(float alpha)
{
	// Clamping keeps the cast within a byte: 1.5 gives 255, -0.2 gives 0, and 0.5 gives 127 (127.5
	// cut off).
	const float clamped = std::min(std::max(alpha, 0.0f), 1.0f);
	return static_cast<GLubyte>(clamped * 255.0f);
}

BaseSound* makeSound(const char* id)
{
	// Null without a sound manager; startSound() accepts that, so the flashes then run silently.
	SoundManager* sounds = SoundManager::getInstance();
	return sounds ? sounds->createSound(id, SoundGroup::Game) : nullptr;
}

void startSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}
} // namespace

FrontLayer::FrontLayer() = default;

FrontLayer::~FrontLayer()
{
	SoundManager::freeSound(_flashSound);
	SoundManager::freeSound(_karmaBellSound);
	// Each hook is removed only if createView() got as far as installing it. The callbacks capture
	// this layer, so leaving one behind would let it run on a destroyed HUD.
	if (_indicatorSet)
		GameSettings::getInstance()->clearControllerTypeIndicator();
	if (_statisticsHooked)
		GameStatistics::getInstance()->deathAddedCallback = nullptr;
	if (_deathCountCallbackSet)
		GameSettings::getInstance()->setShowDeathCountCallback(nullptr);
}

bool FrontLayer::createView()
{
	// A failure here comes before autorelease(), so the caller still holds the object's first
	// reference.
	if (!engine::Layer::init())
		return false;
	// From here the scene graph keeps the HUD alive, once it is in "HUD".
	autorelease();
	engine::Layer::setName("FrontLayer");

	_flashSound = makeSound("FLASH");
	_karmaBellSound = makeSound("KARMA_BELL");

	const engine::Size size = getContentSize();
	_whiteLayer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), size.width, size.height);
	_blackLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
	// Both veils start clear and hidden. At z -1 they cover the death counter at -2 but stay below
	// HUD children at z 0.
	for (engine::LayerColor* veil : {_whiteLayer, _blackLayer})
	{
		veil->setOpacity(0);
		veil->setVisible(false);
		addChild(veil, -1);
	}
	setCascadeOpacityEnabled(true);

	GameSettings* settings = GameSettings::getInstance();
	settings->setControllerTypeIndicator(this);
	_indicatorSet = true;

	// Has to come before the show or hide below, which run their fades on the label and sprite
	// made here.
	createDeathCounter();

	if (!settings->isHardcore())
	{
		if (_deathCounterEnabled)
		{
			if (settings->isShowDeathCount())
				showDeathCounter();
			else
				hideDeathCounter();
		}
		// The callback is a single slot, so this assignment replaces any function set earlier. In
		// hardcore mode it is left alone.
		GameStatistics::getInstance()->deathAddedCallback = [this]() { refreshDeathCounter(); };
		_statisticsHooked = true;
	}
	// The options menu can switch the counter while the level runs (from the pause menu).
	settings->setShowDeathCountCallback([this](bool show) { onShowDeathCountChanged(show); });
	_deathCountCallbackSet = true;
	// In hardcore mode the counter stays at opacity 0 whatever the options say.
	scheduleUpdate();
	return true;
}

void FrontLayer::addViewToLayer()
{
	// With no world or no HUD layer the view stays without a parent, and the autorelease from
	// createView() lets it go unless something else retains it.
	BaseLevelWorld* world = getWorld();
	engine::Node* hud = world ? world->getLayer(LayerNames::kHud) : nullptr;
	if (hud)
		hud->addChild(this);
}

void FrontLayer::createDeathCounter()
{
	const float height = getContentSize().height;
	_skullSprite = engine::Sprite::create(kSkullPicture);
	if (_skullSprite)
	{
		_skullSprite->setLocalZOrder(-2);
		_skullSprite->setScale(0.5f);
		_skullSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
		_skullSprite->setOpacity(0);
	}
	else
	{
		Logger::getInstance()->log(std::string("FrontLayer - no death counter picture ") + kSkullPicture);
	}

	// The clamp comes before the cast because a count of -1 would otherwise turn into 4294967295.
	const uint32_t total = static_cast<uint32_t>(std::max(0, GameStatistics::getInstance()->getCount(TotalDeaths)));
	_deathCountLabel = engine::Label::createWithTTF(uintToString(total), GameSettings::getDefaultFont(), 24.0f,
		engine::Size::ZERO, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
	if (_deathCountLabel)
	{
		_deathCountLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
		_deathCountLabel->setLocalZOrder(-2);
	}

	// The picture's top-left corner 8 points from the window's; the number 8 points to its right.
	const engine::Size skull = _skullSprite ? _skullSprite->getBoundingBox().size : engine::Size(0.0f, 0.0f);
	// The bounding box already includes the 0.5 scale. With a height of 720 and a scaled skull of
	// 40 by 48, top is 664 and the number goes to x 56, y 688, level with the skull's middle.
	// Without the picture the size is zero and the number moves to x 16, y 712.
	const float top = height - skull.height - kCounterMargin;
	if (_skullSprite)
	{
		_skullSprite->setPosition(engine::Vec2(kCounterMargin, top));
		addChild(_skullSprite);
	}
	if (_deathCountLabel)
	{
		_deathCountLabel->setPosition(engine::Vec2(kCounterMargin * 2.0f + skull.width, top + skull.height * 0.5f));
		_deathCountLabel->setOpacity(0);
		_deathCountLabel->setColor(engine::Color3B::GRAY);
		addChild(_deathCountLabel);
	}
}

// Plays fade-in, optional callback, optional hold, fade-out and hide, in that order. The callback
// runs as soon as the fade-in ends, so what it changes happens behind the veil.
void FrontLayer::runVeil(engine::LayerColor* veil, engine::FiniteTimeAction* fadeIn, float hold, float fadeOut,
	std::function<void()> whileCovered)
{
	if (!veil)
		return;
	// An idle veil is hidden, so it must be made visible before the fade can be seen; the closing
	// Hide undoes this.
	veil->setVisible(true);
	std::vector<engine::FiniteTimeAction*> steps{fadeIn};
	if (whileCovered)
		steps.push_back(engine::CallFunc::create(whileCovered));
	// A negative hold, as the plain flashes pass, leaves the delay step out.
	if (hold >= 0.0f)
		steps.push_back(engine::DelayTime::create(hold));
	steps.push_back(engine::FadeOut::create(fadeOut));
	steps.push_back(engine::Hide::create());
	// A new veil does not stop one still running: the two overlap.
	veil->runAction(engine::Sequence::create(steps));
}

void FrontLayer::flashWhite(float t)
{
	startSound(_flashSound);
	// A quarter of t fades in and three quarters fade out: t = 2 gives 0.5 and 1.5 seconds.
	runVeil(_whiteLayer, engine::FadeIn::create(t * 0.25f), -1.0f, t * 3.0f * 0.25f);
}

void FrontLayer::flashWhiteKarma(float t)
{
	startSound(_karmaBellSound);
	runVeil(_whiteLayer, engine::FadeIn::create(t * 0.25f), -1.0f, t * 3.0f * 0.25f);
}

void FrontLayer::flashWhiteHold(float fadeIn, float hold, float fadeOut)
{
	startSound(_flashSound);
	runVeil(_whiteLayer, engine::FadeIn::create(fadeIn), hold, fadeOut);
}

void FrontLayer::flashWhiteTo(float fadeIn, float hold, float fadeOut, float alpha, bool playSound)
{
	if (playSound)
		startSound(_flashSound);
	// FadeTo starts from the current opacity, so the reset makes this flash rise from clear even
	// if an earlier one left the veil partly white.
	if (_whiteLayer)
		_whiteLayer->setOpacity(0);
	runVeil(_whiteLayer, engine::FadeTo::create(fadeIn, opacityOf(alpha)), hold, fadeOut);
}

void FrontLayer::fadeBlackTo(float fadeIn, float hold, float fadeOut, float alpha)
{
	// The opacity is not reset here, so the fade starts from whatever darkness the black veil
	// already has.
	runVeil(_blackLayer, engine::FadeTo::create(fadeIn, opacityOf(alpha)), hold, fadeOut);
}

void FrontLayer::fadeBlackThrough(std::function<void()> callback)
{
	// A callback without a target is left out; the fade still runs.
	runVeil(_blackLayer, engine::FadeIn::create(0.5f), -1.0f, 2.5f, callback ? callback : nullptr);
}

void FrontLayer::fadeOutHearts()
{
	if (!_hudHeartsNode)
		return;
	engine::Node* hearts = _hudHeartsNode;
	// Cleared before the fade starts, so a second call does nothing; the lambda keeps its own copy
	// of the pointer to remove the node once the fade is over.
	_hudHeartsNode = nullptr;
	hearts->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(1.0f),
		engine::CallFunc::create([hearts]() { hearts->removeFromParentAndCleanup(true); })));
}

void FrontLayer::showDeathCounter()
{
	// The number still shows when the skull picture is missing.
	if (_deathCountLabel)
		_deathCountLabel->runAction(engine::FadeIn::create(kCounterFade));
	if (_skullSprite)
		_skullSprite->runAction(engine::FadeIn::create(kCounterFade));
}

void FrontLayer::hideDeathCounter()
{
	if (_deathCountLabel)
		_deathCountLabel->runAction(engine::FadeOut::create(kCounterFade));
	if (_skullSprite)
		_skullSprite->runAction(engine::FadeOut::create(kCounterFade));
}

void FrontLayer::refreshDeathCounter()
{
	// Visibility is not checked: a hidden counter keeps its number current and is right when it is
	// next shown.
	if (!_deathCountLabel || !_deathCounterEnabled)
		return;
	// The total is read afresh instead of counted up, so the label cannot drift from the
	// statistics.
	const int total = GameStatistics::getInstance()->getCount(TotalDeaths);
	_deathCountLabel->setString(uintToString(static_cast<uint32_t>(std::max(0, total))));
}

void FrontLayer::onShowDeathCountChanged(bool show)
{
	// The options callback is installed in hardcore mode too, so the mode is tested here on each
	// change to keep the counter invisible.
	if (!_deathCounterEnabled || GameSettings::getInstance()->isHardcore())
		return;
	if (show)
		showDeathCounter();
	else
		hideDeathCounter();
}
