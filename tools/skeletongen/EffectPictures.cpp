// The pictures the full-screen effects sample: the film grain of every level's common shader.
#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace
{
bool writeEffectPictures(const std::string& root)
{
	const std::string folder = root + "/textures/effects/noise";
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	if (error)
		return false;
	// Grey grain that tiles: each pixel its own level from a fixed sequence, so builds match.
	constexpr int kSize = 128;
	Canvas grain(kSize, kSize);
	uint32_t seed = 0x2545f491u;
	for (int y = 0; y < kSize; ++y)
		for (int x = 0; x < kSize; ++x)
		{
			seed = seed * 1664525u + 1013904223u;
			const uint32_t level = 64u + ((seed >> 24) & 0x7fu);
			grain.fillRect(static_cast<float>(x), static_cast<float>(y), 1.0f, 1.0f,
			               (level << 24) | (level << 16) | (level << 8) | 0xffu);
		}
	return grain.writePng(folder + "/noise.png");
}

SkeletonGeneratorRegistration effectPictures("effect pictures", &writeEffectPictures);
} // namespace
