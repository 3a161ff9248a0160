/*
 * Drives the eye-lock gate openers by hand and reads back the eyes, the hit count and the opened
 * flag. A hit with a new key opens the next closed eye, a repeated key adds nothing, and once
 * enough different keys are held the opener calls onOpened. Time passes only when a test calls
 * update, and after two seconds an unfinished row drops its hits and shuts the eyes that had
 * opened. The later tests cover the damage hooks that turn blows into keys, two rows wired to one
 * gate, the lever sequence matcher and the numbering of save keys.
 */
#include "levels/tools/EyeLockGateOpener.h"
#include "levels/tools/EyeLockGates.h"
#include "levels/tools/SequenceMatcher.h"

#include "objects/doors/EyeLock.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The numbers getState() reports for an eye. Opened is also written into the record that
// finishOpening() loads.
constexpr int Closing = 0, Closed = 1, Opening = 2, Opened = 3;

/// A row of eyes with no skeleton: they stay Opening until told the animation ended.
struct Eyes
{
	// The eyes live here, while openers receive the plain pointers in row, so an Eyes object must
	// outlive the opener built on it.
	std::vector<std::unique_ptr<EyeLock>> owned;
	std::vector<EyeLock*> row;

	explicit Eyes(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			owned.push_back(std::make_unique<EyeLock>());
			row.push_back(owned.back().get());
		}
	}
	int state(int i) const { return row[i]->getState(); }
	/// The opening animation finished (a load of "Opened" has the same effect).
	void finishOpening()
	{
		// Eyes in other states are skipped, so a closed eye is not opened by accident.
		for (EyeLock* eye : row)
			if (eye->getState() == Opening)
			{
				Json::Value value(Json::objectValue);
				value["State"] = Opened;
				ObjectState saved(value, nullptr);
				eye->load(&saved);
			}
	}
};

// Advances in steps of 0.1 s. The small margin absorbs float rounding in t, so 2.0 s makes exactly
// 20 updates, not 21.
void step(EyeLockGateOpener<int>& opener, float seconds)
{
	for (float t = 0.0f; t + 1e-4f < seconds; t += 0.1f)
		opener.update(0.1f);
}

// A hit that reports the spider type; its damage value serves as the key.
class SpiderHit final : public DamageInfo
{
public:
	explicit SpiderHit(float value) { damage = value; }
	int getType() const override { return DamageType::SpiderDamageInfo; }
};
} // namespace

TEST(EyeLockGateOpener, RepeatedKeyOpensOneEyeAndTheClockClosesIt)
{
	Eyes eyes(2);
	AttackEyeLockGateOpener opener(eyes.row, 0);
	int fired = 0;
	opener.onOpened = [&] { ++fired; };
	opener.start();
	// Three hits with key 0 count as one, so the second eye stays shut.
	for (int i = 0; i < 3; ++i)
		opener.hit(0);
	EXPECT_EQ(eyes.state(0), Opening);
	EXPECT_EQ(eyes.state(1), Closed);
	EXPECT_EQ(opener.getHitCount(), 1u);
	eyes.finishOpening();
	step(opener, 2.0f);
	EXPECT_EQ(eyes.state(0), Closing);
	EXPECT_EQ(opener.getHitCount(), 0u);
	EXPECT_EQ(fired, 0);
}

TEST(EyeLockGateOpener, TwoKeysWithinTheWindowFireAndLateOnesDoNot)
{
	struct Case
	{
		float gap;
		bool fires;
	};
	// With a gap of 1.9 s the first hit still counts and the second fires the callback at once,
	// while its own eye is still Opening. With 2.1 s the first hit has been dropped, so the late
	// one counts as the first of a new try.
	for (const Case c : {Case{1.9f, true}, Case{2.1f, false}})
	{
		Eyes eyes(2);
		AttackEyeLockGateOpener opener(eyes.row, 0);
		int fired = 0;
		opener.onOpened = [&] { ++fired; };
		opener.start();
		opener.hit(0);
		eyes.finishOpening();
		step(opener, c.gap);
		opener.hit(1);
		EXPECT_EQ(fired, c.fires ? 1 : 0) << "gap " << c.gap;
		EXPECT_EQ(opener.isOpened(), c.fires);
		EXPECT_EQ(opener.getHitCount(), c.fires ? 2u : 1u);
		if (!c.fires)
		{
			// The first eye closed at 2.0 s; the late hit opened the next closed one.
			EXPECT_EQ(eyes.state(0), Closing);
			EXPECT_EQ(eyes.state(1), Opening);
		}
	}
}

