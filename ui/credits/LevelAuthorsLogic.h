#pragma once

#include "level/logic/PlanetLevelLogic.h"

class AuthorsView;
class BaseSound;
class WorldObject;

// The credits level: no player input, the credits music, the credits pages over the planet,
// then black and back to the main menu.
class LevelAuthorsLogic final : public PlanetLevelLogic
{
public:
	explicit LevelAuthorsLogic(BaseLevelWorld* world);
	~LevelAuthorsLogic() override;

	void setupLevel() override;
	/// After the last page: black over 2 s, the music stops, and the menu 2 s later.
	void onCreditsFinished();

	AuthorsView* getAuthorsView() const { return _authorsView; }

private:
	/// The camera rests where the credits telescope looks from.
	void lookThroughTelescope();

	BaseSound* _authorsSound = nullptr;
	AuthorsView* _authorsView = nullptr;
	WorldObject* _painter = nullptr;
	WorldObject* _tardis = nullptr;
	bool _finished = false;
};
