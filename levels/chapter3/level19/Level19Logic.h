#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "levels/tools/EyeLockGateOpener.h"

#include <map>
#include <string>
#include <vector>

class ArmorMonster;
class b2Fixture;
class BaseSound;
class Bell;
class BigMovingBlock;
class DamageInfo;
class CustomEventBody;
class Gate;
class PrismaticButton;
class PrismaticMechanism;
class Spider;
class UpdownSwitcher;

// The script of level 19, the spiders' level: a corridor whose ceiling falls when its button is
// pressed, a pile on a moving block and the spider that changes its route at a marked place,
// and a bell the spiders strike to open the gate of eye locks. The walk ends at the Home door.
class Level19Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	explicit Level19Logic(BaseLevelWorld* world);
	~Level19Logic() override;

	Level19Logic(const Level19Logic&) = delete;
	Level19Logic& operator=(const Level19Logic&) = delete;

	void setupLevel() override;
	void finishLevel() override;

	// IStateble: {"_spiderChangeGroupEventActive": bool}; absent reads as false.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// The trap button went down: the inner door opens, the outer one and the ceiling come down.
	void onTrapButtonPressed(PrismaticButton* button);
	/// Something touched the marked place: only the attack body of "SpiderPile" sends that spider
	/// onto its route "Two", once for the level's life (saved).
	void onSpiderPuzzleContact(b2Fixture* fixture);
	/// The bell took a blow: a spider's bite lights an eye lock (and the bell achievement, once);
	/// every blow calls the spiders to the bell.
	void onSpiderBellHit(DamageInfo* info);
	void onArmorWeakGroundHit();
	void onArmorStrongGroundHit();

	bool isSpiderChangeGroupEventActive() const { return _spiderChangeGroupEventActive; }
	bool isSpiderBellAchieved() const { return _spiderBellAchieved; }
	SpiderEyeLockGateOpener* getEyeLockOpener() const { return _eyeLockOpener; }
	const std::vector<Spider*>& getLevelSpiders() const { return _levelSpiders; }
	BaseSound* getMusic() const { return _musicSound; }

private:
	template <typename T>
	T* findNamed(const char* name);

	void setupTraps();
	void setupSpiderBell();
	void setupSpiderPile();
	void setupArmorMonsterHooks();
	void groundHit(float shakeSpeed, float rise, float hold, float fall);

	BaseSound* _musicSound = nullptr;
	Bell* _spiderBell = nullptr;
	UpdownSwitcher* _pileUpdownSwitcher = nullptr;
	BigMovingBlock* _pileMovingBlock = nullptr;
	PrismaticMechanism* _doorInTrap = nullptr;
	PrismaticMechanism* _deadlyCeiling = nullptr;
	PrismaticMechanism* _doorOutTrap = nullptr;
	PrismaticButton* _trapButton = nullptr;
	CustomEventBody* _spiderPuzzleEventBody = nullptr;
	bool _spiderChangeGroupEventActive = false;
	Spider* _spiderPile = nullptr;
	bool _spiderBellAchieved = false;

	Gate* _spiderGate = nullptr;
	/// Owned by the level logic once added as a handler.
	SpiderEyeLockGateOpener* _eyeLockOpener = nullptr;
	std::vector<Spider*> _levelSpiders;
	std::map<std::string, WorldObject*> _named;
};
