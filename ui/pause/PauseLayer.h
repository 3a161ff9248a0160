#pragma once

#include "engine/nodes/Layer.h"

#include <functional>
#include <string>

class CircleTextLayer;
class GameMenu;

namespace skeleton
{
class SkeletonAnimation;
}

// The pause menu: five round choices on one skeleton, a circle with the focused choice's title
// over a random quote, faded in and out by the pause scene that runs the choices.
class PauseLayer final : public engine::Layer
{
public:
	/// Null (and logged) when the skeleton cannot be loaded.
	static PauseLayer* create();

	bool init() override;
	/// Fades in, then onShown.
	void show();
	/// Ends the menu at once, fades out, then onHidden.
	void hide();
	/// The circle's title becomes the common text of the focused choice.
	void onItemFocused(std::string itemName);

	GameMenu* getMenu() const { return _menu; }
	skeleton::SkeletonAnimation* getSkeleton() const { return _skeleton; }
	CircleTextLayer* getCircleText() const { return _circleText; }
	void setFadeTimes(float fadeIn, float fadeOut)
	{
		_fadeInTime = fadeIn;
		_fadeOutTime = fadeOut;
	}

	std::function<void()> onExit;
	std::function<void()> onRestart;
	std::function<void()> onControls;
	std::function<void()> onOptions;
	std::function<void()> onContinue;
	std::function<void()> onShown;
	std::function<void()> onHidden;

private:
	PauseLayer() = default;
	~PauseLayer() override;

	bool createSkeleton();
	void setupMixes();
	bool createCircleText();
	void showRandomPauseText();
	void buildMenu();
	/// Runs a callback field by copy: it may replace or clear itself.
	static void run(const std::function<void()>& callback);

	skeleton::SkeletonAnimation* _skeleton = nullptr;
	GameMenu* _menu = nullptr;
	CircleTextLayer* _circleText = nullptr;
	int _startIndex = 2;
	float _fadeInTime = 0.3f;
	float _fadeOutTime = 0.3f;
};
