#pragma once

#include "level/logic/TwoChapterPlanetLevelLogic.h"

#include <array>
#include <memory>

class BaseSound;
class BreakableDoor;
class Dog;
class DogBreakableDoorHandler;
class DogHandler;
class DogPile;
class EventBody;
class Gate;
class GasTube;
class LightWall;
class LongGasTube;
class Painter;
class RopeDeadDog;
class SpriteBodyImage;
class TimeIncreaser;

// The script of level 13: gas tubes that blow up, a dog pile that drops the hanged dogs, two
// guard dogs (one smashes a door), and the painter whose colour lets the hero through the light walls.
class Level13Logic final : public TwoChapterPlanetLevelLogic
{
public:
	explicit Level13Logic(BaseLevelWorld* world);
	~Level13Logic() override;
	Level13Logic(const Level13Logic&) = delete;
	Level13Logic& operator=(const Level13Logic&) = delete;

	void setupLevel() override;
	/// The church end: no control, the aura, the picture darkened over 2 s, the bells.
	void finishLevel() override;

	// IStateble: {"MusicConfig": 0 quiet, 1 raised}
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// 0 ramps the music down over 1 s, 1 up over 2 s; any other number is only kept.
	void applyMusicConfig(int config);
	void onMusicEventBody();
	void onGasTubeExploded();
	void onLongGasTubeExploded();
	void onDogPileFallen(const std::array<RopeDeadDog*, 3>& ropes);
	void cutRope(RopeDeadDog* rope);
	/// The walls stop the hero again, and the painter's settled colour opens its own ones.
	void updateLightWalls(Painter* painter);

	int getMusicConfig() const { return _musicConfig; }
	float getMusicValue() const { return _musicValue; }
	BaseSound* getMusic() const { return _musicSound; }
	DogBreakableDoorHandler* getDog1Handler() const { return _dog1Handler; }
	DogHandler* getDog2Handler() const { return _dog2Handler; }

private:
	void setupPainter();
	void setupDogPile();
	void setupGasTubes();
	void setupBreakableDoors();
	void setupDogs();
	void runLongGasTubeBlast();
	bool updateMusicParameter(float dt);

	BaseSound* _musicSound = nullptr;
	LongGasTube* _longGasTube = nullptr;
	BreakableDoor* _firstBreakableDoor = nullptr;
	BreakableDoor* _secondBreakableDoor = nullptr;
	DogBreakableDoorHandler* _dog1Handler = nullptr;
	DogHandler* _dog2Handler = nullptr;
	Dog* _dog1 = nullptr;
	Dog* _dog2 = nullptr;
	int _musicConfig = 0;
	std::unique_ptr<TimeIncreaser> _musicRamp;
	float _musicValue = 0.0f;
	EventBody* _musicEventBody = nullptr;
	Gate* _gate = nullptr;
	std::array<LightWall*, 4> _lightWalls{};
	bool _endStarted = false;
};
