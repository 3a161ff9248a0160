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

Canvas drawBucket()
{
	Canvas c(32, 32);
	// The handle arching over the rim.
	c.fillRing(16.0f, 12.0f, 10.0f, 12.0f, kTinDark, 0.0f, 180.0f);
	// The tapered tin body with its rim and a band.
	c.fillPolygon({4.0f, 12.0f, 28.0f, 12.0f, 25.0f, 31.0f, 7.0f, 31.0f}, kTin);
	c.fillRect(3.0f, 11.0f, 26.0f, 3.0f, kTinDark);
	c.fillRect(6.0f, 21.0f, 20.0f, 2.0f, kTinDark);
	c.fillRect(6.0f, 14.0f, 20.0f, 2.0f, kWater);
	return c;
}

Canvas drawRocket()
{
	Canvas c(16, 40);
	c.fillPolygon({8.0f, 0.0f, 14.0f, 10.0f, 2.0f, 10.0f}, 0xe0453affu);            // the cone
	c.fillRect(3.0f, 10.0f, 10.0f, 20.0f, 0xf2e6c9ffu);                               // the tube
	c.fillRect(3.0f, 16.0f, 10.0f, 3.0f, 0x3a6fd6ffu);                                // a stripe
	c.fillPolygon({3.0f, 24.0f, 0.0f, 34.0f, 3.0f, 30.0f}, 0xe0453affu);              // the fins
	c.fillPolygon({13.0f, 24.0f, 16.0f, 34.0f, 13.0f, 30.0f}, 0xe0453affu);
	c.fillRect(7.0f, 30.0f, 2.0f, 10.0f, 0x7a5a32ffu);                                // the stick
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
