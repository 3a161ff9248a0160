/*
 * Builds the openers for rows of eyes and the damage callbacks that feed them. createOpener
 * collects the eyes by name and registers the opener with the level logic; a hook then filters the
 * damage and passes a key to hit, and wireGatePair ties two openers to one gate. Hooks and
 * callbacks hold plain pointers, so the openers and the gate must outlive them.
 */
#include "levels/tools/EyeLockGates.h"

#include "app/services/ContentMiss.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/damage/PlayerAttackType.h"
#include "world/damage/DamageType.h"

bool EyeLockGates::isWeakAttack(int attackType)
{
	return attackType == PlayerAttackType::ShovelWeak1 || attackType == PlayerAttackType::ShovelWeak2 ||
	       attackType == PlayerAttackType::KnifeWeak1 || attackType == PlayerAttackType::KnifeWeak2;
}

template <typename Key>
EyeLockGateOpener<Key>* EyeLockGates::createOpener(const std::string& eyeLockName, int& counter)
{
	std::vector<EyeLock*> eyes;
	BaseLevelWorld* world = _logic ? _logic->getWorld() : nullptr;
	if (WorldContent* content = world ? world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByName(eyeLockName))
			if (auto* eye = dynamic_cast<EyeLock*>(object))
				eyes.push_back(eye);
	// Without them their gate never opens.
	if (eyes.empty())
		ContentMiss::report(_logic ? _logic->getMissOwner() : std::string(), ContentMiss::kObject, eyeLockName);
	// The index becomes part of the state key, so openers of one kind have to be created in the
	// same order each time for a saved state to match.
	auto* opener = new EyeLockGateOpener<Key>(std::move(eyes), counter++);
	if (_logic)
	{
		_logic->addLogicHandler(opener);
		if (StateFileStorage* storage = _logic->getStateStorage())
			storage->addObject(opener);
	}
	return opener;
}

AttackEyeLockGateOpener* EyeLockGates::createAttackOpener(const std::string& eyeLockName)
{
	return createOpener<int>(eyeLockName, _attackOpeners);
}

SpiderEyeLockGateOpener* EyeLockGates::createSpiderOpener(const std::string& eyeLockName)
{
	return createOpener<float>(eyeLockName, _spiderOpeners);
}

std::function<void(DamageInfo*)> EyeLockGates::singleHook(AttackEyeLockGateOpener* opener)
{
	return [opener](DamageInfo* info) {
		auto* attack = dynamic_cast<PlayerAttackDamageInfo*>(info);
		if (attack && isWeakAttack(attack->attackType))
			opener->hit(attack->attackType);
	};
}

// Each row counts its own keys: ShovelWeak1 goes to the weak row, and a player attack that
// isWeakAttack does not list goes to the strong one.
std::function<void(DamageInfo*)> EyeLockGates::pairHook(AttackEyeLockGateOpener* weak, AttackEyeLockGateOpener* strong)
{
	return [weak, strong](DamageInfo* info) {
		auto* attack = dynamic_cast<PlayerAttackDamageInfo*>(info);
		if (!attack)
			return;
		(isWeakAttack(attack->attackType) ? weak : strong)->hit(attack->attackType);
	};
}

std::function<void(DamageInfo*)> EyeLockGates::spiderHook(SpiderEyeLockGateOpener* opener,
                                                          std::function<void(DamageInfo*)> after)
{
	return [opener, after](DamageInfo* info) {
		if (!info || info->getType() != DamageType::SpiderDamageInfo)
			return;
		// The damage amount is the key, so two hits of equal damage count once; the after callback
		// still runs for the repeat.
		opener->hit(info->getDamage());
		if (after)
			after(info);
	};
}

// The gate opens when one row completes while the other's eyes are all fully open. If the second
// row completes 1.5 seconds after the first, the first is still inside its two-second window and
// the gate opens; at 2.5 seconds its eyes have already been told to close. Both openers must be
// non-null, and their earlier onOpened callbacks are replaced.
template <typename Key>
void EyeLockGates::wireGatePair(EyeLockGateOpener<Key>* first, EyeLockGateOpener<Key>* second, Gate* gate)
{
	auto check = [gate](EyeLockGateOpener<Key>* self, EyeLockGateOpener<Key>* other) {
		if (!other->allEyeLocksOpened())
		{
			// Not both at once: this row's clock runs again and closes it.
			self->setOpened(false);
			return;
		}
		if (gate)
			gate->open();
		self->setOpened(true);
		other->setOpened(true);
	};
	first->onOpened = [check, first, second]() { check(first, second); };
	second->onOpened = [check, first, second]() { check(second, first); };
}

template void EyeLockGates::wireGatePair<int>(AttackEyeLockGateOpener*, AttackEyeLockGateOpener*, Gate*);
template void EyeLockGates::wireGatePair<float>(SpiderEyeLockGateOpener*, SpiderEyeLockGateOpener*, Gate*);
