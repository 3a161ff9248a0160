#include "engine/base/RandomHelper.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"
#include "view/camera/PerlinShakeAction.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

namespace
{
/// A node with its own per-frame update, counting the calls.
class CountingNode final : public engine::Node
{
public:
	static CountingNode* create()
	{
		auto* node = new CountingNode();
		node->init();
		node->autorelease();
		return node;
	}
	void update(float) override { ++updates; }
	int updates = 0;
};

/// The offset the shake draws for normalised time t, from a copy of the shared random engine.
engine::Vec2 expectedOffset(std::mt19937& random, float t, float speed, float strength)
{
	const float q = static_cast<float>(static_cast<double>(random()) / 4294967296.0) * 2000.0f - 1000.0f;
	const float fade = 1.0f - std::min(1.0f, std::max(0.0f, 2.0f * t - 1.0f));
	const float s = speed * t + q;
	return engine::Vec2(strength * fade * (2.0f * shakeNoise(s, 0.0f) - 1.0f),
	                    strength * fade * (2.0f * shakeNoise(0.0f, s) - 1.0f));
}
} // namespace

TEST(ShakeNoise, LatticePointsGiveTheirValuesAndBlendBetween)
{
	// At the origin the hash leaves the low 31 bits of -771171059.
	EXPECT_FLOAT_EQ(shakeNoise(0.0f, 0.0f), static_cast<float>(1.0 - 1376312589.0 / 1073741824.0));
	for (int i = -3; i <= 3; ++i)
	{
		const float v = shakeNoise(static_cast<float>(i), 2.0f);
		EXPECT_GT(v, -1.0f);
		EXPECT_LE(v, 1.0f);
	}
	const float a = shakeNoise(4.0f, 0.0f);
	const float b = shakeNoise(5.0f, 0.0f);
	EXPECT_NEAR(shakeNoise(4.25f, 0.0f), a * 0.75f + b * 0.25f, 1e-6f);
	// Negative coordinates truncate toward zero and extrapolate from there.
	const float c = shakeNoise(-1.0f, 0.0f);
	const float z = shakeNoise(0.0f, 0.0f);
	EXPECT_NEAR(shakeNoise(-0.5f, 0.0f), z * 1.5f + shakeNoise(1.0f, 0.0f) * -0.5f, 1e-6f);
	EXPECT_NE(c, z);
}

struct ShakeTest : ::testing::Test
{
	FrameStepper stepper;
	engine::Scene* scene = nullptr;
	void SetUp() override { scene = stepper.runScene(); }
};

TEST_F(ShakeTest, OffsetsAlternateInSignAndFadeOverTheSecondHalf)
{
	engine::Node* node = engine::Node::create();
	scene->addChild(node);
	node->setPosition(10.0f, 20.0f);
	PerlinShakeAction* shake = PerlinShakeAction::create(1.0f, 17.5f, 2.2f);
	shake->retain();
	shake->startWithTarget(node);

	engine::RandomHelper::seed(1234u);
	std::mt19937 copy = engine::RandomHelper::getEffectsEngine();
	float sign = -1.0f;
	for (float t : {0.0f, 0.25f, 0.5f, 0.6f, 0.75f, 0.9f, 0.99f})
	{
		const engine::Vec2 before = node->getPosition();
		shake->update(t);
		const engine::Vec2 offset = expectedOffset(copy, t, 17.5f, 2.2f);
		EXPECT_NEAR(node->getPositionX() - before.x, sign * offset.x, 1e-4f) << t;
		EXPECT_NEAR(node->getPositionY() - before.y, sign * offset.y, 1e-4f) << t;
		// Full strength while t <= 0.5, then linearly less. The noise term lies in (-3, 1], and
		// below zero the noise extrapolates, which widens it to (-7, 5).
		const float limit = 7.0f * 2.2f * (t <= 0.5f ? 1.0f : 2.0f * (1.0f - t)) + 1e-5f;
		EXPECT_LE(std::fabs(node->getPositionX() - before.x), limit) << t;
		sign = -sign;
	}
	EXPECT_EQ(shake->getOriginalPosition(), engine::Vec2(10.0f, 20.0f));
	// At the end nothing is added.
	const engine::Vec2 last = node->getPosition();
	shake->update(1.0f);
	EXPECT_EQ(node->getPosition(), last);
	shake->release();
}

TEST_F(ShakeTest, FiniteShakeGlidesBackOnceAndStopsTheNodesUpdate)
{
	CountingNode* node = CountingNode::create();
	scene->addChild(node);
	node->scheduleUpdate();
	node->setPosition(100.0f, 100.0f);
	node->runAction(PerlinShakeAction::create(0.3f, 13.5f, 2.2f));
	stepper.step(5);
	EXPECT_NE(node->getPosition(), engine::Vec2(100.0f, 100.0f));
	stepper.stepSeconds(0.3f);
	const int updates = node->updates;
	EXPECT_GT(updates, 0);
	// The glide back takes a second and ends exactly where the shake began, not beyond.
	stepper.stepSeconds(0.5f);
	EXPECT_NE(node->getPosition(), engine::Vec2(100.0f, 100.0f));
	stepper.stepSeconds(0.6f);
	EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
	EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
	EXPECT_EQ(node->getNumberOfRunningActions(), 0);
	EXPECT_EQ(node->updates, updates);
}

TEST_F(ShakeTest, EndlessShakeKeepsFullStrengthUntilStopped)
{
	engine::Node* node = engine::Node::create();
	scene->addChild(node);
	node->setPosition(-50.0f, 30.0f);
	PerlinShakeAction* shake = PerlinShakeAction::createEndless(8.0f, 3.0f);
	EXPECT_FLOAT_EQ(shake->getDuration(), FLT_MAX);
	node->runAction(shake);
	stepper.step(600);
	// Ten seconds in it still moves by up to the full strength each frame.
	float largest = 0.0f;
	for (int i = 0; i < 60; ++i)
	{
		const engine::Vec2 before = node->getPosition();
		stepper.step();
		largest = std::max(largest, std::fabs(node->getPositionX() - before.x));
	}
	EXPECT_GT(largest, 1.0f);
	EXPECT_LE(largest, 21.0f);
	EXPECT_EQ(node->getNumberOfRunningActions(), 1);

	shake->stopShake();
	EXPECT_EQ(node->getNumberOfRunningActions(), 1); // the glide alone
	stepper.stepSeconds(1.1f);
	EXPECT_NEAR(node->getPositionX(), -50.0f, 1e-3f);
	EXPECT_NEAR(node->getPositionY(), 30.0f, 1e-3f);
}

TEST_F(ShakeTest, StoppedBeforeItsFirstFrameTheNodeStays)
{
	engine::Node* node = engine::Node::create();
	scene->addChild(node);
	node->setPosition(70.0f, 80.0f);
	PerlinShakeAction* shake = PerlinShakeAction::create(0.5f, 5.0f, 1.2f);
	node->runAction(shake);
	node->stopAction(shake);
	stepper.stepSeconds(1.2f);
	EXPECT_EQ(node->getPosition(), engine::Vec2(70.0f, 80.0f));

	// And without a target an update draws its number and does nothing else.
	PerlinShakeAction* loose = PerlinShakeAction::create(0.5f, 5.0f, 1.2f);
	std::mt19937 copy = engine::RandomHelper::getEffectsEngine();
	loose->update(0.5f);
	copy();
	EXPECT_EQ(copy, engine::RandomHelper::getEffectsEngine());
}
