#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include <map>
#include <string>

class BaseSound;
class ButtonCatcher;
class Catcher;
class EventBody;
class OtherBro;
class PerlinShakeAction;
class Portal;
class PrismaticMechanism;

// The script of level 22: the player comes out of a light, the Other waits until the player
// comes near and leaps into the portal, saw platforms run, a button and a catcher move the flying
// island, and walking into the portal ends the level in a white blast.
class Level22Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	explicit Level22Logic(BaseLevelWorld* world);
	~Level22Logic() override;

	Level22Logic(const Level22Logic&) = delete;
	Level22Logic& operator=(const Level22Logic&) = delete;

	void setupLevel() override;

	/// The player reached "OtherEvent": the Other jumps into the portal (once).
	void onOtherEvent();
	/// The player walked into the idle portal: the camera slides over, the portal collapses and
	/// explodes, and the level is completed unless the player died meanwhile.
	void startPortalExit();
	/// The button was pushed while on: a waiting catcher overloads and the island comes down.
	void onCatcherButtonPushed();
	void onKnifeGroundHit(bool heavy);

	BaseSound* getMusic() const { return _levelMusic; }
	Portal* getPortal() const { return _portal; }
	OtherBro* getOther() const { return _other; }
	PerlinShakeAction* getExitShake() const { return _exitShake; }
	bool isPortalExitRunning() const { return _portalExitRunning; }

private:
	template <typename T>
	T* findNamed(const char* name);

	void setupSaws();
	void setupIsland();
	void setupOther();

	BaseSound* _levelMusic = nullptr;
	Portal* _portal = nullptr;
	/// Retained while kept, so that a shake stopped elsewhere never leaves a dangling handle.
	PerlinShakeAction* _exitShake = nullptr;
	EventBody* _otherEvent = nullptr;
	OtherBro* _other = nullptr;
	Catcher* _catcher = nullptr;
	PrismaticMechanism* _island = nullptr;
	bool _portalExitRunning = false;
	std::map<std::string, WorldObject*> _named;
};
