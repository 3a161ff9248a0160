/*
 * Swings shovel and knife in a small level and checks what an attack state gives out: swing
 * animation, damage info, hooks, sounds and the state it ends in. Armed equips the player, logs
 * the swing hooks and steps the level; its runToTheEnd takes a lambda to run with each frame, so
 * keys can be pressed and damage read in mid-swing. The attack serial ties this together: it grows
 * by one per swing, and a change in it is what makes Armed log a new animation. Tests check the
 * player for null first, since Armed stops its setup without one.
 */
#include "../../PlayerTestSupport.h"

#include "platform/skeleton/TrackEntry.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSkinMode.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/damage/PlayerAttackType.h"
#include "player/states/attacks/PlayerKnifeWeakAttackStateController.h"
#include "player/states/attacks/PlayerShovelAttackStateController.h"
#include "world/damage/DamageType.h"

#include <vector>

using namespace playertest;

namespace
{
/// A player with a weapon in hand standing on the planet, and what its swings did frame by frame.
struct Armed
{
	// Declared before level because members are built in this order and level's constructor takes
	// the planet.
	PlanetScene planet{"GRASS", true};
	PlayerLevel level;
	std::vector<std::string> swings;
	// Runs parallel to swings: entry i is the serial under which swing i was seen.
	std::vector<int> serials;
	std::vector<std::pair<int, int>> hooks;

	Armed(int skin, const std::string& name) : level(planet, name + ".json")
	{
		if (!level.player)
			return;
		level.player->setSkinMode(skin);
		level.player->applySkin();
		// Walks the hook ids as one unbroken run, so the shovel and knife hooks must stay adjacent
		// in value with these two at the ends. The lambdas hold this, so an Armed must stay where
		// it was built.
		for (int hook = Player::onShovelWeakDamageStart; hook <= Player::onKnifeStrongAttackEnd; ++hook)
			level.player->swingHooks[hook] = [this, hook](int swing) { hooks.emplace_back(hook, swing); };
		level.frames(20);
	}

	std::string animation()
	{
		skeleton::TrackEntry* track = level.player->getSkeleton()->getCurrent(0);
		return track ? track->getAnimationName() : std::string();
	}

	/// Notes each swing start (the serial moves) until the player stands again.
	void runToTheEnd(const std::function<void()>& each = nullptr, int limit = 600)
	{
		// The opening swing began before this call, so it is noted before a frame passes.
		record();
		// Running out of frames ends the loop without a failure, so a test that relies on the end
		// checks for Standing afterwards.
		for (int i = 0; i < limit && level.player->getStateType() != PlayerStateTypeId::Standing; ++i)
		{
			level.frames(1, each);
			record();
		}
	}

	void record()
	{
		// Compares with the last serial only: a swing that goes on over many frames is logged
		// once, while the same animation is logged again when its serial is new.
		if (serials.empty() || serials.back() != level.player->attackSerial)
		{
			serials.push_back(level.player->attackSerial);
			swings.push_back(animation());
		}
	}

	// Null when the current state is of another class, as it is once the attack is over.
	template <class State> State* state() { return dynamic_cast<State*>(level.player->getCurrentState()); }
};
} // namespace