TEST(EyeLockGateOpener, EyesStillOpeningSurviveTheTimeout)
{
	Eyes eyes(2);
	AttackEyeLockGateOpener opener(eyes.row, 0);
	opener.start();
	// A key is not an index into the row: key 4 opens eye 0 of two. The timeout then clears the
	// hit but leaves the eye alone, as it has not reached Opened.
	opener.hit(4);
	step(opener, 2.0f);
	EXPECT_EQ(eyes.state(0), Opening);
	EXPECT_EQ(opener.getHitCount(), 0u);
}

TEST(EyeLockGateOpener, EmptyRowNeverFiresAndSpiderValuesCountOnce)
{
	AttackEyeLockGateOpener empty({}, 0);
	bool fired = false;
	empty.onOpened = [&] { fired = true; };
	empty.hit(0);
	empty.hit(1);
	EXPECT_FALSE(fired);
	// With no eyes the check holds trivially, which is why it cannot by itself be the reason to
	// fire.
	EXPECT_TRUE(empty.allEyeLocksOpened());

	Eyes eyes(2);
	SpiderEyeLockGateOpener spider(eyes.row, 0);
	auto hook = EyeLockGates::spiderHook(&spider);
	SpiderHit a(0.5f), b(0.5f);
	DamageInfo other;
	other.damage = 0.7f;
	hook(&a);
	hook(&b);
	// The two hits of 0.5 share one key. The third has a new value but not the spider type, so the
	// hook ignores it.
	hook(&other);
	EXPECT_EQ(spider.getHitCount(), 1u);
	EXPECT_EQ(eyes.state(1), Closed);
}

TEST(EyeLockGateOpener, SaveAndLoadKeepTheFlagAndForgetHitsWhenClosed)
{
	Eyes eyes(2);
	AttackEyeLockGateOpener opener(eyes.row, 3);
	EXPECT_EQ(opener.getStateKey(), "HandlerEyeLockGateOpener3");
	opener.hit(0);
	std::unique_ptr<ObjectState> saved(opener.save());
	EXPECT_FALSE(saved->getState()["Opened"].asBool());
	EXPECT_TRUE(saved->getState()["CurrentTime"].isDouble());

	Eyes otherEyes(2);
	AttackEyeLockGateOpener restored(otherEyes.row, 3);
	// Gives the opener a hit of its own, so the zero count after loading shows that the load
	// cleared it.
	restored.hit(1);
	EXPECT_TRUE(restored.load(saved.get()));
	EXPECT_EQ(restored.getHitCount(), 0u);

	Json::Value open(Json::objectValue);
	open["Opened"] = true;
	open["CurrentTime"] = 0.5;
	ObjectState openState(open, nullptr);
	restored.load(&openState);
	EXPECT_TRUE(restored.isOpened());
	EXPECT_FLOAT_EQ(restored.getCurrentTime(), 0.5f);
	EXPECT_TRUE(restored.load(nullptr));
	EXPECT_TRUE(opener.isStateSaved());
	EXPECT_TRUE(opener.savePhysicsState().isNull());
}

TEST(EyeLockGates, BellHooksSortBlowsByStrength)
{
	Eyes weakEyes(3), strongEyes(3);
	AttackEyeLockGateOpener weak(weakEyes.row, 0), strong(strongEyes.row, 1);
	auto pair = EyeLockGates::pairHook(&weak, &strong);
	// The five different types split into two weak and three strong blows, so each one lands in a
	// single row.
	for (int type : {0, 2, 4, 6, 3})
	{
		PlayerAttackDamageInfo blow(nullptr, type, 1);
		pair(&blow);
	}
	EXPECT_EQ(weak.getHitCount(), 2u);
	EXPECT_EQ(strong.getHitCount(), 3u);

	Eyes onlyEyes(3);
	AttackEyeLockGateOpener only(onlyEyes.row, 2);
	auto onlyHook = EyeLockGates::singleHook(&only);
	for (int type : {2, 3, 6, 5})
	{
		PlayerAttackDamageInfo blow(nullptr, type, 1);
		onlyHook(&blow);
	}
	DamageInfo plain;
	onlyHook(&plain);
	// Hits are counted by distinct key, so one remaining from five blows means the rest were
	// turned away or repeated a key already held.
	EXPECT_EQ(only.getHitCount(), 1u);
}

