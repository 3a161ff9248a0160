/*
 * Fills the contact helper with the game's rules in two groups. The first 15 are tied to one pair
 * of object types each; the other 24 go to the default manager, which calls them one after another
 * on the same contact. They share that contact's enabled flag, so the order of the lines below is
 * part of the behaviour. Run install once per helper: a second run would append the general rules
 * again, giving 48 entries on a fresh default manager and running each rule twice per contact.
 */
#include "contacts/ContactManagerTable.h"

#include "world/contacts/DefaultPreContactSimmetricManager.h"
#include "contacts/player/AnimatedGrassPlayerContactManager.h"
#include "contacts/bosses/BossPrincessPlayerContactManager.h"
#include "contacts/objects/BridgePlanetContactManager.h"
#include "contacts/objects/CustonEventBodyObjectContactManager.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "contacts/player/DeadPlayerObjectContactManager.h"
#include "contacts/player/DialogEventBodyPlayerContactManager.h"
#include "contacts/creatures/DogObjectContactManager.h"
#include "contacts/objects/DraggableBoxGroundContactManager.h"
#include "contacts/player/EventBodyPlayerContactManager.h"
#include "contacts/objects/FallBodyObjectContactManager.h"
#include "contacts/objects/GroundGroundableContactManager.h"
#include "contacts/creatures/HeadlessObjectsContactManager.h"
#include "contacts/creatures/HeadlessPlayerPlatformContactManager.h"
#include "contacts/player/InventoryObjectContactManager.h"
#include "contacts/creatures/LarvaSmallObjectContactManager.h"
#include "contacts/objects/Lvl19PilePlanetContactManager.h"
#include "contacts/player/MusicFaderPlayerContactManager.h"
#include "world/contacts/OneSidePlatformObjectContactManager.h"
#include "contacts/creatures/OtherBroObjectContactManager.h"
#include "contacts/objects/PhysicsParticleSplashableContactManager.h"
#include "contacts/objects/PhysicsParticlesPlanetContactManager.h"
#include "contacts/objects/PitDoorContactManager.h"
#include "contacts/objects/PrismaticMotorsPlatformContactManager.h"
#include "contacts/bosses/PlayerBossLarvaContactManager.h"
#include "contacts/bosses/PlayerBossOtherContactManager.h"
#include "contacts/player/PlayerCheckPointContactManager.h"
#include "contacts/player/PlayerDogPileContactManager.h"
#include "contacts/player/PlayerHidingPlaceShadowContactManager.h"
#include "contacts/player/PlayerHouseWallContatManager.h"
#include "contacts/player/PlayerPortalContactManager.h"
#include "contacts/player/PlayerPrincessStatueContactManager.h"
#include "contacts/player/PlayerTelescopeContactManager.h"
#include "contacts/player/PlayerTentaclesContactManager.h"
#include "contacts/creatures/PriestObjectContactManager.h"
#include "contacts/creatures/SpiderSpiderBarrierContactManager.h"
#include "contacts/objects/SpriteInventoryObjectPlanetContactManager.h"
#include "contacts/objects/TeleportObjectContactManager.h"
#include "contacts/creatures/UnbornPlayerContactManager.h"
#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"
#include "world/objects/ObjectType.h"

// Each rule comes in with the class it needs; a missing entry is added here, in its place, by
// the change that brings that class. Order matters: the general managers run one after
// another on the same contact, and a later one may switch back what an earlier one switched.
void ContactManagerTable::install(ObjectPhysicsSimmetricContactHelper& helper)
{
	// Pairs with a manager of their own; they never reach the general managers.
	helper.registerManager(ObjectType::AnimatedGrass, ObjectType::Player, new AnimatedGrassPlayerContactManager());
	// No pointer to the new manager is kept here, so from this call on it is the helper that holds
	// it.
	helper.registerManager(ObjectType::EventBody, ObjectType::Player, new EventBodyPlayerContactManager());
	helper.registerManager(ObjectType::DialogEventBody, ObjectType::Player, new DialogEventBodyPlayerContactManager());
	// Player stands second in the lines above and first here. Keep each line's order when editing,
	// since a manager may rely on which object it is given first.
	helper.registerManager(ObjectType::Player, ObjectType::DogPile, new PlayerDogPileContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::CheckPoint, new PlayerCheckPointContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::HidingPlaceShadow, new PlayerHidingPlaceShadowContactManager());
	helper.registerManager(ObjectType::Player, ObjectType::PrincessStatue, new PlayerPrincessStatueContactManager());
	// Damage and one-sided platforms are general rules, so a pair listed in this group gets
	// neither unless its own manager provides it.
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
	// Without a default manager the 15 pair rules stay installed and no general rule is created,
	// so nothing is allocated that would have no owner.
	if (!general)
		return;
	// The default manager takes ownership and deletes these objects in its destructor, so each
	// needs its own new and must not be added twice. As the first to run, this rule can have its
	// choice of the enabled flag overwritten by the 23 after it.
	general->addGeneralManager(new FallBodyObjectContactManager());
	// This rule also switches contacts on: when an object lands on the platform it calls
	// SetEnabled(true), whatever the flag was before. If the rule above had switched that contact
	// off, it would be on again after this one. A rule that must keep such a contact off therefore
	// belongs further down.
	general->addGeneralManager(new OneSidePlatformObjectContactManager());
	general->addGeneralManager(new DogObjectContactManager());
	general->addGeneralManager(new InventoryObjectContactManager());
	// Damage looks at whether the fixtures touch and not at the enabled flag, so a contact that
	// the one-sided platform rule has just switched off can still deal a hit.
	general->addGeneralManager(new DamageDamageableContactManager());
	// Its class overrides no callback, so it adds no behaviour beyond its base class.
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
	// The last rule to run has the final word on the enabled flag among the general rules. A line
	// added below this one would take that place, so choose the position of a new rule by whose
	// decision it may overrule.
	general->addGeneralManager(new DeadPlayerObjectContactManager());
}
