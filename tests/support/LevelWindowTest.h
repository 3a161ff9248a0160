#pragma once

#include "engine/math/Size.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <string>

class LevelSceneInfo;

namespace engine {
class GLViewImpl;
}

/// A test that pictures shipped levels in a GL window, off screen at 1280 x 720 (the design size
/// the window is given for the test), with the game's shaders loaded.
class LevelWindowTest : public ::testing::Test
{
public:
	static constexpr int kWidth = 1280;
	static constexpr int kHeight = 720;

protected:
	void SetUp() override;
	void TearDown() override;

	/// The level table's row of the level of that name, or null.
	static LevelSceneInfo* findLevel(const std::string& name);

	engine::GLViewImpl* _view = nullptr;
	engine::Size _designWas;
	FrameStepper _frames;
};
