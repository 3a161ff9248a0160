/*
 * Turns a damage hit on the player into one particular death. apply drops hits that count for
 * nothing, reports the rest, runs the deadly-damage hook and then switches on the type to call the
 * player's matching death method. Where a type has no death of its own, or the data for one is
 * missing, lyingRule chooses by the player's posture instead. Nothing is kept here between calls.
 */
#include "player/damage/PlayerDamageDispatch.h"

#include "app/services/PlayReport.h"
#include "app/store/SteamAchievementsManager.h"
#include "media/sound/BaseSound.h"
#include "player/damage/CaveBigSawDamageInfo.h"
#include "player/Player.h"
#include "content/statistics/GameStatistics.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
constexpr int kLightningAchievement = 8;

b2Body* bodyOf(b2Fixture* fixture)
{
	return fixture ? fixture->GetBody() : nullptr;
}

// The info must not be null. A hit without a fixture has no source, so the answer can be null.
WorldObject* sourceOf(const DamageInfo* info)
{
	return info->damagingFixture ? ContactFixtures::ownerOf(info->damagingFixture) : nullptr;
}
} // namespace

void PlayerDamageDispatch::apply(Player& player, DamageInfo* info)
{
	if (!info || info->flag)
		return;
	// Read once before the hook, so the switch and the death count below use the same value.
	const int type = info->getType();
	if (info->getDamage() <= 0.0f)
		return;
	reportHit(info);
	player.fireHook(Player::onDeadlyDamage);
	switch (type)
	{
	case DamageType::CatcherBoomDamageInfo:
	case DamageType::GasTubeExplosionDamage:
	case DamageType::BossMoonCometBoomDamageInfo:
	case DamageType::ExplosionPlaceDamageInfo:
	case DamageType::BossPrincessCometBoomDamageInfo:
		player.dieBoom();
		break;
	case DamageType::LightningDamageInfo:
		player.fireHook(Player::onLightningHit);
		if (SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance())
			if (!achievements->isAchieved(kLightningAchievement))
				achievements->unlock(kLightningAchievement);
		player.dieBoom();
		break;
	case DamageType::BossMoonEatDamageInfo:
	{
		// A moon body without an owner has nothing to eat the player with: an ordinary death.
		b2Body* body = bodyOf(info->damagingFixture);
		WorldObject* eater = body ? ContactFixtures::ownerOf(info->damagingFixture) : nullptr;
		if (eater)
			player.dieEatenByMoon(eater);
		else
			lyingRule(player);
		break;
	}
	case DamageType::TrapDamageInfo:
	case DamageType::CageFallDamageInfo:
	case DamageType::BossLarvaSmashDamageInfo:
	case DamageType::LiftPhantomDamageInfo:
	case DamageType::CartLiftDamageInfo:
	case DamageType::BrickTrapDamageInfo:
		player.dieSquashed();
		break;
	case DamageType::DogDashDamageInfo:
		player.installDeathOf(PlayerDeathKind::DogDash, false, sourceOf(info));
		break;
	case DamageType::BossPrincessGrabDamageInfo:
		player.grabByBossPrincess(sourceOf(info));
		break;
	case DamageType::BossPrincessGroundHitDamageInfo:
		player.dieThrown(true, 0.2f);
		break;
	case DamageType::HeadlessDamageInfo:
		player.playSound("PLAYER_HEADLESS_TAKE_DAMAGE", true);
		player.dieSimple();
		break;
	case DamageType::PitSpikesDamageInfo:
		player.playSound("SPIKE_HIT", true);
		player.dieOnSpikes();
		break;
	case DamageType::CorpseWallDamageInfo:
		player.dieInCorpseWall(sourceOf(info));
		break;
	case DamageType::DeadlyCeilingDamageInfo:
		player.installDeathOf(PlayerDeathKind::DeadlyCeiling);
		break;
	case DamageType::BossOtherBombDamageInfo:
	case DamageType::OtherBroDarkWaveDamageInfo:
	{
		// The ashes fly away from the source.
		const int side = player.getDirectionTo(bodyOf(info->damagingFixture));
		// The side is mirrored: a source on side 1 sends the ashes to 2 and the reverse. Any other
		// answer gives no direction to fly in and falls back to the posture rule.
		if (side == 1)
			player.dieInDarkWaveAshes(2);
		else if (side == 2)
			player.dieInDarkWaveAshes(1);
		else
			lyingRule(player);
		break;
	}
	case DamageType::CaveBigSawDamageInfo:
	{
		// The sound lives only in the derived class, hence the cast. If the cast fails or the
		// sound is null, the sound is skipped and the player still dies.
		auto* sawHit = dynamic_cast<CaveBigSawDamageInfo*>(info);
		if (BaseSound* nag = sawHit ? sawHit->startSound : nullptr)
			nag->start();
		player.dieSimple();
		break;
	}
	case DamageType::FallingDamageInfo:
		player.installDeathOf(PlayerDeathKind::LandingHard);
		break;
	case DamageType::BossLarvaBiteDiveDamageInfo:
		player.dieLarvaBite(sourceOf(info));
		break;
	case DamageType::ArmorMonsterSmashDamageInfo:
		player.playSoundOnBody(player.getMainBody(), "PLAYER_SMASH_DEATH", true);
		player.dieBoom();
		break;
	case DamageType::ArmorMonsterThrowDamageInfo:
	{
		player.playSoundOnBody(player.getMainBody(), "ARMORED_HEADLESS_PUNCH", true);
		const int side = player.getDirectionTo(bodyOf(info->damagingFixture));
		// The first argument is true when the source lies on the side the player faces.
		player.dieThrown(side == player.getFacing(), 5.0f);
		break;
	}
	case DamageType::DraggableBoxDamageInfo:
		player.dieSimple();
		player.playSoundOnBody(player.getMainBody(), "DRAGGABLE_BOX_KICK_GROUND", true);
		break;
	case DamageType::SpikeDamageInfo:
		spikeHit(player, info);
		break;
	case DamageType::PrincessTouchDamageInfo:
		player.fireHook(Player::onPrincessTouch);
		player.dieTouchingPrincess(bodyOf(info->damagingFixture));
		break;
	default:
		lyingRule(player);
		break;
	}
	// Reached from all the cases, since they end in break, so a hit that passes the two guards
	// counts once, under its own type.
	GameStatistics::getInstance()->addDeath(type);
}

