#pragma once

#include "ui/pause/BlurScene.h"

#include <memory>

class BaseLevelLogic;
class ControllerKeyEvent;
class OptionsView;
class PauseLayer;

// The pause of a running level: a frozen picture of it under the pause menu, the options and
// the controls pages; it holds the game sounds while open and turns the choices into actions.
class GamePauseScene final : public BlurScene
{
public:
	/// Null (logged) when the pause cannot be built; the level then stays unpaused.
	static GamePauseScene* create(BaseLevelLogic* levelLogic, engine::Node* firstNode, engine::Node* secondNode);

	bool init() override;
	/// Pushes the pause over the level and pauses the game sounds (only when not yet shown).
	void show();
	/// Starts closing (only while open).
	void close();

	bool isOpen() const { return _state == State::Open; }
	bool isClosed() const { return _state == State::Idle; }
	bool areKeysActive() const { return _keysActive; }
	bool isLeaving() const { return _leaving; }
	PauseLayer* getPauseLayer() const { return _pauseLayer; }
	OptionsView* getOptionsView() const { return _optionsView.get(); }

private:
	enum class State
	{
		Opening = 0,
		Open = 1,
		Closing = 2,
		Idle = 3,
	};

	GamePauseScene(BaseLevelLogic* levelLogic, engine::Node* firstNode, engine::Node* secondNode);
	~GamePauseScene() override;

	bool onKey(ControllerKeyEvent* event);
	void installChoices();
	void leaveFor(void (BaseLevelLogic::*leave)());
	void openOptions();
	void openControls();
	/// Turns the pause menu off and fades it out, then runs next.
	void leaveMenuFor(void (GamePauseScene::*next)());
	void showOptionsPage();
	void showControlsPage();
	void closePages();
	void onPageHidden();
	void reactivateMenu();
	void onClosed();
	void rampBlur(float seconds, float target);

	int _keyCallbackId = 0;
	PauseLayer* _pauseLayer = nullptr;
	BaseLevelLogic* _levelLogic;
	State _state = State::Idle;
	bool _keysActive = false;
	std::unique_ptr<OptionsView> _optionsView;
	bool _leaving = false;
};
