#pragma once

#include "engine/math/Vec2.h"
#include "engine/nodes/Layer.h"
#include "world/objects/BaseWorldObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Sprite;
}

class BaseSound;
class DialogLayerElement;
class DialogLayerListener;
class DialogLayerResourceManager;
class DialogResource;
class DialogSwitchValues;
class Player;

// The dialog box of a level: letterbox bars slide in, each item of a queued dialog fades in over
// the bottom bar with its speaker's badge and waits for the continue key, then the bars slide out
// and the next queued dialog starts. The player cannot jump while dialogs are queued.
class DialogLayer final : public BaseWorldObject, public engine::Layer
{
public:
	/// The world-object type id of the dialog layer.
	static constexpr int kType = 57;

	DialogLayer();
	/// Deletes the queue and the switch table and frees both sounds.
	~DialogLayer() override;
	DialogLayer(const DialogLayer&) = delete;
	DialogLayer& operator=(const DialogLayer&) = delete;

	engine::Node* getMainNode() override { return this; }
	/// Sounds, bars, badges, the switch table; hidden. False only when the layer cannot init.
	bool createView() override { return init(); }
	bool init() override;
	int getType() override { return kType; }
	/// Into the world's "HUD" layer.
	void addViewToLayer() override;

	/// Queues the dialog; it starts when the layer is idle. A null dialog does nothing at all.
	void showDialog(DialogResource* dialog, DialogLayerListener* listener);
	/// Ends the dialog on screen now (not the queued ones); nothing while closing or idle.
	void closeDialog();
	/// The continue key: moves past the current element when its item allows it.
	void onContinue();
	void update(float dt) override;
	/// Brings the bars in with no dialog and keeps them until hideFrames.
	void showFrames();
	void hideFrames();
	/// Drops every queued dialog without telling anyone (the level is going away) and frees the jump.
	void clearQueue();
	/// The listener is going away: its queued dialogs still show but tell no one.
	void forgetListener(DialogLayerListener* listener);

	/// Called with the dialog once its bars are in.
	std::function<void(DialogResource*)> dialogStartedCallback;
	/// Called with the dialog when it starts closing.
	std::function<void(DialogResource*)> dialogFinishedCallback;
	/// The bars stay where they are and closing finishes at once.
	bool keepFrames = false;
	/// Read texts move on by themselves.
	bool autoContinue = false;

	void setPlayer(Player* player) { _player = player; }
	Player* getPlayer() const { return _player; }
	DialogSwitchValues* getSwitchValues() const { return _switchValues.get(); }
	/// The speaker's badge: 0 the other, 1 the player, else null.
	engine::Sprite* getSpeakerSprite(int speaker) const;

	// What tests and scripts look at.
	bool isIdle() const { return _state == State::Idle; }
	bool isClosing() const { return _state == State::Closing; }
	bool isElementActive() const { return _state == State::ElementActive; }
	bool areFramesShown() const { return _frameState == FrameState::Shown; }
	bool areFramesHidden() const { return _frameState == FrameState::Hidden || _frameState == FrameState::Initial; }
	size_t getQueueSize() const { return _queue.size(); }
	/// The current element of the dialog on screen, or null.
	DialogLayerElement* getCurrentElement() const;
	DialogResource* getCurrentDialog() const;
	engine::Sprite* getTopBar() const { return _topBar; }
	engine::Sprite* getBottomBar() const { return _bottomBar; }
	engine::Vec2 getBottomShown() const { return _bottomShown; }

private:
	enum class State
	{
		Opening = 0,
		ShowingElement = 1,
		ElementActive = 2,
		ChangingElement = 3,
		Closing = 4,
		Idle = 5,
	};
	enum class FrameState
	{
		SlidingIn = 0,
		Shown = 1,
		SlidingOut = 2,
		Hidden = 3,
		Initial = 4,
	};

	void createFrames();
	void createSpeakerSprites();
	void updateFrames(float dt);
	void placeBars(const engine::Vec2& top, const engine::Vec2& bottom);
	void startNextDialog();
	/// A dialog with nothing to show ends at once, with both notifications and no bars.
	void endEmptyDialog();
	void showElement(float dt);
	void changeElement(float dt);
	void nextElement();
	void beginClose();
	void finishClose();
	void fadeOutSpeakers();
	void setJumpLock(bool locked);
	/// The badge of a label element whose speaker has one, else null.
	engine::Sprite* badgeOf(DialogLayerElement* element) const;
	DialogLayerResourceManager* current() const;

	BaseSound* _startSound = nullptr;
	BaseSound* _finishSound = nullptr;
	engine::Sprite* _topBar = nullptr;
	engine::Sprite* _bottomBar = nullptr;
	std::vector<DialogLayerResourceManager*> _queue;
	State _state = State::Idle;
	engine::Vec2 _topHidden;
	engine::Vec2 _topShown;
	engine::Vec2 _bottomHidden;
	engine::Vec2 _bottomShown;
	/// Where the bars are, also when their picture is missing.
	engine::Vec2 _topPosition;
	engine::Vec2 _bottomPosition;
	engine::Vec2 _barVelocity;
	float _timer = 0.0f;
	FrameState _frameState = FrameState::Initial;
	engine::Sprite* _playerBadge = nullptr;
	engine::Sprite* _otherBadge = nullptr;
	std::unique_ptr<DialogSwitchValues> _switchValues;
	Player* _player = nullptr;
};
