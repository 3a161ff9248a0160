#include "content/WorldObjectFactories.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/larva/BossLarva.h"
#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonComet.h"
#include "bosses/moon/BossMoonCometBoom.h"
#include "bosses/other/BossOther.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessSpikes.h"
#include "contacts/ContactManagerTable.h"
#include "content/TemplateWorldObjectFactory.h"
#include "creatures/dog/Dog.h"
#include "creatures/headless/Headless.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/priest/Priest.h"
#include "creatures/spider/Spider.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/flymonster/FlyMonster.h"
#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvasmall/LarvaSmall.h"
#include "creatures/princess/Princess.h"
#include "creatures/princess/PrincessFog.h"
#include "creatures/princess/PrincessHuman.h"
#include "creatures/unborn/Unborn.h"
#include "level/world/LevelWorldServices.h"
#include "media/music/MusicFader.h"
#include "media/soundplaces/AreaSoundPlace.h"
#include "media/soundplaces/RadialSoundPlace.h"
#include "objects/GravityPoint.h"
#include "objects/batteries/BatteryFactoryObject.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/ElectroStation.h"
#include "objects/batteries/SlotBattery.h"
#include "objects/breakables/BreakableBarrier.h"
#include "objects/breakables/BreakableBox.h"
#include "objects/breakables/Wood.h"
#include "objects/breakables/WoodBarrier.h"
#include "objects/bridges/Bridge.h"
#include "objects/bridges/BridgeHolder.h"
#include "objects/bridges/BridgePhantom.h"
#include "objects/breakables/BreakableDoor.h"
#include "objects/breakables/DestructiblePile.h"
#include "objects/breakables/Level12BreakBridge.h"
#include "objects/cowardly/AnimationCowardlyObject.h"
#include "objects/cowardly/Church.h"
#include "objects/cowardly/Crow.h"
#include "objects/cranes/BigCrane.h"
#include "objects/cranes/Cart.h"
#include "objects/cranes/Crane.h"
#include "objects/damagers/BrickTrap.h"
#include "objects/damagers/Shocker.h"
#include "objects/damagers/TentaclePiston.h"
#include "objects/damagers/Tentacles.h"
#include "objects/damagers/Trap.h"
#include "objects/damagers/TrapRope.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/spikes/Spike.h"
#include "objects/spikes/SpikeCommandsBody.h"
#include "objects/spikes/SpikeWaveController.h"
#include "objects/damagers/CommonDamager.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/damagers/CrossingRays.h"
#include "objects/damagers/Lightning.h"
#include "objects/doors/Doors.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/doors/GearDoor.h"
#include "objects/doors/HouseDoor.h"
#include "objects/doors/MusicGate.h"
#include "objects/doors/ArenaDoor.h"
#include "objects/doors/Door.h"
#include "objects/doors/KageDoor.h"
#include "objects/doors/SlowGates.h"
#include "objects/draggables/DogPile.h"
#include "objects/explosives/BoomPlace.h"
#include "objects/explosives/Dynamite2.h"
#include "objects/explosives/DynamitePlace.h"
#include "objects/explosives/DynamiteSwitcher.h"
#include "objects/explosives/ExplosionPlace.h"
#include "objects/gas/GasTube.h"
#include "objects/gas/LongGasTube.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/draggables/DraggableCart.h"
#include "objects/draggables/MovablePusher.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/kennel/DogHolder.h"
#include "objects/kennel/DogHouse.h"
#include "objects/landscape/Ground.h"
#include "objects/landscape/Hill.h"
#include "objects/landscape/Mushroom.h"
#include "objects/landscape/Rose.h"
#include "objects/landscape/SpiderNest.h"
#include "objects/landscape/TreeBlur.h"
#include "objects/lights/LanternLight.h"
#include "objects/lights/PrincessStatue.h"
#include "objects/lights/LightWall.h"
#include "objects/lights/Lvl4TreehouseLight.h"
#include "objects/lookouts/Telescope.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/moons/Catcher.h"
#include "objects/moons/Moon.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "objects/props/Chair.h"
#include "objects/props/Fence.h"
#include "objects/props/Lantern.h"
#include "objects/props/Note.h"
#include "objects/props/Pile.h"
#include "objects/props/PlayerBed.h"
#include "objects/props/PlayerHouse.h"
#include "objects/puzzles/NumberGuy.h"
#include "objects/puzzles/NumberPannel.h"
#include "objects/lifts/CartLift.h"
#include "objects/lifts/CartLiftIndicator.h"
#include "objects/lifts/Elevator.h"
#include "objects/machines/BalancePile.h"
#include "objects/machines/Boat.h"
#include "objects/machines/Catapult.h"
#include "objects/machines/ChestPile.h"
#include "objects/machines/FerrisWheel.h"
#include "objects/mechanisms/HousePiles.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/mechanisms/PrismaticCoffin.h"
#include "objects/mechanisms/PrismaticMechanism.h"
#include "objects/mechanisms/PrismaticMotorsPlatform.h"
#include "objects/mechanisms/Pusher.h"
#include "objects/mechanisms/RevoluteMotors.h"
#include "objects/pits/Pit.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/ropes/RopeTest.h"
#include "objects/pits/PitBridge.h"
#include "objects/pits/PitDark.h"
#include "objects/pits/PitSpikes.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/platforms/IslandMechanizm.h"
#include "objects/platforms/IslandPrismatic.h"
#include "objects/platforms/Lvl19Pile.h"
#include "objects/platforms/MovingPlatform.h"
#include "objects/receivers/Altar.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/Candle.h"
#include "objects/receivers/Cross.h"
#include "objects/receivers/DryRose.h"
#include "objects/receivers/FloverGrave.h"
#include "objects/receivers/KeyPlace.h"
#include "objects/receivers/Pavilion.h"
#include "objects/repairables/Ladder.h"
#include "objects/repairables/LiftPhantom.h"
#include "objects/repairables/Level18HouseFloor.h"
#include "objects/repairables/Level18Pavilion.h"
#include "objects/repairables/Lvl19Ladder.h"
#include "objects/receivers/PowerCage.h"
#include "objects/receivers/Well.h"
#include "objects/receivers/Womb.h"
#include "objects/receivers/Sacura.h"
#include "objects/receivers/SacuraStone.h"
#include "objects/ruins/Act2Bones.h"
#include "objects/ruins/Bench.h"
#include "objects/ruins/BrokenChurch.h"
#include "objects/ruins/BrokenLighthouse.h"
#include "objects/ruins/Coloumn.h"
#include "objects/ruins/ColoumnHolder.h"
#include "objects/saws/BigSaw.h"
#include "objects/saws/CaveBigSaw.h"
#include "objects/saws/Saw.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/scenery/AnimatedGrass.h"
#include "objects/scenery/Blocks.h"
#include "objects/scenery/DefaultSpineObject.h"
#include "objects/scenery/Brick.h"
#include "objects/scenery/Chain.h"
#include "objects/scenery/ChurchBell.h"
#include "objects/scenery/Coffin.h"
#include "objects/scenery/DeadDog.h"
#include "objects/scenery/FlyIsland.h"
#include "objects/scenery/Floodlight.h"
#include "objects/scenery/FogForest.h"
#include "objects/scenery/HidingPlaceShadow.h"
#include "objects/scenery/MountainDarkness.h"
#include "objects/scenery/MovingFogForest.h"
#include "objects/scenery/MovingForest.h"
#include "objects/scenery/MovingGarden.h"
#include "objects/scenery/MushroomBlur.h"
#include "objects/scenery/Sea.h"
#include "objects/scenery/SimpleWire.h"
#include "objects/scenery/Sky.h"
#include "objects/scenery/StarsShaderObject.h"
#include "objects/setpieces/Act3HomeDoor.h"
#include "objects/setpieces/Arena.h"
#include "objects/setpieces/Cannon.h"
#include "objects/setpieces/Corpse.h"
#include "objects/setpieces/Garland.h"
#include "objects/setpieces/Home.h"
#include "objects/setpieces/Level1ChairIntro.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/setpieces/Lvl20MusicMachine.h"
#include "objects/setpieces/MusicMachine.h"
#include "objects/setpieces/OtherStatue.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/Planet.h"
#include "objects/setpieces/Tardis.h"
#include "objects/setpieces/TreeLightBossMoon.h"
#include "objects/switches/Button.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/switches/Lever.h"
#include "objects/teleports/Portal.h"
#include "objects/teleports/Teleport.h"
#include "objects/switches/PowerSwitcher.h"
#include "objects/switches/Switcher.h"
#include "objects/switches/SwitcherCoin.h"
#include "objects/switches/UpdownSwitcher.h"
#include "objects/triggers/ActionEventBody.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/traps/Cage.h"
#include "objects/traps/DeadlyCeiling.h"
#include "objects/traps/Guillotine.h"
#include "objects/triggers/CheckPoint.h"
#include "objects/triggers/CustomEventBody.h"
#include "objects/triggers/DialogEventBody.h"
#include "objects/triggers/EventBody.h"
#include "objects/triggers/FallBody.h"
#include "player/Player.h"
#include "player/PlayerExplosion.h"
#include "player/PlayerHouseWall.h"
#include "player/PlayerLightAura.h"
#include "view/camera/AreaCameraPoint.h"
#include "view/camera/PlayerCameraPoint.h"
#include "view/camera/RadialCameraPoint.h"
#include "view/camera/SmoothCameraPoint.h"
#include "view/effects/DustShaderObject.h"
#include "view/lights/LightSource.h"
#include "view/particles/PhysicsParticles.h"
#include "view/viewpoints/AreaPlayerViewPoint.h"
#include "view/viewpoints/RadialPlayerViewPoint.h"
#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/LevelObjectServices.h"
#include "world/physics/FallZoneHooks.h"

