#pragma once

#include "engine/nodes/Layer.h"
#include "world/objects/BaseWorldObject.h"

#include <functional>

class BaseSound;

namespace engine
{
class FiniteTimeAction;
class Label;
class LayerColor;
class Sprite;
}

/// The level's heads-up display: white and black veils for flashes and fades, the death counter
/// in the top-left corner, and the place the hardcore hearts hang on. It lives in the "HUD"
/// layer, above the content and out of the camera's reach.
class FrontLayer final : public BaseWorldObject, public engine::Layer
{
public:
	/// The world-object type id of the HUD.
	static constexpr int kType = 231;

	FrontLayer();
	/// Stops and frees the flash sounds and takes its callbacks back from settings and statistics.
	~FrontLayer() override;

	FrontLayer(const FrontLayer&) = delete;
	FrontLayer& operator=(const FrontLayer&) = delete;

	engine::Node* getMainNode() override { return this; }
	/// Builds the veils and the death counter; false when the layer cannot be initialised.
	bool createView() override;
	int getType() override { return kType; }
	/// Into the world's "HUD" layer.
	void addViewToLayer() override;

	/// White in over t / 4 and out over 3t / 4, with the "FLASH" sound.
	void flashWhite(float t);
	/// The same with the "KARMA_BELL" sound.
	void flashWhiteKarma(float t);
	void flashWhiteHold(float fadeIn, float hold, float fadeOut);
	/// A white veil up to alpha (0..1).
	void flashWhiteTo(float fadeIn, float hold, float fadeOut, float alpha, bool playSound);
	/// A black veil up to alpha (0..1), no sound; its opacity is not reset first.
	void fadeBlackTo(float fadeIn, float hold, float fadeOut, float alpha);
	/// To black over 0.5 s, the callback while black (when it has a target), back over 2.5 s.
	void fadeBlackThrough(std::function<void()> callback);

	void fadeOutHearts();
	void showDeathCounter();
	void hideDeathCounter();
	/// The label shows the total of the four death counters.
	void refreshDeathCounter();
	/// What the options' death-count switch does to a running level.
	void onShowDeathCountChanged(bool show);

	engine::LayerColor* getWhiteLayer() const { return _whiteLayer; }
	engine::LayerColor* getBlackLayer() const { return _blackLayer; }
	engine::Sprite* getSkullSprite() const { return _skullSprite; }
	engine::Label* getDeathCountLabel() const { return _deathCountLabel; }
	BaseSound* getFlashSound() const { return _flashSound; }
	BaseSound* getKarmaBellSound() const { return _karmaBellSound; }
	engine::Node* getHudHeartsNode() const { return _hudHeartsNode; }
	void setHudHeartsNode(engine::Node* node) { _hudHeartsNode = node; }
	bool isDeathCounterEnabled() const { return _deathCounterEnabled; }
	/// Levels without a death counter (hospitals, credits) turn it off and hide its nodes.
	void setDeathCounterEnabled(bool enabled) { _deathCounterEnabled = enabled; }

private:
	void createDeathCounter();
	void runVeil(engine::LayerColor* veil, engine::FiniteTimeAction* fadeIn, float hold, float fadeOut,
		std::function<void()> whileCovered = nullptr);

	BaseSound* _flashSound = nullptr;
	BaseSound* _karmaBellSound = nullptr;
	engine::LayerColor* _whiteLayer = nullptr;
	engine::LayerColor* _blackLayer = nullptr;
	engine::Node* _hudHeartsNode = nullptr;
	engine::Sprite* _skullSprite = nullptr;
	engine::Label* _deathCountLabel = nullptr;
	bool _deathCounterEnabled = true;
	bool _statisticsHooked = false;
	bool _indicatorSet = false;
	bool _deathCountCallbackSet = false;
};
