#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

namespace skeleton
{
class Event;
}

/// The little painter who recolours the sky: white, red, green, blue and round again.
class Painter final : public DefaultWorldObject
{
public:
	Painter() = default;
	~Painter() override = default;
	Painter(const Painter&) = delete;
	Painter& operator=(const Painter&) = delete;

	bool createView() override;
	int getType() override;

	// IStateble: {"State": state number}, a change kept as the colour it leads to; a load replays
	// the change into the saved colour (a saved change replays itself).
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	void setBlue();
	void setGreen();
	void setRed();
	void setWhite();
	void playBlueToWhite();
	void playGreenToBlue();
	void playRedToGreen();
	void playWhiteToRed();
	/// From a resting colour, starts the change into the next one; mid-change nothing.
	void advance();

	/// -1 before a level placed the painter; even numbers rest, odd ones are changes.
	int getPainterState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

	/// Told the colour (red, green, blue) the painter changes to, at the change's "change" event.
	std::function<void(int, int, int)> onColor;
	/// Runs when a change has played through.
	std::function<void(Painter*)> onStep;

private:
	enum class PainterState : int
	{
		None = -1,
		Blue = 0,
		BlueToWhite = 1,
		Green = 2,
		GreenToBlue = 3,
		Red = 4,
		RedToGreen = 5,
		White = 6,
		WhiteToRed = 7,
	};

	void play(PainterState state, const char* animation, bool loop);
	/// The resting colour, or the one a change is going to.
	PainterState savedColour() const;
	void onAnimationComplete();
	void onAnimationEvent(const skeleton::Event* event);
	void step();

	PainterState _state = PainterState::None;
	SkeletonAnimationBody* _skeleton = nullptr;
};
