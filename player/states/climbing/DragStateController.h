#pragma once

#include "player/PlayerStateController.h"
#include "player/states/climbing/ObjectSideProbe.h"

class DraggableObject;
class b2Fixture;

/// What pushing and pulling share: the object dragged, found again each step from the part the
/// player holds, its pose and pace, and a single way out of the state.
class DragStateController : public PlayerStateController
{
public:
	/// The object stops being dragged.
	void exit() override;

	DraggableObject* getObject() const { return _object; }
	int getPose() const { return _pose; }

protected:
	/// objectFixture: the part of the object the player holds or leans on.
	explicit DragStateController(b2Fixture* objectFixture);

	/// After a successful side probe: takes the object it found, holds its drag only by a part
	/// that allows it, walks at its drag speed times paceFactor and shows the small or tall pose.
	void followObject(float paceFactor, const char* smallPose, const char* tallPose);
	/// Leaves for another state once; later switches in the same step are dropped.
	void leave(PlayerStateController* next);
	/// The object moved for the player: the play report hears of it once per state (how: pushed
	/// or pulled).
	void noteDragged(const char* how);

	b2Fixture* _objectFixture;
	DraggableObject* _object = nullptr;
	ObjectSideProbe _sideProbe;
	int _pose = 0;
	bool _left = false;

private:
	bool _noted = false;
};
