// Particle files the generator ships: each must load with its picture and actually emit, or the
// object that shows it draws nothing where its effect should be.
#include "engine/nodes/ParticleSystemQuad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace generated_particles_test
{
namespace fs = std::filesystem;

// The build writes the generated content beside the tests.
const char* const kGeneratedParticles = "generated/particles";

TEST(GeneratedParticles, EveryEmitterLoadsWithItsPictureAndEmits)
{
	if (!fs::is_directory(kGeneratedParticles))
		GTEST_SKIP() << "no generated content beside the tests";
	std::vector<std::string> names;
	for (const fs::directory_entry& entry : fs::directory_iterator(kGeneratedParticles))
		if (entry.path().extension() == ".plist")
			names.push_back(entry.path().filename().string());
	// The effects creatures and objects name that no other family draws.
	for (const char* expected : {"blood_drops.plist", "smoke_poof.plist", "ground_dust.plist", "electric_sparks.plist",
	                             "fire_burst.plist", "gas_stream.plist", "wood_splinters.plist",
	                             "home_door_glow.plist", "home_door_burst.plist", "princess_transformation.plist",
	                             "wave_ring.plist"})
		EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

	for (const std::string& name : names)
	{
		SCOPED_TRACE(name);
		engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create("particles/" + name);
		ASSERT_NE(system, nullptr);
		EXPECT_NE(system->getTexture(), nullptr);
		EXPECT_GT(system->getTotalParticles(), 0);
		system->update(0.1f);
		EXPECT_GT(system->getParticleCount(), 0);
	}
}
} // namespace generated_particles_test
