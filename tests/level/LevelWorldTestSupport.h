#pragma once

#include "content/WorldContent.h"
#include "support/TestTempFolder.h"
#include "content/WorldLoader.h"
#include "support/SceneBuilder.h"

#include <gtest/gtest.h>
#ifndef STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#endif
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace leveltest
{
/// A folder of its own for the test's scene files and pictures.
inline std::string tempFolder()
{
	static std::string folder;
	if (folder.empty())
	{
		folder = makeTestTempFolder("quillmoor-levelworld");
	}
	return folder;
}

/// A plain picture of the given size.
inline std::string writePicture(int width, int height)
{
	const std::string path = tempFolder() + "/crate_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
	std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
	stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
	return path;
}

/// A small level: a static floor and a falling crate (body "crate", object "Crate") with a picture.
inline SceneBuilder crateScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int floor = scene.addBody(0, b2Vec2(0.0f, 0.0f), "floor");
	// The level's filter lets fixtures meet only when their group bits share one.
	scene.addBox(floor, 10.0f, 0.5f)["filter-groupIndex"] = 1;
	SceneBuilder::setPart(scene.body(floor), "Object", 0, "MainBody", "floor_0");
	SceneBuilder::setStringProperty(scene.body(floor), "Name", "Floor");
	const int crate = scene.addBody(2, b2Vec2(1.0f, 5.0f), "crate");
	scene.addBox(crate, 0.5f, 0.5f)["filter-groupIndex"] = 1;
	SceneBuilder::setPart(scene.body(crate), "Object", 1, "MainBody", "crate_1");
	SceneBuilder::setStringProperty(scene.body(crate), "Name", "Crate");
	Json::Value& picture = scene.addImage(crate, writePicture(32, 32), 1.0f, "crate_picture");
	SceneBuilder::setPart(picture, "Object", 1, "MainImage");
	SceneBuilder::setFloat(picture, "scale", 1.0f);
	return scene;
}

/// The content of a scene as the loading scene hands it over; the caller owns it.
inline WorldContent* loadContent(const SceneBuilder& scene, const std::string& name = "level.json")
{
	const std::string path = tempFolder() + "/" + name;
	EXPECT_TRUE(scene.writeFile(path));
	WorldLoader loader("", path);
	EXPECT_TRUE(loader.load(0));
	return loader.getContent();
}
} // namespace leveltest
