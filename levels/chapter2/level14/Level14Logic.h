#pragma once

#include "level/logic/TwoChapterPlanetLevelLogic.h"

#include <memory>
#include <set>
#include <vector>

class BaseAct;
class BaseSound;
class BossLarva;
class CorpseWall;
class Dog;
class DogHandler;
class Dynamite2;
class EventBody;
class Headless;
class KageDoor;
class Lever;
class LightWall;
class Painter;
class PitBridge;
class PlayerPlatform;
class PrismaticButton;
class SacuraStone;
class Shocker;
class TimeIncreaser;

// The script of level 14: three dogs in a cage that bark and are let loose when the cage door is
// down, a zombie the hero may kill or spare, the larva that shows itself once and dives, the
// painter's wall, a lever-fired shocker, a pit bridge on a button, dynamite and an island bridge.
class Level14Logic final : public TwoChapterPlanetLevelLogic
{
public:
	explicit Level14Logic(BaseLevelWorld* world);
	~Level14Logic() override;
	Level14Logic(const Level14Logic&) = delete;
	Level14Logic& operator=(const Level14Logic&) = delete;

	void setupLevel() override;
	/// The zombie rule, then no control, the aura, the picture darkened over 4 s, the bells.
	void finishLevel() override;
	/// The opening has ended: the caged dogs start barking.
	void afterAct2Props() override;

	// IStateble: {"_larvaDiveDown", "_doCageDogsBark", "MusicConfig"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	void onMusicEvent();
	void startCageDogsBarking();
	void releaseCageDogs();
	void onKageDoorLowered();
	void onImportantHeadlessKilled();
	void applyZombieRuleAtFinish();
	void onLarvaDiveDownBody();
	void onLarvaDivedUnder();
	void onShock();
	bool canUseShockLever() const;
	void onBridgeButtonPressed();
	void onBridgeButtonReleased();
	void runDynamiteBlast();
	void onCorpseWallGrab();
	void updateLightWall(LightWall* wall, Painter* painter);

	int getMusicConfig() const { return _musicConfig; }
	float getMusicValue() const { return _musicValue; }
	bool isLarvaDivedDown() const { return _larvaDiveDown; }
	bool doCageDogsBark() const { return _doCageDogsBark; }
	size_t getDogActCount() const { return _dogActs.size(); }
	const std::vector<DogHandler*>& getCageDogHandlers() const { return _cageDogHandlers; }

private:
	void setupCageDogs();
	void setupLarva();
	void setupKageDoor();
	void setupIslandBridge();
	void setupCorpseWall();
	void setupImportantHeadless();
	void setupDynamite();
	void setupPainter();
	void setupShockerAndBridge();
	void applyMusicConfig(int config);
	bool updateMusicParameter(float dt);
	/// Runs the sequence as a level act and keeps it until it ends, so a reload can cancel it.
	void runDogAct(BaseAct* act);

	EventBody* _larvaDiveDownBody = nullptr;
	EventBody* _musicEventBody = nullptr;
	BossLarva* _larva = nullptr;
	CorpseWall* _corpseWall = nullptr;
	bool _larvaDiveDown = false;
	KageDoor* _kageDoor = nullptr;
	Headless* _importantHeadless = nullptr;
	std::vector<Dog*> _cageDogs;
	std::vector<DogHandler*> _cageDogHandlers;
	std::set<BaseAct*> _dogActs;
	int _musicConfig = 0;
	BaseSound* _musicSound = nullptr;
	std::unique_ptr<TimeIncreaser> _musicRamp;
	float _musicValue = 0.0f;
	bool _doCageDogsBark = true;
	Dynamite2* _dynamite = nullptr;
	SacuraStone* _sacuraStone = nullptr;
	Lever* _shockLever = nullptr;
	Shocker* _shocker = nullptr;
	PrismaticButton* _bridgeButton = nullptr;
	PitBridge* _pitBridge = nullptr;
	PlayerPlatform* _islandBridge = nullptr;
	bool _endStarted = false;
};