#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace
{
// Owner of every factory in the table. Each key in standIns is also a key of factories, because
// fill adds it there only after the map took the entry; registerWorldObjectFactory keeps this true
// by erasing the key once a real factory is in place.
struct Registry
{
	~Registry()
	{
		// After destroyWorldObjectFactories the entries are null, and deleting null does nothing,
		// so no factory is freed twice. The fallback is a plain member outside the map and goes by
		// itself afterwards; putting its address into the map would make this loop delete
		// something that was never allocated with new.
		for (auto& e : factories)
			delete e.second;
	}

	// Keyed by the exact type name and sorted by it, so a walk over the map does not follow the
	// order of the list in fill: "Act2Bones" comes first here, although "Brick" is listed first.
	std::map<std::string, WorldObjectFactory*> factories;
	/// Keys still served by a stand-in until their class registers itself.
	std::set<std::string> standIns;
	// Answer for names outside the table. It is held by value, so it exists as soon as the
	// registry does and stays usable after the table's own factories are destroyed.
	TemplateWorldObjectFactory<DefaultWorldObject> fallback;
	std::mutex lock;
};

// Gives the one registry, made on the first call. Being a local static, it is ready even when the
// first lookup comes from the initialisation of a static in another source file, where a global
// could still be unconstructed.
Registry& registry()
{
	static Registry instance;
	return instance;
}

// The flag that makes the filling happen once. It is returned by reference because a once_flag
// cannot be copied, and because all callers must share the same one. Nothing resets it, so the
// table is not filled again after its factories were destroyed.
std::once_flag& builtFlag()
{
	static std::once_flag flag;
	return flag;
}

using Entry = std::pair<const char*, WorldObjectFactory*>;

// Pairs a key with a new factory for class T. The key need not be the class name: "Gravity" makes
// a GravityPoint, "Larva" a BossLarva and "Platform" a PlayerPlatform. The pair keeps only the
// pointer to the key's text, which is fine for a string literal. The factory is a raw pointer, so
// whoever walks the list must store it or delete it.
template <typename T>
Entry entry(const char* key)
{
	return Entry(key, new TemplateWorldObjectFactory<T>());
}

// Moves the list into the map and takes over each factory in it. An entry ends in one of two ways:
// the map owns its factory, or the factory is deleted because the key was already there. To serve
// a new class, include its header and add a line with the key exactly as lookups will spell it; a
// different spelling or case sends them to the fallback.
void fill(Registry& r)
{
	// The list order matters: the first registration of a key wins ("Trap" stands three times).
	// One key per line, so that classes landing side by side each change their own line.
	const std::vector<Entry> list = {
		entry<Brick>("Brick"),
		entry<FogForest>("FogForest"),
		entry<DefaultWorldObject>("Object"),
		entry<PitBridge>("PitBridge"),
		entry<Shocker>("Shocker"),
		entry<Act3HomeDoor>("Act3HomeDoor"),
		entry<ChurchBell>("ChurchBell"),
		entry<BrokenChurch>("BrokenChurch"),
		entry<BossPrincessComet>("BossPrincessComet"),
		entry<Princess>("Princess"),
		entry<MusicFader>("MusicFader"),
		entry<Act2Bones>("Act2Bones"),
		entry<CartLiftIndicator>("CartLiftIndicator"),
		entry<MovingForest>("MovingForest"),
		entry<MovingFogForest>("MovingFogForest"),
		entry<MovingGarden>("MovingGarden"),
		entry<SpineLift>("SpineLift"),
		entry<SacuraStone>("SacuraStone"),
		entry<Sacura>("Sacura"),
		entry<FlyIsland>("FlyIsland"),
		entry<Sky>("Sky"),
		entry<BrickTrap>("BrickTrap"),
		entry<ChestPile>("ChestPile"),
		entry<Tardis>("Tardis"),
		entry<TreeLightBossMoon>("TreeLightBossMoon"),
		entry<BrokenLighthouse>("BrokenLighthouse"),
		entry<LarvaFly>("LarvaFly"),
		entry<DestructiblePile>("DestructiblePile"),
		entry<ArmorMonster>("ArmorMonster"),
		entry<FlyMonster>("FlyMonster"),
		entry<ArenaDoor>("ArenaDoor"),
		entry<CaveBigSaw>("CaveBigSaw"),
		entry<BalancePile>("BalancePile"),
		entry<HeadlessFast>("HeadlessFast"),
		entry<Lvl20MusicMachine>("Lvl20MusicMachine"),
		entry<Arena>("Arena"),
		entry<Sea>("Sea"),
		entry<DraggableCart>("DraggableCart"),
		entry<BreakableDoor>("BreakableDoor"),
		entry<Level12BreakBridge>("Level12BreakBridge"),
		entry<StarsShaderObject>("StarsShaderObject"),
		entry<DustShaderObject>("DustShaderObject"),
		entry<ExplosionPlace>("ExplosionPlace"),
		entry<IslandMechanizm>("IslandMechanizm"),
		entry<Crow>("Crow"),
		entry<BridgeHolder>("BridgeHolder"),
		entry<Bridge>("Bridge"),
		entry<SpiderNest>("SpiderNest"),
		entry<ColoumnHolder>("ColoumnHolder"),
		entry<Coloumn>("Coloumn"),
		entry<Coffin>("Coffin"),
		entry<KageDoor>("KageDoor"),
		entry<DogHouse>("DogHouse"),
		entry<RopeDeadDog>("RopeDeadDog"),
		entry<DogHolder>("DogHolder"),
		entry<RopeTest>("RopeTest"),
		entry<DeadDog>("DeadDog"),
		entry<OtherBro>("OtherBro"),
		entry<BossPrincessSpikes>("BossPrincessSpikes"),
		entry<Womb>("Womb"),
		entry<Unborn>("Unborn"),
		entry<BossPrincess>("BossPrincess"),
		entry<PrincessFog>("PrincessFog"),
		entry<PrincessHuman>("PrincessHuman"),
		entry<Teleport>("Teleport"),
		entry<Portal>("Portal"),
		entry<IslandPrismatic>("IslandPrismatic"),
		entry<PlayerExplosion>("PlayerExplosion"),
		entry<BossOtherBomb>("BossOtherBomb"),
		entry<Telescope>("Telescope"),
		entry<GearDoor>("GearDoor"),
		entry<BossOther>("BossOther"),
		entry<Lvl4TreehouseLight>("Lvl4TreehouseLight"),
		entry<Button>("Button"),
		entry<PitDark>("PitDark"),
		entry<Blocks>("Blocks"),
		entry<Cage>("Cage"),
		entry<Ladder>("Ladder"),
		entry<PowerCage>("PowerCage"),
		entry<NumberGuy>("NumberGuy"),
		entry<NumberPannel>("NumberPannel"),
		entry<Garland>("Garland"),
		entry<Switcher>("Switcher"),
		entry<SwitcherCoin>("SwitcherCoin"),
		entry<HousePiles>("HousePiles"),
		entry<Boat>("Boat"),
		entry<Lvl19Pile>("Lvl19Pile"),
		entry<DeadlyCeiling>("DeadlyCeiling"),
		entry<Trap>("Trap"),
		entry<PrismaticMechanism>("PrismaticMechanism"),
		entry<Door>("Door"),
		entry<Trap>("Trap"),
		entry<PrincessStatue>("PrincessStatue"),
		entry<Lvl19Ladder>("Lvl19Ladder"),
		entry<Rope>("Rope"),
		entry<CustomEventBody>("CustomEventBody"),
		entry<HidingPlaceShadow>("HidingPlaceShadow"),
		entry<HouseDoor>("HouseDoor"),
		entry<UpdownSwitcher>("UpdownSwitcher"),
		entry<BigMovingBlock>("BigMovingBlock"),
		entry<PlayerLightAura>("PlayerLightAura"),
		entry<Home>("Home"),
		entry<OtherStatue>("OtherStatue"),
		entry<Cart>("Cart"),
		entry<SlowGates>("SlowGates"),
		entry<CartLift>("CartLift"),
		entry<Level18HouseFloor>("Level18HouseFloor"),
		entry<Level18Pavilion>("Level18Pavilion"),
		entry<LiftPhantom>("LiftPhantom"),
		entry<BridgePhantom>("BridgePhantom"),
		entry<Spider>("Spider"),
		entry<Planet>("Planet"),
		entry<Player>("Player"),
		entry<GravityPoint>("Gravity"),
		entry<PlayerHouse>("PlayerHouse"),
		entry<Fence>("Fence"),
		entry<Chair>("Chair"),
		entry<Bench>("Bench"),
		entry<Lantern>("Lantern"),
		entry<TreeBlur>("TreeBlur"),
		entry<AnimatedGrass>("AnimatedGrass"),
		entry<Well>("Well"),
		entry<Ground>("Ground"),
		entry<Hill>("Hill"),
		entry<LanternLight>("LanternLight"),
		entry<EventBody>("EventBody"),
		entry<Rose>("Rose"),
		entry<DryRose>("DryRose"),
		entry<Note>("Note"),
		entry<PlayerBed>("PlayerBed"),
		entry<PlayerHouseWall>("PlayerHouseWall"),
		entry<PowerSwitcher>("PlayerHousePowerSwitcher"),
		entry<Lighthouse>("Lighthouse"),
		entry<Catcher>("Catcher"),
		entry<BatteryFactoryObject>("BatteryFactory"),
		entry<Crane>("Crane"),
		entry<JumpMushroom>("JumpMushroom"),
		entry<Lever>("Lever"),
		entry<KeyPlace>("KeyPlace"),
		entry<Pavilion>("Pavilion"),
		entry<Pile>("Pile"),
		entry<Pit>("Pit"),
		entry<PlayerPlatform>("Platform"),
		entry<Pusher>("Pusher"),
		entry<Spike>("Spike"),
		entry<BossMoon>("BossMoon"),
		entry<Moon>("Moon"),
		entry<Mushroom>("Mushroom"),
		entry<MushroomBlur>("MushroomBlur"),
		entry<ElectroStation>("ElectroStation"),
		entry<BatteryPlace>("BatteryPlace"),
		entry<SlotBattery>("SlotBattery"),
		entry<SawPlatform>("SawPlatform"),
		entry<Saw>("Saw"),
		entry<Elevator>("Elevator"),
		entry<SawMotors>("SawMotor"),
		entry<FallBody>("FallBody"),
		entry<MountainDarkness>("MountainDarkness"),
		entry<BigCrane>("BigCrane"),
		entry<BigSaw>("BigSaw"),
		entry<Wood>("Wood"),
		entry<Gate>("Gate"),
		entry<ActionEventBody>("ActionEventBody"),
		entry<Cannon>("Cannon"),
		entry<RadialCameraPoint>("RadialCameraPoint"),
		entry<AreaCameraPoint>("AreaCameraPoint"),
		entry<DynamiteSwitcher>("DynamiteSwitcher"),
		entry<DynamitePlace>("DynamitePlace"),
		entry<RevoluteMotors>("RevoluteMotors"),
		entry<PlayerCameraPoint>("PlayerCameraPoint"),
		entry<BoomPlace>("BoomPlace"),
		entry<Level1ChairIntro>("Level1ChairIntro"),
		entry<SimpleWire>("SimpleWire"),
		entry<Chain>("Chain"),
		entry<WoodBarrier>("WoodBarrier"),
		entry<Doors>("Doors"),
		entry<RadialPlayerViewPoint>("RadialPlayerViewPoint"),
		entry<AreaPlayerViewPoint>("AreaPlayerViewPoint"),
		entry<DialogEventBody>("DialogEventBody"),
		entry<SpikeCommandsBody>("SpikeCommandsBody"),
		entry<SpikeWaveController>("SpikeWaveController"),
		entry<MusicGate>("MusicGates"),
		entry<Catapult>("Catapult"),
		entry<FerrisWheel>("FerrisWheel"),
		entry<RadialSoundPlace>("RadialSoundPlace"),
		entry<LightSource>("LightSource"),
		entry<AreaSoundPlace>("AreaSoundPlace"),
		entry<CheckPoint>("CheckPoint"),
		entry<DraggableBox>("DraggableBox"),
		entry<Bell>("Bell"),
		entry<EyeLock>("EyeLock"),
		entry<BreakableBarrier>("BreakableBarrier"),
		entry<Corpse>("Corpse"),
		entry<MovingPlatform>("MovingPlatform"),
		entry<Church>("Church"),
		entry<Dog>("Dog"),
		entry<Headless>("Headless"),
		entry<BossMoonComet>("BossMoonComet"),
		entry<BossMoonCometBoom>("BossMoonCometBoom"),
		entry<SpriteInventoryObject>("SpriteInventoryObject"),
		entry<Trap>("Trap"),
		entry<PrismaticButton>("PrismaticButton"),
		entry<MovablePusher>("MovablePusher"),
		entry<SpineInventoryObject>("SpineInventoryObject"),
		entry<DefaultSpineObject>("DefaultSpineObject"),
		entry<BreakableBox>("BreacableBox"),
		entry<CommonDamager>("CommonDamager"),
		entry<PrismaticMotorsPlatform>("PrismaticMotorsPlatform"),
		entry<TrapRope>("TrapRope"),
		entry<PrismaticCoffin>("PrismaticCoffin"),
		entry<FloverGrave>("FloverGrave"),
		entry<ButtonCatcher>("ButtonCatcher"),
		entry<Painter>("Painter"),
		entry<PhysicsParticles>("PhysicsParticles"),
		entry<Tentacles>("Tentacles"),
		entry<LightWall>("LightWall"),
		entry<DogPile>("DogPile"),
		entry<GasTube>("GasTube"),
		entry<LongGasTube>("LongGasTube"),
		entry<Lightning>("Lightning"),
		entry<CorpseWall>("CorpseWall"),
		entry<Dynamite2>("Dynamite2"),
		entry<PitSpikes>("PitSpikes"),
		entry<Altar>("Altar"),
		entry<Guillotine>("Guillotine"),
		entry<TentaclePiston>("TentaclePiston"),
		entry<Cross>("Cross"),
		entry<Priest>("Priest"),
		entry<BossLarva>("Larva"),
		entry<MusicMachine>("MusicMachine"),
		entry<Candle>("Candle"),
		entry<Floodlight>("Floodlight"),
		entry<CrossingRays>("CrossingRays"),
		entry<LarvaSmall>("LarvaSmall"),
		entry<SmoothCameraPoint>("SmoothCameraPoint"),
		entry<AnimationCowardlyObject>("AnimationCowardlyObject"),
	};
	// Visits every entry without leaving early, since the list holds raw pointers and a skipped
	// factory would leak.
	for (const Entry& e : list)
	{
		WorldObjectFactory* factory = e.second;
		// A null factory marks a key whose class has none yet. It gets the default object's
		// factory, so a lookup of the key still finds a usable entry in the map.
		const bool standIn = factory == nullptr;
		if (standIn)
			factory = new TemplateWorldObjectFactory<DefaultWorldObject>();
		// emplace leaves an existing entry alone and reports false, which is what makes the first
		// registration win. The first "Trap" goes in; the second and third find the key taken and
		// change nothing. An assignment through the index operator would do the reverse and lose
		// the pointer to the earlier factory.
		if (!r.factories.emplace(e.first, factory).second)
		{
			// The map did not take this factory, so nobody else owns it.
			delete factory;
			continue;
		}
		// Remembers the key so that registerWorldObjectFactory will accept a replacement for it.
		if (standIn)
			r.standIns.insert(e.first);
	}
}
} // namespace

