/*
 * Checks that a preloaded shader table turns into cached programs on the next stepped frame, and
 * that the files it names exist and hold a main function. The table singleton supplies the rows,
 * the program cache receives the results under the row names, and the frame stepper drives the
 * work between them. Both singletons are shared by the process, so the first test resets them
 * before it measures anything.
 */
#include "engine/files/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "support/FrameStepper.h"
#include "level/world/shaders/ShaderContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const std::vector<std::string> kTableNames = {"CircularBlur", "Stars",        "Blur",         "Flickering", "TVDistortion",
											  "GrayscaleSmooth", "LensFlare", "CommonShader", "BilinearShader",
											  "Displacement", "StarsBack",    "Dust",         "Portal"};

TEST(StartShaders, PreloadBuildsTheWholeTableOnTheNextFrameAndOnlyOnce)
{
	FrameStepper stepper;
	// Start from the standard programs only: other tests may have built the table already.
	ShaderContent::destroyInstance();
	engine::GLProgramCache::destroyInstance();
	// Fetched after the destroy, since a pointer taken earlier would be left dangling.
	engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
	ShaderContent* shaders = ShaderContent::getInstance();
	shaders->preloadShaders();
	ASSERT_EQ(shaders->getShaders().size(), kTableNames.size());
	for (size_t i = 0; i < kTableNames.size(); ++i)
	{
		const ShaderInfo& row = shaders->getShaders()[i];
		EXPECT_EQ(row.name, kTableNames[i]);
		// rfind from position 0 can match only at the very start, so 0 means the prefix is there.
		EXPECT_EQ(row.fragmentFile.rfind("Shaders/", 0), 0u) << row.name;
		// Compares two booleans: "Dust" must name a vertex file, and each other row must leave it
		// empty.
		EXPECT_EQ(row.vertexFile.empty(), row.name != "Dust") << row.name;
	}
	// The programs come on the main thread's next frame, not during the call.
	EXPECT_EQ(cache->getGLProgram("CommonShader"), nullptr);
	stepper.step();
	std::vector<engine::GLProgram*> built;
	for (const std::string& name : kTableNames)
	{
		// The addresses are kept because a rebuilt program could leave the count unchanged and
		// still invalidate pointers held elsewhere.
		built.push_back(cache->getGLProgram(name));
		EXPECT_NE(built.back(), nullptr) << name;
	}

	// Again: still 13 rows, and every cached program stays as it was.
	const size_t programs = cache->getProgramCount();
	shaders->preloadShaders();
	stepper.step();
	EXPECT_EQ(shaders->getShaders().size(), kTableNames.size());
	EXPECT_EQ(cache->getProgramCount(), programs);
	for (size_t i = 0; i < kTableNames.size(); ++i)
		EXPECT_EQ(cache->getGLProgram(kTableNames[i]), built[i]) << kTableNames[i];
	ShaderContent::destroyInstance();
}

TEST(StartShaders, EveryShaderFileOfTheTableIsAResource)
{
	FrameStepper stepper;
	ShaderContent* shaders = ShaderContent::getInstance();
	shaders->preloadShaders();
	stepper.step();
	for (const ShaderInfo& row : shaders->getShaders())
	{
		for (const std::string& file : {row.fragmentFile, row.vertexFile})
		{
			if (file.empty())
				continue;
			const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
			ASSERT_FALSE(path.empty()) << file;
			EXPECT_NE(engine::FileUtils::getInstance()->getStringFromFile(path).find("void main()"), std::string::npos)
				<< file;
		}
	}
	ShaderContent::destroyInstance();
}

} // namespace
