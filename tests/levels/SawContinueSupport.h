#pragma once

#include "LevelContinueSupport.h"

#include "level/controls/DefaultControllerListener.h"
#include "level/dialogs/DialogLayer.h"
#include "objects/saws/SawMotors.h"
#include "support/InputRecording.h"

#include <box2d/b2_prismatic_joint.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace sawcontinue
{
constexpr int kSawSlidingUp = 2;

/// A level with swinging saws, continued from a checkpoint taken while they swing.
template <typename Logic>
class SawContinueFixture : public levelcontinue::LevelContinueFixture<Logic>
{
protected:
	using levelcontinue::LevelContinueFixture<Logic>::LevelContinueFixture;

	std::vector<SawMotors*> saws() const
	{
		std::vector<SawMotors*> found;
		for (WorldObject* object : this->_world->getWorldContent()->findObjectsByName("SawMotor"))
			if (auto* saw = dynamic_cast<SawMotors*>(object))
				found.push_back(saw);
		return found;
	}

	/// The opening played as a player sits through it, Space on its dialogs, until the hero
	/// has his controls; false when a minute passes first.
	bool playOpening(Logic* logic)
	{
		DefaultControllerListener* controls = logic->getDefaultControllerListener();
		DialogLayer* dialogs = logic->getDialogLayer();
		for (int frame = 0; frame < 60 * 60; frame += 20)
		{
			const bool talking = dialogs && !dialogs->isIdle();
			if (controls && controls->mode == 1 && logic->isPlayerControlEnabled() && !talking)
				return true;
			InputRecording tap;
			tap.parse(talking ? "0 tap Space" : "");
			for (int step = 0; step < 20; ++step)
			{
				tap.step();
				this->_frames.step();
			}
		}
		return false;
	}

	/// Keys fed for their frames.
	void press(const std::string& keys, int frames)
	{
		InputRecording input;
		ASSERT_TRUE(input.parse(keys));
		for (int frame = 0; frame < frames; ++frame)
		{
			input.step();
			this->_frames.step();
		}
		input.releaseAll();
	}

	/// Saved with the first saw halfway along its slide on its way up, continued, and the opening
	/// played again and a second sat on (the hero may still be landing): every saw is where and as
	/// it was saved. Once the player walks off, the saws swing on from there.
	void expectContinueMidSwingKeepsTheStroke(const std::string& walk)
	{
		Logic* logic = this->build();
		ASSERT_NE(logic, nullptr);
		ASSERT_TRUE(playOpening(logic)) << "the opening never handed the controls over";
		ASSERT_FALSE(saws().empty());
		b2PrismaticJoint* slide = saws().front()->getSlideJoint();
		ASSERT_NE(slide, nullptr);
		const float lower = slide->GetLowerLimit();
		const float upper = slide->GetUpperLimit();
		auto halfwayUp = [&]() {
			const float place = slide->GetJointTranslation();
			const float margin = 0.3f * (upper - lower);
			return saws().front()->getState() == kSawSlidingUp && place > lower + margin && place < upper - margin;
		};
		for (int frame = 0; frame < 600 && !halfwayUp(); ++frame)
			this->_frames.step();
		ASSERT_TRUE(halfwayUp()) << "the saw never went up past the middle of its slide";
		std::vector<float> places;
		for (SawMotors* saw : saws())
			places.push_back(saw->getSlideJoint() ? saw->getSlideJoint()->GetJointTranslation() : 0.0f);
		const auto saved = this->saveAtCheckpoint(logic);

		Logic* again = this->continueLevel();
		ASSERT_NE(again, nullptr);
		ASSERT_TRUE(playOpening(again)) << "the continued opening never handed the controls back";
		this->_frames.step(60);
		std::vector<SawMotors*> back = saws();
		ASSERT_EQ(back.size(), places.size());
		for (size_t i = 0; i < back.size(); ++i)
		{
			ASSERT_NE(back[i]->getSlideJoint(), nullptr);
			EXPECT_NEAR(back[i]->getSlideJoint()->GetJointTranslation(), places[i], 0.05f) << "saw " << i;
		}
		this->expectSameRecords(saved, levelcontinue::levelRecords(again), {"SawMotor_"});

		const float heldAt = back.front()->getSlideJoint()->GetJointTranslation();
		press(walk, 5);
		EXPECT_GT(std::abs(back.front()->getSlideJoint()->GetJointTranslation() - heldAt), 0.05f)
		    << "the saw swings on once the hero walks off";
	}
};
} // namespace sawcontinue
