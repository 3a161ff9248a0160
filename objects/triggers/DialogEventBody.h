#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <string>
#include <vector>

/// A zone that starts a dialog when the player walks into it, once or every time.
class DialogEventBody final : public DefaultWorldObject
{
public:
	/// 0 Once, 1 Repeat.
	enum DialogType : int
	{
		Once = 0,
		Repeat = 1
	};
	/// 0 Block, 1 Default, 2 Free: how much the player keeps control while it runs.
	enum DialogControlMode : int
	{
		Block = 0,
		Default = 1,
		Free = 2
	};
	/// 0 WaitForEnd, 1 End: whether leaving the zone closes the dialog.
	enum DialogEndContactMode : int
	{
		WaitForEnd = 0,
		End = 1
	};

	DialogEventBody() = default;
	~DialogEventBody() override = default;

	bool init() override;
	int getType() override;

	// IStateble: {"IsActiv", "IsPlayerContacted", "DialogPlayed"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void onPlayerContactBegin();
	void onPlayerContactEnd();
	/// Whether the fixture is one of the zone's "EventFixture" fixtures.
	bool isEventFixture(const b2Fixture* fixture) const;

	std::string getDialogId() const { return _dialogId; }
	int getDialogType() const { return _dialogType; }
	int getControlMode() const { return _controlMode; }
	int getEndContactMode() const { return _endContactMode; }
	bool isActive() const { return _active; }
	void setActive(bool active) { _active = active; }
	bool isPlayerContacted() const { return _playerContacted; }
	bool isDialogPlayed() const { return _dialogPlayed; }

	/// Shows the dialog; answers whether it was played.
	std::function<bool(DialogEventBody*)> playHook;
	std::function<void(DialogEventBody*)> contactEndHook;
	/// Whether the zone may react now.
	std::function<bool()> conditionHook;

	/// Scene texts to numbers; a text that is not listed gives 0.
	static int dialogTypeOf(const std::string& text);
	static int controlModeOf(const std::string& text);
	static int endContactModeOf(const std::string& text);

private:
	bool _active = true;
	bool _playerContacted = false;
	bool _dialogPlayed = false;
	std::vector<FixtureInfo> _eventFixtures;
	std::string _dialogId;
	int _dialogType = Once;
	int _controlMode = Block;
	int _endContactMode = WaitForEnd;
};
