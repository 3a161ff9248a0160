#include "world/contacts/ContactManagerTable.h"

#include "world/contacts/DefaultPreContactSimmetricManager.h"
#include "world/contacts/managers/AnimatedGrassPlayerContactManager.h"
#include "world/contacts/managers/BossPrincessPlayerContactManager.h"
#include "world/contacts/managers/BridgePlanetContactManager.h"
#include "world/contacts/managers/CustonEventBodyObjectContactManager.h"
#include "world/contacts/managers/DamageDamageableContactManager.h"
#include "world/contacts/managers/DeadPlayerObjectContactManager.h"
#include "world/contacts/managers/DialogEventBodyPlayerContactManager.h"
#include "world/contacts/managers/DogObjectContactManager.h"
#include "world/contacts/managers/DraggableBoxGroundContactManager.h"
#include "world/contacts/managers/EventBodyPlayerContactManager.h"
#include "world/contacts/managers/FallBodyObjectContactManager.h"
#include "world/contacts/managers/GroundGroundableContactManager.h"
#include "world/contacts/managers/HeadlessObjectsContactManager.h"
#include "world/contacts/managers/HeadlessPlayerPlatformContactManager.h"
#include "world/contacts/managers/InventoryObjectContactManager.h"
#include "world/contacts/managers/LarvaSmallObjectContactManager.h"
#include "world/contacts/managers/Lvl19PilePlanetContactManager.h"
#include "world/contacts/managers/MusicFaderPlayerContactManager.h"
#include "world/contacts/managers/OneSidePlatformObjectContactManager.h"
#include "world/contacts/managers/OtherBroObjectContactManager.h"
#include "world/contacts/managers/PhysicsParticleSplashableContactManager.h"
#include "world/contacts/managers/PhysicsParticlesPlanetContactManager.h"
#include "world/contacts/managers/PitDoorContactManager.h"
#include "world/contacts/managers/PrismaticMotorsPlatformContactManager.h"
#include "world/contacts/managers/PlayerBossLarvaContactManager.h"
#include "world/contacts/managers/PlayerBossOtherContactManager.h"
#include "world/contacts/managers/PlayerCheckPointContactManager.h"
#include "world/contacts/managers/PlayerDogPileContactManager.h"
#include "world/contacts/managers/PlayerHidingPlaceShadowContactManager.h"
#include "world/contacts/managers/PlayerHouseWallContatManager.h"
#include "world/contacts/managers/PlayerPortalContactManager.h"
#include "world/contacts/managers/PlayerPrincessStatueContactManager.h"
#include "world/contacts/managers/PlayerTelescopeContactManager.h"
#include "world/contacts/managers/PlayerTentaclesContactManager.h"
#include "world/contacts/managers/PriestObjectContactManager.h"
#include "world/contacts/managers/SpiderSpiderBarrierContactManager.h"
#include "world/contacts/managers/SpriteInventoryObjectPlanetContactManager.h"
#include "world/contacts/managers/TeleportObjectContactManager.h"
#include "world/contacts/managers/UnbornPlayerContactManager.h"
#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"
#include "world/objects/ObjectType.h"

// Each rule comes in with the class it needs; a missing entry is added here, in its place, by
// the change that brings that class. Order matters: the general managers run one after
// another on the same contact, and a later one may switch back what an earlier one switched.
void ContactManagerTable::install(ObjectPhysicsSimmetricContactHelper& helper)
{
	// Pairs with a manager of their own; they never reach the general managers.
	helper.registerManager(ObjectType::AnimatedGrass, ObjectType::Player, new AnimatedGrassPlayerContactManager());
	helper.registerManager(ObjectType::EventBody, ObjectType::Player, new EventBodyPlayerContactManager());
	helper.registerManager(ObjectType::DialogEventBody, ObjectType::Player, new DialogEventBodyPlayerContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::DogPile, new PlayerDogPileContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::CheckPoint, new PlayerCheckPointContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::HidingPlaceShadow, new PlayerHidingPlaceShadowContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::PrincessStatue, new PlayerPrincessStatueContactManager());
	helper.registerManager(ObjectType::Lvl19Pile, ObjectType::Planet, new Lvl19PilePlanetContactManager());
	helper.registerManager(ObjectType::Bridge, ObjectType::Planet, new BridgePlanetContactManager());
	helper.registerManager(ObjectType::Pit, ObjectType::Door, new PitDoorContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::Telescope, new PlayerTelescopeContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::Portal, new PlayerPortalContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::PlayerHouseWall, new PlayerHouseWallContatManager());
	helper.registerManager(ObjectType::Headless, ObjectType::PlayerPlatform, new HeadlessPlayerPlatformContactManager());
	helper.registerManager(ObjectType::MusicFader, ObjectType::Player, new MusicFaderPlayerContactManager());

	// The general managers, in the order they run.
	DefaultPreContactSimmetricManager* general = helper.getDefaultManager();
	if (!general)
		return;
	general->addGeneralManager(new FallBodyObjectContactManager());
	general->addGeneralManager(new OneSidePlatformObjectContactManager());
	general->addGeneralManager(new DogObjectContactManager());
	general->addGeneralManager(new InventoryObjectContactManager());
	general->addGeneralManager(new DamageDamageableContactManager());
	general->addGeneralManager(new GroundGroundableContactManager());
	general->addGeneralManager(new DraggableBoxGroundContactManager());
	general->addGeneralManager(new PrismaticMotorsPlatformContactManager());
	general->addGeneralManager(new HeadlessObjectsContactManager());
	general->addGeneralManager(new PhysicsParticlesPlanetContactManager());
	general->addGeneralManager(new PhysicsParticleSplashableContactManager());
	general->addGeneralManager(new PlayerTentaclesContactManager());
	general->addGeneralManager(new LarvaSmallObjectContactManager());
	general->addGeneralManager(new SpiderSpiderBarrierContactManager());
	general->addGeneralManager(new CustonEventBodyObjectContactManager());
	general->addGeneralManager(new PlayerBossOtherContactManager());
	general->addGeneralManager(new TeleportObjectContactManager());
	general->addGeneralManager(new PriestObjectContactManager());
	general->addGeneralManager(new SpriteInventoryObjectPlanetContactManager());
	general->addGeneralManager(new BossPrincessPlayerContactManager());
	general->addGeneralManager(new UnbornPlayerContactManager());
	general->addGeneralManager(new OtherBroObjectContactManager());
	general->addGeneralManager(new PlayerBossLarvaContactManager());
	general->addGeneralManager(new DeadPlayerObjectContactManager());
}
