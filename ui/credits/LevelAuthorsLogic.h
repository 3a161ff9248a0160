#pragma once

#include "level/logic/PlanetLevelLogic.h"

class AuthorsView;
class BaseSound;
class Painter;
class Tardis;
class WorldContent;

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
	Painter* getPainter() const { return _painter; }

private:
	/// The camera rests where the credits telescope looks from.
	void lookThroughTelescope();
	/// The painter starts white and recolours the sky "Sky1" at each of its steps.
	void startPainting(WorldContent* content);

	BaseSound* _authorsSound = nullptr;
	AuthorsView* _authorsView = nullptr;
	Painter* _painter = nullptr;
	Tardis* _tardis = nullptr;

	bool _finished = false;
};
