// Level 1's own pick-up items: the tin bucket that waters the dry rose and the firework rocket
// that the cannon shoots. Each lies bobbing in the world ("Lie") and shrinks into the ring
// ("Inventory").
#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace
{
constexpr uint32_t kTin = 0x9aa7b0ffu;
constexpr uint32_t kTinDark = 0x5e6a73ffu;
constexpr uint32_t kWater = 0x4f8fd0ffu;

constexpr uint32_t kOutline = 0x2a2018ffu;
// Drawn finer than their layout units: the ring shows them several times larger than they lie.
constexpr float kFine = 4.0f;

Canvas drawBucket()
{
	Canvas c = Canvas::finer(32, 32, kFine);
	// The wire handle arching over the rim, with its ears.
	c.fillRing(16.0f, 13.0f, 10.0f, 12.4f, kOutline, 0.0f, 180.0f);
	c.fillRing(16.0f, 13.0f, 10.6f, 11.8f, kTinDark, 0.0f, 180.0f);
	// The tapered tin body with its rolled rim, the water inside and two hoops.
	c.fillPolygon({2.5f, 11.0f, 29.5f, 11.0f, 26.0f, 31.8f, 6.0f, 31.8f}, kOutline);
	c.fillPolygon({4.0f, 12.5f, 28.0f, 12.5f, 24.8f, 30.5f, 7.2f, 30.5f}, kTin);
	c.fillPolygon({6.0f, 14.0f, 9.0f, 14.0f, 10.0f, 30.0f, 8.0f, 30.0f}, 0xd0d8deffu);
	c.fillRect(3.0f, 11.0f, 26.0f, 3.0f, kTinDark);
	c.fillRect(4.0f, 14.0f, 24.0f, 2.2f, kWater);
	c.fillRect(5.5f, 20.5f, 21.0f, 1.6f, kTinDark);
	c.fillRect(6.5f, 26.5f, 19.0f, 1.6f, kTinDark);
	c.fillCircle(4.0f, 13.0f, 1.6f, kTinDark);
	c.fillCircle(28.0f, 13.0f, 1.6f, kTinDark);
	return c;
}

Canvas drawRocket()
{
	Canvas c = Canvas::finer(16, 40, kFine);
	c.fillPolygon({8.0f, 0.0f, 14.5f, 10.5f, 14.0f, 30.5f, 2.0f, 30.5f, 1.5f, 10.5f}, kOutline);
	c.fillPolygon({8.0f, 1.2f, 13.2f, 10.0f, 2.8f, 10.0f}, 0xe0453affu);                 // the cone
	c.fillRect(3.2f, 10.0f, 9.6f, 19.5f, 0xf2e6c9ffu);                                    // the tube
	c.fillRect(3.2f, 15.5f, 9.6f, 3.5f, 0x3a6fd6ffu);                                     // a stripe
	c.fillRect(3.2f, 22.0f, 9.6f, 1.5f, 0x3a6fd6ffu);
	c.fillRect(4.2f, 11.0f, 1.8f, 18.0f, 0xffffffffu);                                    // a glint
	c.fillPolygon({3.0f, 23.0f, 0.0f, 35.0f, 3.5f, 31.0f}, 0xc0302affu);                  // the fins
	c.fillPolygon({13.0f, 23.0f, 16.0f, 35.0f, 12.5f, 31.0f}, 0xc0302affu);
	c.fillRect(7.0f, 30.0f, 2.0f, 10.0f, 0x7a5a32ffu);                                    // the stick
	return c;
}

bool writeLevel1Item(const std::string& root, const std::string& name, const Canvas& picture, float width,
                     float height)
{
	SkeletonFile file;
	file.addBone("root", "", 0.0f, 0.0f);
	file.addBone("item", "root", 0.0f, height * 0.5f);
	file.addSlot("item", "item", "item");
	file.addRegion("item", "item", picture, 0.0f, 0.0f, width, height);
	file.translate("Lie", "item", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f}});
	file.scale("Lie", "item", {{0.0f, 1.0f}});
	file.scale("Inventory", "item", {{0.0f, 1.0f}, {0.3f, 0.6f}});
	return file.write(root + "/world/animations/items/" + name);
}

bool writeLevel1Items(const std::string& root)
{
	return writeLevel1Item(root, "Bucket", drawBucket(), 30.0f, 30.0f) &&
	       writeLevel1Item(root, "Rocket", drawRocket(), 14.0f, 36.0f);
}

SkeletonGeneratorRegistration level1Items("level 1 items", &writeLevel1Items);
} // namespace