// Connects the level's services, the contact rules and the fall zone checks with the classes that
// call them. It may be called any number of times and from several threads: the first call does
// the work, and callers arriving meanwhile wait until it is finished. buildWorldObjectFactories
// runs it ahead of the table, so the hooks are in place before a factory can be fetched.
void installWorldHooks()
{
	static std::once_flag installed;
	std::call_once(installed, [] {
		// Never freed: objects that outlive the statics at exit may still ask it.
		static LevelWorldServices* services = new LevelWorldServices();
		LevelObjectServices::install(services);
		// Hands over the function itself; nothing calls the contact rules' installer at this
		// point.
		ObjectPhysicsSimmetricContactHelper::setRulesInstaller(&ContactManagerTable::install);
		// Both functions come from FallBody, so a change to their signatures has to be matched in
		// FallZoneHooks.
		FallZoneHooks::install(&FallBody::captureOverlappingFixtures, &FallBody::acceptsGroundHit);
	});
}

// Makes the table ready and is cheap to repeat: once both flags are set, a call does no more than
// check them. The lookup, registration and destroying functions below all start with it, so their
// callers need no set-up call of their own.
void buildWorldObjectFactories()
{
	// Stands outside the second call_once and before it, so that the hooks are installed by the
	// time the table is filled.
	installWorldHooks();
	std::call_once(builtFlag(), [] { fill(registry()); });
}