TEST(PlayerAttackStates, EachWeaponAndKeyGivesItsStateHitAndHooks)
{
	struct Case
	{
		int skin;
		int command;
		PlayerStateTypeId type;
		std::vector<std::string> firstSwings; // the swings it may open with
		std::vector<int> attackTypes;         // of the first and the second swing
		float damage;
		bool strong;
		int damageHook;
		int endHook;
		const char* hitSound;
	};
	const Case cases[] = {
		{PlayerSkinMode::DreamShovel, PlayerCommandId::WeakAttack, PlayerStateTypeId::ShovelWeakAttack,
		 {"Attack1", "Attack2"}, {PlayerAttackType::ShovelWeak1, PlayerAttackType::ShovelWeak2}, 0.5f, false,
		 Player::onShovelWeakDamageStart, Player::onShovelWeakAttackEnd, "PLAYER_SHOVEL_WEAK_ATTACK"},
		{PlayerSkinMode::DreamShovel, PlayerCommandId::StrongAttack, PlayerStateTypeId::ShovelStrongAttack,
		 {"Attack3", "Attack4"}, {PlayerAttackType::ShovelStrong1, PlayerAttackType::ShovelStrong2}, 1.0f, true,
		 Player::onShovelStrongDamageStart, Player::onShovelStrongAttackEnd, "PLAYER_SHOVEL_STRONG_ATTACK"},
		{PlayerSkinMode::DreamKnife, PlayerCommandId::WeakAttack, PlayerStateTypeId::KnifeWeakAttack, {"Attack6"},
		 {PlayerAttackType::KnifeWeak1, PlayerAttackType::KnifeWeak2}, 1.0f, false, Player::onKnifeWeakDamageStart,
		 Player::onKnifeWeakAttackEnd, "PLAYER_SHOVEL_WEAK_ATTACK"},
		{PlayerSkinMode::DreamKnife, PlayerCommandId::StrongAttack, PlayerStateTypeId::KnifeStrongAttack, {"Attack7"},
		 {PlayerAttackType::KnifeStrong, PlayerAttackType::KnifeStrong}, 2.0f, true, Player::onKnifeStrongDamageStart,
		 Player::onKnifeStrongAttackEnd, "PLAYER_SHOVEL_STRONG_ATTACK"},
	};
	int n = 0;
	for (const Case& c : cases)
	{
		SCOPED_TRACE(n);
		Armed armed(c.skin, "attack_kind_" + std::to_string(n++));
		Player* player = armed.level.player;
		ASSERT_NE(player, nullptr);
		const int serialBefore = player->attackSerial;
		EXPECT_EQ(player->getDamageInfo(nullptr), nullptr) << "standing deals nothing";
		player->sendCommand(c.command, nullptr);
		ASSERT_EQ(player->getStateType(), c.type);
		EXPECT_EQ(player->attackSerial, serialBefore + 1);
		const std::string first = armed.animation();
		EXPECT_NE(std::find(c.firstSwings.begin(), c.firstSwings.end(), first), c.firstSwings.end()) << first;
		// Index into attackTypes: Attack1, Attack3 and Attack7 give 0; Attack2, Attack4 and
		// Attack6 give 1. The weak knife opens with Attack6, so its first hit is expected to be
		// KnifeWeak2.
		const int swing = first == "Attack2" || first == "Attack4" || first == "Attack6" ? 1 : 0;

		// The damage window: nothing before the hit and after it, a hit of the swing's kind inside.
		int windowFrames = 0;
		int beforeWindow = 0;
		int afterWindow = 0;
		armed.runToTheEnd([&] {
			// The caller owns the info, hence the unique_ptr; null means the swing deals nothing
			// at this moment.
			std::unique_ptr<DamageInfo> info(player->getDamageInfo(nullptr));
			if (!info)
			{
				(windowFrames ? afterWindow : beforeWindow)++;
				return;
			}
			++windowFrames;
			// Guards the static_cast below. Inside a lambda ASSERT leaves only the lambda, so the
			// run itself goes on.
			ASSERT_EQ(info->getType(), DamageType::PlayerAttackDamageInfo);
			auto* hit = static_cast<PlayerAttackDamageInfo*>(info.get());
			EXPECT_EQ(hit->attackType, c.attackTypes[swing]);
			EXPECT_EQ(hit->attackSerial, serialBefore + 1);
			EXPECT_EQ(hit->isStrongAttack(), c.strong);
			EXPECT_FLOAT_EQ(hit->getDamage(), c.damage);
			EXPECT_EQ(hit->player, player);
		});
		EXPECT_GT(windowFrames, 0);
		EXPECT_GT(beforeWindow, 0);
		EXPECT_GT(afterWindow, 0);
		EXPECT_EQ(player->getStateType(), PlayerStateTypeId::Standing);
		EXPECT_EQ(player->getDamageInfo(nullptr), nullptr);
		EXPECT_EQ(armed.swings.size(), 1u) << "one swing when nothing chains it";
		// The strong knife's hooks pass 6 although its index here is 0; the others pass the index,
		// so a shovel opening with Attack2 gives 1.
		const int hookArgument = c.type == PlayerStateTypeId::KnifeStrongAttack ? 6 : swing;
		// Comparing the whole list also fixes the order, damage before end, and shows that no
		// other logged hook fired.
		EXPECT_EQ(armed.hooks,
		          (std::vector<std::pair<int, int>>{{c.damageHook, hookArgument}, {c.endHook, hookArgument}}));
		EXPECT_EQ(armed.level.sounds->count(RecordingSoundEngine::Call::Started, c.hitSound), 1);
	}
}

