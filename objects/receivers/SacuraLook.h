#pragma once

#include <json/value.h>

class SkeletonAnimationBody;

/// The On/Off look that the sakura tree and the sakura stone share: the skeleton's two looped
/// animations, the state the scene starts them in and the state they save.
class SacuraLook final
{
public:
	/// Takes the object's skeleton (may be null), its mixes, and the scene's "State" word; then
	/// switches to startState. A scene already in startState still gets that look.
	void attach(SkeletonAnimationBody* skeleton, float onToOff, float offToOn, const Json::Value& properties,
	            int startState);

	/// 0 On, 1 Off; the current state or any other value changes nothing.
	void setState(int state);
	/// 0 On, 1 Off, 2 not set yet.
	int getState() const { return _state; }

	/// {"state": state number}
	Json::Value save() const;
	/// A saved state that is not a number changes nothing.
	void load(const Json::Value& value);

private:
	int _state = 2;
	SkeletonAnimationBody* _skeleton = nullptr;
};