// Finds the factory for a type name, comparing it exactly: "Gravity" gives the GravityPoint
// factory, while "GravityPoint" is not a key and gives the fallback. The pointer is borrowed and
// must not be deleted; for an unknown name it even points at a member of the registry. Once
// destroyWorldObjectFactories has run, a listed name gives null.
WorldObjectFactory* findFactory(const std::string& typeName)
{
	buildWorldObjectFactories();
	Registry& r = registry();
	auto it = r.factories.find(typeName);
	// An unknown name is not an error and leaves no trace in the table: find, unlike the index
	// operator, adds no key.
	return it == r.factories.end() ? &r.fallback : it->second;
}

bool registerWorldObjectFactory(const std::string& typeName, WorldObjectFactory* factory)
{
	buildWorldObjectFactories();
	Registry& r = registry();
	std::lock_guard<std::mutex> guard(r.lock);
	auto it = r.factories.find(typeName);
	// Refuses a null factory, an unknown name and a key that already has its real factory. Past
	// this test the iterator is known to point at an entry, which the code below relies on.
	if (!factory || it == r.factories.end() || !r.standIns.count(typeName))
	{
		// Does nothing when the refusal was caused by a null factory.
		delete factory;
		return false;
	}
	delete it->second;
	it->second = factory;
	// From here on the entry counts as real: a second registration under the same name returns
	// false and keeps the first.
	r.standIns.erase(typeName);
	return true;
}

void destroyWorldObjectFactories()
{
	// Uses up the build flag even when nothing has asked for a factory before. Without this, a
	// lookup after the destroying would fill the table anew.
	buildWorldObjectFactories();
	Registry& r = registry();
	std::lock_guard<std::mutex> guard(r.lock);
	for (auto& e : r.factories)
	{
		delete e.second;
		// Keeps the registry's destructor, or a second call of this function, from deleting the
		// same factory again.
		e.second = nullptr;
	}
}

const std::map<std::string, WorldObjectFactory*>& worldObjectFactories()
{
	buildWorldObjectFactories();
	return registry().factories;
}