TEST(PlayerAttackStates, NoWeaponNoSwing)
{
	Armed armed(PlayerSkinMode::Dream, "attack_unarmed");
	ASSERT_NE(armed.level.player, nullptr);
	armed.level.player->weakAttack();
	armed.level.player->strongAttack();
	// A command that is no attack must be ignored too, and the serial must stay at its starting 0.
	armed.level.player->startAttack(PlayerCommandId::Jump);
	EXPECT_EQ(armed.level.player->getStateType(), PlayerStateTypeId::Standing);
	EXPECT_EQ(armed.level.player->attackSerial, 0);
}

TEST(PlayerAttackStates, ShovelComboAlternatesOnePressPerWindow)
{
	Armed armed(PlayerSkinMode::DreamShovel, "attack_combo");
	Player* player = armed.level.player;
	ASSERT_NE(player, nullptr);
	player->weakAttack();
	int presses = 0;
	auto hits = [&armed] {
		size_t count = 0;
		for (const auto& hook : armed.hooks)
			count += hook.first == Player::onShovelWeakDamageStart;
		return count;
	};
	// Pressed once per swing, inside the combo window and after the swing has hit.
	armed.runToTheEnd([&] {
		auto* shovel = armed.state<PlayerShovelAttackStateController>();
		// Equal counts mean the current swing has hit. Once the second swing is logged there are 2
		// swings to 1 hit, so the next press waits for the second hit.
		if (shovel && shovel->isComboWindowOpen() && hits() == armed.swings.size() && presses < 2)
		{
			++presses;
			player->weakAttack();
		}
	});
	EXPECT_EQ(presses, 2);
	ASSERT_EQ(armed.swings.size(), 3u);
	// Either swing may open, so the expected order is built from the one seen: opening with
	// Attack2 gives Attack2, Attack1, Attack2.
	const bool fromFirst = armed.swings[0] == "Attack1";
	EXPECT_EQ(armed.swings, (std::vector<std::string>{fromFirst ? "Attack1" : "Attack2", fromFirst ? "Attack2" : "Attack1",
	                                                  fromFirst ? "Attack1" : "Attack2"}));
	EXPECT_EQ(armed.serials, (std::vector<int>{1, 2, 3}));
	// Every swing hits; only the last one ends the attack.
	int damageStarts = 0, ends = 0;
	for (const auto& hook : armed.hooks)
	{
		damageStarts += hook.first == Player::onShovelWeakDamageStart;
		ends += hook.first == Player::onShovelWeakAttackEnd;
	}
	EXPECT_EQ(damageStarts, 3);
	EXPECT_EQ(ends, 1);
	EXPECT_EQ(player->getStateType(), PlayerStateTypeId::Standing);
}

TEST(PlayerAttackStates, OtherKeyInTheComboWindowSwitchesWeaponAttack)
{
	Armed armed(PlayerSkinMode::DreamShovel, "attack_switch");
	Player* player = armed.level.player;
	ASSERT_NE(player, nullptr);
	player->weakAttack();
	// Outside the window the other key does nothing.
	player->strongAttack();
	EXPECT_EQ(player->getStateType(), PlayerStateTypeId::ShovelWeakAttack);
	// Waits up to 120 frames for the window. If it never opened, the press after the loop would be
	// refused and the state check would fail.
	for (int i = 0; i < 120; ++i)
	{
		auto* shovel = armed.state<PlayerShovelAttackStateController>();
		if (shovel && shovel->isComboWindowOpen())
			break;
		armed.level.frames(1);
	}
	player->strongAttack();
	EXPECT_EQ(player->getStateType(), PlayerStateTypeId::ShovelStrongAttack);
	const std::string swing = armed.animation();
	EXPECT_TRUE(swing == "Attack3" || swing == "Attack4") << swing;
	// 1 for the weak swing and 2 for the switch; the press refused outside the window took no
	// serial.
	EXPECT_EQ(player->attackSerial, 2);
	armed.runToTheEnd();
	EXPECT_EQ(player->getStateType(), PlayerStateTypeId::Standing);
}