void PlayerDamageDispatch::reportHit(const DamageInfo* info)
{
	if (!info)
		return;
	const WorldObject* source = sourceOf(info);
	// An empty type name, from a missing source or from the source itself, falls back to the name
	// of the damage type.
	std::string attacker = source ? source->getBaseTypeName() : std::string();
	if (attacker.empty())
		attacker = DamageType::nameOf(info->getType());
	PlayReport::get().noteHurt(attacker, PlayReport::kPlayer, true);
	if (PlayReport::get().isRecording())
		PlayReport::get().noteDamage(source ? source->getName() : std::string(), attacker, PlayReport::kPlayer,
		                             PlayReport::kPlayer);
}

void PlayerDamageDispatch::spikeHit(Player& player, DamageInfo* info)
{
	WorldObject* spike = sourceOf(info);
	b2Body* spikeBody = spike ? spike->getBodyByTypeName("SpikeBody") : nullptr;
	// A spike without a body of that name is measured from the body whose fixture hit.
	if (!spikeBody)
		spikeBody = bodyOf(info->damagingFixture);
	b2Body* main = player.getMainBody();
	bool fromAbove = false;
	if (spikeBody && main)
	{
		const b2Vec2 d = main->GetPosition() - spikeBody->GetPosition();
		const float c = std::cos(spikeBody->GetAngle());
		const float s = std::sin(spikeBody->GetAngle());
		// Turns the offset into the spike's own axes, so a tilted spike is judged by its own up
		// direction. With the spike a quarter turn round (c = 0, s = 1) and the player at d =
		// (-0.5, 0), localX is 0 and localY is 0.5, which counts as above.
		const float localX = d.x * c + d.y * s;
		const float localY = d.y * c - d.x * s;
		fromAbove = std::fabs(localX) <= 0.27f && localY >= 0.23f;
	}
	// A player moving down with hitBelow unset counts as landing on the spikes wherever its centre
	// is; this test can only raise the flag.
	if (BodyMovementController* movement = player.getMovementController())
		if (!movement->hitBelow && movement->velocity.y < 0.0f)
			fromAbove = true;
	if (fromAbove)
	{
		player.playSoundOnBody(main, "SPIKE_HIT", true);
		player.dieOnSpikes();
	}
	else
		lyingRule(player);
}

// The fallback when no special death applies. Getting up and falling count with the lying pose of
// the same direction, and crawling counts as lying forward; any other state gets the simple death.
void PlayerDamageDispatch::lyingRule(Player& player)
{
	switch (player.getStateType())
	{
	case PlayerStateTypeId::LyingBackward:
	case PlayerStateTypeId::GettingUpBackward:
	case PlayerStateTypeId::FallingBackward:
		player.dieLyingBackward();
		break;
	case PlayerStateTypeId::LyingForward:
	case PlayerStateTypeId::Crawling:
	case PlayerStateTypeId::GettingUpForward:
	case PlayerStateTypeId::FallingForward:
		player.dieLyingForward();
		break;
	default:
		player.dieSimple();
		break;
	}
}