TEST(EyeLockGates, APairOpensTheGateOnlyWithBothRowsOpen)
{
	// One eye per row, so a single hit completes a row and what is tested is the wait for the
	// partner.
	Eyes weakEyes(1), strongEyes(1);
	AttackEyeLockGateOpener weak(weakEyes.row, 0), strong(strongEyes.row, 1);
	EyeLockGates::wireGatePair<int>(&weak, &strong, nullptr);
	weak.start();
	strong.start();

	// The weak row completes alone: it waits, then falls shut on its own clock.
	weak.hit(0);
	EXPECT_FALSE(weak.isOpened());
	weakEyes.finishOpening();
	step(weak, 2.0f);
	EXPECT_EQ(weakEyes.state(0), Closing);

	// Alternating quickly: the strong row is open when the weak one completes.
	Eyes weak2(1), strong2(1);
	AttackEyeLockGateOpener w(weak2.row, 0), s(strong2.row, 1);
	EyeLockGates::wireGatePair<int>(&w, &s, nullptr);
	// The strong row must reach Opened first; the weak hit then completes the pair and opens both.
	s.hit(2);
	strong2.finishOpening();
	w.hit(0);
	EXPECT_TRUE(w.isOpened());
	EXPECT_TRUE(s.isOpened());
}

TEST(SequenceMatcher, FollowsTheLeverOrder)
{
	const int l1 = 1, l2 = 2, l3 = 3, l4 = 4;
	SequenceMatcher<const int*> four({&l1, &l2, &l3, &l4});
	EXPECT_EQ(four.push(&l1), SequenceMatchResult::PrefixOk);
	EXPECT_EQ(four.push(&l3), SequenceMatchResult::LastWrong);
	EXPECT_EQ(four.push(&l2), SequenceMatchResult::LastWrong);
	// The fourth entry is right in its place, but 1, 3, 2, 4 has reached full length with errors
	// inside. Before that length, a wrong last entry gives LastWrong.
	EXPECT_EQ(four.push(&l4), SequenceMatchResult::Mismatched);
	four.remove(&l3);
	EXPECT_EQ(four.push(&l3), SequenceMatchResult::Mismatched);

	SequenceMatcher<const int*> two({&l2, &l3});
	two.push(&l1);
	EXPECT_EQ(two.push(&l2), SequenceMatchResult::Mismatched);
	two.remove(&l1);
	two.remove(&l2);
	EXPECT_EQ(two.push(&l2), SequenceMatchResult::PrefixOk);
	EXPECT_EQ(two.push(&l3), SequenceMatchResult::Matched);
	// Entries beyond the length are kept: 2, 3, 1 begins correctly and is Overlong, while 1, 2, 3
	// below fails within its first two as well.
	two.push(&l1);
	EXPECT_EQ(two.evaluate(), SequenceMatchResult::Overlong);
	two.clearEntered();
	for (const int* lever : {&l1, &l2, &l3})
		two.push(lever);
	EXPECT_EQ(two.evaluate(), SequenceMatchResult::MismatchedOverlong);
}

TEST(EyeLockGates, KeysCountFromZeroForEveryLevel)
{
	// A level played twice in one run saves under the keys a fresh run writes.
	for (int run = 0; run < 2; ++run)
	{
		EyeLockGates gates(nullptr);
		std::unique_ptr<AttackEyeLockGateOpener> first(gates.createAttackOpener("Eyes"));
		std::unique_ptr<AttackEyeLockGateOpener> second(gates.createAttackOpener("Eyes"));
		std::unique_ptr<SpiderEyeLockGateOpener> spider(gates.createSpiderOpener("Eyes"));
		EXPECT_EQ(first->getStateKey(), "HandlerEyeLockGateOpener0");
		EXPECT_EQ(second->getStateKey(), "HandlerEyeLockGateOpener1");
		// Attack and spider openers are numbered separately, so the first spider one gets 0 even
		// after two attack ones.
		EXPECT_EQ(spider->getStateKey(), "HandlerEyeLockGateOpener0");
	}
}
