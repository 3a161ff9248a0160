// Writes the game's own generated skeletons into the resource folder:
//   skeletongen [resource folder]   (default: "resources")
// Each family of skeletons lives in its own file and registers itself (SkeletonGenerators.h).

#include "SkeletonGenerators.h"

#include <cstdio>
#include <string>

std::vector<SkeletonGenerator>& skeletonGenerators()
{
    static std::vector<SkeletonGenerator> generators;
    return generators;
}

SkeletonGeneratorRegistration::SkeletonGeneratorRegistration(const char* name, SkeletonWriter write)
{
    skeletonGenerators().push_back({name, write});
}

int main(int argc, char** argv)
{
    const std::string root = argc > 1 ? argv[1] : "resources";
    bool ok = true;
    for (const SkeletonGenerator& generator : skeletonGenerators()) {
        if (!generator.write(root)) {
            std::fprintf(stderr, "skeletongen: cannot write the %s skeletons under %s\n", generator.name, root.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
