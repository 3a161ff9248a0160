#pragma once

#include "content/ResourceContent.h"

#include <string>
#include <vector>

/// One program of the shader table: its key in the engine's program cache and its source files.
struct ShaderInfo
{
	std::string name;
	/// Empty means the engine's standard fragment shader.
	std::string fragmentFile;
	/// Empty means the engine's standard vertex shader.
	std::string vertexFile;
};

extern const std::string kCircularBlurShader;
extern const std::string kStarsShader;
extern const std::string kBlurShader;
extern const std::string kFlickeringShader;
extern const std::string kTVDistortionShader;
extern const std::string kGrayscaleSmoothShader;
extern const std::string kLensFlareShader;
extern const std::string kCommonShader;
extern const std::string kBilinearShader;
extern const std::string kDisplacementShader;
extern const std::string kStarsBackShader;
extern const std::string kDustShader;
extern const std::string kPortalShader;

// The game's effect shaders: a fixed table of programs built once behind the logo scene and then
// taken from the engine's program cache by name.
class ShaderContent final : public ResourceContent
{
public:
	static ShaderContent* getInstance();
	static void destroyInstance();

	ShaderContent() = default;

	/// Refills the table and asks the main thread to build the programs at its next frame;
	/// returns at once (the start-up loading worker calls it).
	void preloadShaders();
	/// Builds every program of the table that the cache does not hold yet (main thread).
	void loadPrograms();
	/// Builds one program unless the cache already holds name (main thread).
	void loadProgram(std::string name, std::string vertexFile, std::string fragmentFile);

	const std::vector<ShaderInfo>& getShaders() const { return _shaders; }

private:
	std::vector<ShaderInfo> _shaders;
};
