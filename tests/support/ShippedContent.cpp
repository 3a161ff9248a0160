#include "support/ShippedContent.h"

#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/files/FileUtils.h"
#include "input/ControlAction.h"
#include "input/ControllersManager.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "media/sound/SoundManager.h"
#include "player/InventoryObject.h"
#include "player/inventory/InteractionInventoryObject.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"
#include "world/objects/InteractionActionObject.h"
#include "world/objects/WorldObject.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/InteractionObjectConfig.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <typeinfo>

// An object counts as usable when the player's own code can use it in one of the ways a report
// names (act, item, take, pickup, push, pull, climb, ride):
// - act on it, use an item on it or take an item from it: it is an action object or an item
//   receiver, and one of its fixtures is marked applicable and carries an "InteractionObject"
//   set-up in its custom property. Those are the only fixtures the level hands to the player's
//   reach helpers, and the only ones tested against the player when the action key goes down;
// - pick it up: an inventory item lying in the world when the level starts (an item hidden in a
//   giver is taken from the giver, which the first rule counts; one the ring holds from the start
//   is the player's already);
// - push, pull or climb it: what the player's side probe accepts as pushable (boxes, carts,
//   pushers, the dog's pile);
// - ride it: a fixture flagged as a moving platform, which the player's movement follows.
// Scenery, sensors, triggers the player only walks through and creatures are not used.
bool ShippedContent::isUsable(WorldObject* object)
{
	if (!object)
		return false;
	if (dynamic_cast<InteractionActionObject*>(object) || dynamic_cast<InteractionInventoryObject*>(object))
		for (b2Fixture* fixture : object->getApplicableFixtures())
			if (object->getInteractionConfig(fixture))
				return true;
	if (auto* item = dynamic_cast<InventoryObject*>(object))
		if (item->getState() == InWorld)
			return true;
	if (isPushableObject(object))
		return true;
	for (const auto& fixture : object->getFixtureMap())
		if (fixture.second && fixture.second->movingPlatform)
			return true;
	return false;
}

std::set<std::string> ShippedContent::creatureClasses(const std::string& sourceDir)
{
	std::set<std::string> classes;
	for (const char* top : {"creatures", "bosses"})
	{
		std::error_code error;
		for (const auto& entry :
		     std::filesystem::recursive_directory_iterator(std::filesystem::path(sourceDir) / top, error))
		{
			const std::filesystem::path& path = entry.path();
			if (!entry.is_regular_file() || path.extension() != ".h")
				continue;
			const std::filesystem::path folder = path.parent_path().lexically_relative(sourceDir);
			if (std::find(folder.begin(), folder.end(), "common") == folder.end())
				classes.insert(path.stem().string());
		}
	}
	return classes;
}

std::set<std::string> ShippedContent::playerStateClasses(const std::string& sourceDir)
{
	std::set<std::string> classes;
	const std::regex declared(R"(\bclass\s+(\w+Controller)\s+final\b)");
	std::error_code error;
	for (const auto& entry :
	     std::filesystem::recursive_directory_iterator(std::filesystem::path(sourceDir) / "player" / "states", error))
	{
		if (!entry.is_regular_file() || entry.path().extension() != ".h")
			continue;
		std::ifstream file(entry.path());
		std::stringstream text;
		text << file.rdbuf();
		const std::string content = text.str();
		for (std::sregex_iterator it(content.begin(), content.end(), declared), end; it != end; ++it)
			classes.insert((*it)[1].str());
	}
	return classes;
}

std::string ShippedContent::classOf(const WorldObject* object)
{
	if (!object)
		return std::string();
	int status = 0;
	char* demangled = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
	std::string name = status == 0 && demangled ? demangled : typeid(*object).name();
	std::free(demangled);
	const size_t scope = name.rfind("::");
	return scope == std::string::npos ? name : name.substr(scope + 2);
}

PlayCoverage::Offer ShippedContent::read(const std::string& sourceDir, std::vector<std::string>* faults)
{
	PlayCoverage::Offer offer;
	{
		SteamAchievementsManager table;
		for (const SteamAchievementRecord& record : table.getRecords())
			offer.achievements.push_back(record.apiName);
	}
	const std::set<std::string> creatureClassNames = creatureClasses(sourceDir);
	offer.playerStates = playerStateClasses(sourceDir);
	for (int kind = 0; kind <= static_cast<int>(PlayerDeathKind::BossPrincessGrab); ++kind)
		offer.deaths.insert(PlayerDeathStateController::kindName(static_cast<PlayerDeathKind>(kind)));
	for (int action = 0; action < kControlActionCount; ++action)
		offer.keys.insert(controlActionName(action));
	if (creatureClassNames.empty() && faults)
		faults->push_back("scenes: no creature classes under " + sourceDir);

	// Objects set themselves up while the scene loads, as in a level.
	EntityManager::destroyInstance();
	ControllersManager::init();
	SoundManager::init(new RecordingSoundEngine());
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		LevelInfo* level = row->getLevelInfo();
		if (!level || !engine::FileUtils::getInstance()->isFileExist(level->getWorldPath()))
			continue;
		WorldLoader loader(level->getDialogXml(), level->getWorldPath());
		const bool loaded = loader.load(0);
		std::unique_ptr<WorldContent> content(loader.getContent());
		if (!loaded || !content)
		{
			if (faults)
				faults->push_back("scenes: " + level->getWorldPath() + " does not load");
			continue;
		}
		for (WorldObject* object : content->getObjects())
		{
			// A report names an object by its name; one without a name cannot be told apart.
			if (!object->getName().empty() && isUsable(object))
				offer.objects.emplace(level->getName(), object->getName());
			// A creature without a single fixture touches nothing, so it can hurt no one: a scripted
			// prop drawn as a creature (the princess waiting, her fog) is not one to be hurt by.
			const bool creature = creatureClassNames.count(classOf(object)) > 0;
			if (creature && !object->getFixtureMap().empty())
			{
				offer.creatures[object->getBaseTypeName()].insert(level->getName());
				if (!object->getName().empty())
					offer.creatureInstances.emplace(level->getName(), object->getName(), object->getBaseTypeName());
			}
			if (creature || object->getName().empty() || object->getBaseTypeName() == "Player")
				continue;
			for (const auto& fixture : object->getFixtureMap())
			{
				if (fixture.second && fixture.second->damageFixture)
					offer.dealers.emplace(level->getName(), object->getName(), object->getBaseTypeName());
				if (fixture.second && fixture.second->damageable)
					offer.damageable.emplace(level->getName(), object->getName());
			}
		}
	}
	EntityManager::destroyInstance();
	SoundManager::destroyInstance();
	LevelsInfo::destroyInstance();
	return offer;
}
