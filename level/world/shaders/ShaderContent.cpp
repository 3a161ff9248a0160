#include "level/world/shaders/ShaderContent.h"

#include "app/services/Logger.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Shaders.h"

const std::string kCircularBlurShader = "CircularBlur";
const std::string kStarsShader = "Stars";
const std::string kBlurShader = "Blur";
const std::string kFlickeringShader = "Flickering";
const std::string kTVDistortionShader = "TVDistortion";
const std::string kGrayscaleSmoothShader = "GrayscaleSmooth";
const std::string kLensFlareShader = "LensFlare";
const std::string kCommonShader = "CommonShader";
const std::string kBilinearShader = "BilinearShader";
const std::string kDisplacementShader = "Displacement";
const std::string kStarsBackShader = "StarsBack";
const std::string kDustShader = "Dust";
const std::string kPortalShader = "Portal";

namespace
{
ShaderContent* s_instance = nullptr;

std::string sourceOf(const std::string& file, const char* standard)
{
	if (file.empty())
		return standard;
	engine::FileUtils* files = engine::FileUtils::getInstance();
	const std::string path = files->fullPathForFilename(file);
	// A missing file gives an empty text; the engine reports the program that does not build.
	return path.empty() ? std::string() : files->getStringFromFile(path);
}
} // namespace

ShaderContent* ShaderContent::getInstance()
{
	if (s_instance == nullptr)
		s_instance = new ShaderContent();
	return s_instance;
}

void ShaderContent::destroyInstance()
{
	delete s_instance;
	s_instance = nullptr;
}

void ShaderContent::preloadShaders()
{
	_shaders = {
		{kCircularBlurShader, "Shaders/circular_blur.fsh", ""},
		{kStarsShader, "Shaders/stars.fsh", ""},
		{kBlurShader, "Shaders/blur.fsh", ""},
		{kFlickeringShader, "Shaders/flickering.fsh", ""},
		{kTVDistortionShader, "Shaders/tv_distortion.fsh", ""},
		{kGrayscaleSmoothShader, "Shaders/grayscale_smooth.fsh", ""},
		{kLensFlareShader, "Shaders/lens_flare.fsh", ""},
		{kCommonShader, "Shaders/common_shader.fsh", ""},
		{kBilinearShader, "Shaders/bilinear.fsh", ""},
		{kDisplacementShader, "Shaders/displacement.fsh", ""},
		{kStarsBackShader, "Shaders/stars_back.fsh", ""},
		{kDustShader, "Shaders/dust.fsh", "Shaders/dust.vsh"},
		{kPortalShader, "Shaders/portal.fsh", ""},
	};
	// GL work and the file reads belong to the main thread; nothing waits for them. The task finds
	// the table through the singleton, which lives for the whole run.
	engine::Director::getInstance()->getScheduler()->performFunctionInCocosThread([]() { ShaderContent::getInstance()->loadPrograms(); });
}

void ShaderContent::loadPrograms()
{
	for (const ShaderInfo& shader : _shaders)
		loadProgram(shader.name, shader.vertexFile, shader.fragmentFile);
}

void ShaderContent::loadProgram(std::string name, std::string vertexFile, std::string fragmentFile)
{
	engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
	if (cache->getGLProgram(name) != nullptr)
		return;
	const std::string vertex = sourceOf(vertexFile, engine::ccPositionTextureColor_noMVP_vert);
	const std::string fragment = sourceOf(fragmentFile, engine::ccPositionTextureColor_noMVP_frag);
	engine::GLProgram* program = engine::GLProgram::createWithByteArrays(vertex.c_str(), fragment.c_str());
	// A program that does not build stays out of the cache, so effects find none and the
	// layers that would use it draw plainly.
	if (program == nullptr || program->hasFailed())
	{
		Logger::getInstance()->log("ShaderContent - the program " + name + " does not build");
		return;
	}
	cache->addGLProgram(program, name);
}