TEST(PlayerAttackStates, KnifeSlashesChainWhileTheKeyIsHeld)
{
	Armed armed(PlayerSkinMode::DreamKnife, "attack_knife_chain");
	Player* player = armed.level.player;
	ASSERT_NE(player, nullptr);
	player->weakAttack();
	player->weakAttack(); // pressed again: the next slash is asked for and stays asked for
	int grounds = 0;
	player->hooks[Player::onKnifeWeakGroundHit] = [&grounds] { ++grounds; };
	armed.runToTheEnd([&] {
		// Releases the key during the third slash, when the next one is already asked for. The
		// release has to withdraw that request, or a fourth swing would break the list below.
		if (armed.swings.size() == 3 && armed.state<PlayerKnifeWeakAttackStateController>() &&
		    armed.state<PlayerKnifeWeakAttackStateController>()->isNextAttackRequested())
			player->stopWeakAttack();
	});
	EXPECT_EQ(armed.swings, (std::vector<std::string>{"Attack6", "Attack5", "Attack6"}));
	EXPECT_EQ(grounds, 3);
	// One scratch and two explosions add up to the three ground hits.
	EXPECT_EQ(armed.level.sounds->count(RecordingSoundEngine::Call::Started, "PLAYER_KNIFE_GROUND_SCRATCH"), 1);
	EXPECT_EQ(armed.level.sounds->count(RecordingSoundEngine::Call::Started, "PLAYER_WAVE_EXPLOSION"), 2);
	EXPECT_EQ(player->getStateType(), PlayerStateTypeId::Standing);
}

TEST(PlayerAttackStates, WalkingOffWaitsForTheSwingAndDodgeCutsItShort)
{
	{
		Armed armed(PlayerSkinMode::DreamShovel, "attack_walk_off");
		Player* player = armed.level.player;
		ASSERT_NE(player, nullptr);
		player->weakAttack();
		player->moveLeft(0.5f);
		EXPECT_EQ(player->getStateType(), PlayerStateTypeId::ShovelWeakAttack);
		// Until mayMove() turns true a move key leaves the attack in place, as the call above
		// shows; from then on the same key walks off.
		for (int i = 0; i < 120 && !armed.state<PlayerAttackStateController>()->mayMove(); ++i)
			armed.level.frames(1);
		player->moveLeft(0.5f);
		EXPECT_EQ(player->getStateType(), PlayerStateTypeId::Walking) << "half strength walks";
		EXPECT_EQ(player->getFacing(), 1);
	}
	{
		Armed armed(PlayerSkinMode::DreamKnife, "attack_dodge");
		Player* player = armed.level.player;
		ASSERT_NE(player, nullptr);
		player->weakAttack();
		player->dodgeBack();
		EXPECT_EQ(player->getStateType(), PlayerStateTypeId::DodgingBack);
		// Events of the dropped swing reach nobody.
		armed.level.frames(60);
		// Not even the end hook fires, so code that listens for it cannot count on it after a
		// swing cut short.
		EXPECT_TRUE(armed.hooks.empty());
	}
}

TEST(PlayerAttackStates, StrongKnifeCannotBeCancelledAndSilencesItsWave)
{
	for (bool leftEarly : {false, true})
	{
		Armed armed(PlayerSkinMode::DreamKnife, leftEarly ? "attack_wave_left" : "attack_wave");
		Player* player = armed.level.player;
		ASSERT_NE(player, nullptr);
		int grounds = 0;
		player->hooks[Player::onKnifeStrongGroundHit] = [&grounds] { ++grounds; };
		player->strongAttack();
		auto wave = [&](RecordingSoundEngine::Call call) { return armed.level.sounds->count(call, "OTHER_BRO_DARK_WAVE"); };
		EXPECT_EQ(wave(RecordingSoundEngine::Call::Started), 1);
		if (leftEarly)
		{
			// Leaving in mid-swing through stand() must stop the wave at once, without a frame
			// passing.
			player->stand();
			EXPECT_EQ(wave(RecordingSoundEngine::Call::Stopped), 1);
			continue;
		}
		// Tries dodge, walk and both attacks along with each frame; the swing must still run to
		// its own end.
		armed.runToTheEnd([&] {
			player->dodgeBack();
			player->moveRight(1.0f);
			player->weakAttack();
			player->strongAttack();
			std::unique_ptr<DamageInfo> hit(player->getDamageInfo(nullptr));
			if (hit)
			{
				EXPECT_GE(wave(RecordingSoundEngine::Call::Stopped), 1) << "silent from the hit on";
			}
		});
		EXPECT_EQ(armed.swings, std::vector<std::string>{"Attack7"});
		EXPECT_EQ(grounds, 1);
		// None of the presses above started or queued another swing.
		EXPECT_EQ(player->attackSerial, 1);
	}
}
