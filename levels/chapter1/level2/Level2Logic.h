#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <string>
#include <vector>

class BaseCameraPoint;
class BaseSound;
class BatteryPlace;
class BoomPlace;
class Candle;
class ExplosionPlace;
class DynamitePlace;
class DynamiteSwitcher;
class DraggableBox;
class EventBody;
class ActionEventBody;
class InventoryObject;
class Lever;
class Lighthouse;
class Player;
class PlayerPlatform;
class PrismaticMotorsPlatform;
class WorldObject;

// The script of the second level: the hero arrives out of a light, finds the telescope, the broken
// crane, the battery-driven platform and the tower that the dynamite blows open, and ends the
// level at the lighthouse, bringing the box along for the cube.
class Level2Logic final : public PlanetLevelLogic
{
public:
	explicit Level2Logic(BaseLevelWorld* world);
	~Level2Logic() override;

	void setupLevel() override;

	// IStateble: the six flags, always all written.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// The lighthouse's action: the cube check every time, the ending once.
	void onLighthouseAction();
	/// The box lies on the lighthouse: the cube is earned.
	bool isBoxOnLighthouse() const;

	bool hasBombExploded() const { return _bombExploded; }
	bool isWallExplosionCandle() const { return _isWallExplosionCandle; }
	bool isEndDialog() const { return _endDialog; }
	bool isCheckpointReached() const { return _onCheckpointEvent; }
	bool isOtherRemoved() const { return _otherRemoved; }

	/// The plunger's "Boom": the blast camera, then the blast when the charge and its battery are in.
	void onSwitcherBoom();
	/// The dynamite given to its place, and taken back from it: answers whether it moved.
	bool putDynamiteInPlace();
	bool takeDynamiteFromPlace();
	/// A telescope was looked through: its dialog once, a little later.
	void onTelescopeViewed();
	/// The hero stands idle: the "ONE" dialog, once per load.
	void onStandIdle();

	bool isTelescopeDialog() const { return _telescopeDialog; }

private:
	template <typename T>
	T* findNamed(const std::string& name);

	void setupCrane();
	void setupLighthouse();
	void setupLanterns();
	void setupCheckpoint();
	void setupLever();
	void setupDynamite();
	void setupPlaces();
	void setupDynamiteViewPoint();
	void setupTelescopeAndIdle();
	void prepareBlast();
	void checkBlast();
	void endBlastView();
	void openTowerWalls();
	void throwBox(WorldObject* origin);
	void runBlastAftermath();
	void knockPlayerDown();
	void setupCandles();
	void lightCandle(Candle* candle);
	void onCandleExplosion();
	void extinguishCandles();
	void setupOther();
	void setupIntroMusic();
	void poofOther();
	void onOtherAction();
	void onOtherEventBody();
	void startOtherVisit();
	bool walkOtherToLever();
	void otherPullsLever();
	void removeOther();
	void startLightExit();
	/// The hero still waits in the light, as a fresh start leaves him (a continue stands him up).
	bool isArriving() const;
	void placeAppearing();
	void startFall();
	void showDust();
	void onCheckpointBody();
	void onCraneBody();
	void checkCubeAchievement();
	void startLighthouseEnding();
	void enterLighthouseLight();
	void giveLightToLighthouse();
	void setTowerWallBits(unsigned short bits);
	void sendCommand(int id);
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);

	bool _bombExploded = false;
	bool _endDialog = false;
	bool _canGetUp = false;
	bool _isWallExplosionCandle = false;
	bool _onCheckpointEvent = false;
	bool _telescopeDialog = false;
	bool _standDialog = false;
	Lighthouse* _lighthouse = nullptr;
	BaseCameraPoint* _lighthouseCameraPoint = nullptr;
	EventBody* _craneBody = nullptr;
	EventBody* _checkpointBody = nullptr;
	DraggableBox* _portalBox = nullptr;
	Lever* _lever = nullptr;
	PlayerPlatform* _platformLeft = nullptr;
	PlayerPlatform* _platformRight = nullptr;
	Player* _other = nullptr;
	EventBody* _otherBody = nullptr;
	BaseCameraPoint* _otherCameraPoint = nullptr;
	bool _otherRemoved = false;
	DynamitePlace* _dynamitePlace = nullptr;
	BatteryPlace* _dynamiteBatteryPlace = nullptr;
	DynamiteSwitcher* _switcher = nullptr;
	ActionEventBody* _dynamiteActionBody = nullptr;
	InventoryObject* _dynamite = nullptr;
	PrismaticMotorsPlatform* _prismaticPlatform = nullptr;
	BatteryPlace* _batteryPlace = nullptr;
	BoomPlace* _boomPlace = nullptr;
	BaseCameraPoint* _bricksCameraPoint = nullptr;
	ExplosionPlace* _candleExplosionPlace = nullptr;
	std::vector<Candle*> _candles;
	// The intro's two parts: the first plays from the arrival, the second from the Other's visit.
	BaseSound* _introPart1 = nullptr;
	BaseSound* _introPart2 = nullptr;
	// The hero's gravity while the arrival's light holds him up.
	bool _lightHolds = false;
	float _lightHeldGravityScale = 1.0f;
};
