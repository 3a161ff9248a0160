#pragma once

#include "level/logic/PlatformerLevelLogic.h"

class ActionEventBody;

// The script of the second hospital: the same waking ward as the first, ended at the table by a
// dialog, a fall and the second chapter's video.
class Hospital2Logic final : public PlatformerLevelLogic
{
public:
	explicit Hospital2Logic(BaseLevelWorld* world);

	void setupLevel() override;

	bool hasFallStarted() const { return _fallStarted; }

private:
	void setupTable();
	void playTableDialog();
	void startPlayerFall();
	void onDoorAction();
	void onFallFinished();

	ActionEventBody* _table = nullptr;
	bool _fallStarted = false;
};
