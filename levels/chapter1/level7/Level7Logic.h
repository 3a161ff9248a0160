/*
 * Declares the script of a boss fight as many small steps. Two public handlers take in outside
 * events, a pushed catcher button and the comet's landing, and private steps do the rest, several
 * of them receiving the catcher concerned. The steps share the pointers, lists and maps held in
 * the fields, while three flags mark points of the finale. Other classes read that shared state
 * through the getters but cannot replace the pointers.
 */
#pragma once

#include "level/logic/PlanetLevelLogic.h"
#include "world/entities/QueueEntity.h"

#include <map>
#include <string>
#include <vector>

// These types appear here only as pointers, so forward declarations are enough. A source file that
// calls into one of them has to include its header itself.
class AnimatedGrass;
class BaseCameraPoint;
class BaseSound;
class BatteryFactoryObject;
class BossMoon;
class BossMoonComet;
class BossMoonCometBoom;
class BossMoonHandler;
class ButtonCatcher;
class Catcher;
class CatcherBossMoonProcessHandler;
class ControllerVibration;
class InventoryObject;
class Player;
class PlayerViewPoint;
class Spike;
class b2Body;

namespace skeleton
{
class Event;
}

// The script of the seventh level: the moon boss fight. The hero steps out of the light, carries
// the battery to the catchers, overloads them under the moon until its last life, is grabbed,
// falls and crawls away, and meets the Other, whose shovel ends the first chapter.
class Level7Logic final : public PlanetLevelLogic, public QueueEntity
{
public:
	explicit Level7Logic(BaseLevelWorld* world);
	~Level7Logic() override;

	void setupLevel() override;

	// IStateble: {"_ckeckpointBeforeFunalGrab": bool}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	/// The level answers no queued message.
	void handleQueueMessage(EntityQueueMessage*) override {}

	bool isFinalGrabCheckpoint() const { return _checkpointBeforeFinalGrab; }
	BossMoon* getBoss() const { return _boss; }
	BossMoonHandler* getBossHandler() const { return _bossHandler; }
	Player* getOther() const { return _other; }
	// Hands out a reference to the member list, not a copy, so it lives only as long as the logic
	// and shows later changes to the list.
	const std::vector<Catcher*>& getCatchers() const { return _catchers; }
	// Being const, this lookup and the next cannot use the maps' operator[], which would insert a
	// null entry for a catcher without one.
	ButtonCatcher* getButtonOf(Catcher* catcher) const;
	CatcherBossMoonProcessHandler* getHandlerOf(Catcher* catcher) const;
	BaseSound* getBattleMusic() const { return _battleMusic; }
	BaseSound* getEndingMusic() const { return _endingMusic; }
	BaseSound* getMainMusic() const { return _mainMusic; }
	bool isBossHeldByCatcher() const;

	/// A catcher's lit button was pushed.
	void onCatcherButtonPressed(Catcher* catcher, ButtonCatcher* button);
	/// The comet touched the ground.
	void onCometImpact();

private:
	// The result type cannot be deduced from the name, so the caller spells it out, as in
	// findNamed<Catcher>(name). The body is not in this header, so only a source file that has the
	// definition can instantiate it.
	template <typename T>
	T* findNamed(const std::string& name);

	void setupBossMoon();
	void setupSpikes();
	void setupCatcherButtons();
	void setupBatteryFactory();
	void setupCatchers();
	void setupGrass();
	void setupOther();
	void setOtherBodiesEnabled(bool on);
	void setupComet();
	void runIntro();

	// the fight
	void onBossCaught(Catcher* catcher, ButtonCatcher* button);
	void reactToCatch(Catcher* catcher);
	void startBattle(Catcher* catcher);
	void onBossGrowl();
	void onBossGrowlFinished(Catcher* catcher);
	void startFirstSmash(Catcher* catcher);
	void onFirstSmashHit(Catcher* catcher);
	void onSmashHit(Catcher* catcher);
	void onCatcherExploded(Catcher* catcher, ButtonCatcher* button);
	void returnBatteryFrom(Catcher* catcher);
	void launchComet();
	void onBossEat();
	void bendGrass(b2Body* body);

	// the end
	void startFinalGrab(Catcher* catcher);
	void beginFinalGrab();
	void onFinalGrab();
	void onBossKilled();
	void startBossFall();
	void onBossFallHit();
	void onBossReleasePlayer();
	void throwPlayer();
	void startCrawl();
	void onBossFallFinished();
	void onBossLastAttackHit();
	void startEnding();
	void placeOther();
	void showOther();
	bool walkOtherToPlayer();
	void frameOther();
	void startOtherShovel();
	void onOtherSpineEvent(const skeleton::Event* event);
	void startEndFlash();
	void finishLevel();

	// shared helpers
	void startShake();
	void stopShake();
	void timedShake(float seconds);
	void flashRgbShift(float t1, float t2, float t3);
	void setSpikesCommanded(bool on);
	void hitDip();
	void sendCommand(Player* player, int id, float* value);
	bool isPlayerDead() const;
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);
	void setBattleTransition(float value);

	// Until they are filled, the lists and maps are empty and the pointers null, which is what the
	// getters then return.
	std::vector<Spike*> _spikes;
	BatteryFactoryObject* _batteryFactory = nullptr;
	std::vector<Catcher*> _catchers;
	InventoryObject* _battery = nullptr;
	// Keyed by pointer, so iterating either map follows addresses and not the level's layout. Use
	// _catchers where the order matters.
	std::map<Catcher*, CatcherBossMoonProcessHandler*> _catcherHandlers;
	std::map<Catcher*, ButtonCatcher*> _catcherButtons;
	std::vector<AnimatedGrass*> _grass;
	BossMoon* _boss = nullptr;
	BossMoonHandler* _bossHandler = nullptr;
	Player* _other = nullptr;
	BossMoonComet* _comet = nullptr;
	BossMoonCometBoom* _cometBoom = nullptr;
	BaseCameraPoint* _bossCameraPoint = nullptr;
	PlayerViewPoint* _bossViewPoint = nullptr;
	ControllerVibration* _bossVibration = nullptr;
	BaseSound* _mainMusic = nullptr;
	BaseSound* _battleMusic = nullptr;
	BaseSound* _endingMusic = nullptr;
	bool _checkpointBeforeFinalGrab = false;
	bool _finalGrabStarted = false;
	bool _endingStarted = false;
};
