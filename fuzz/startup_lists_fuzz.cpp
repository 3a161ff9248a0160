// The XML lists read at start-up: the sounds list, the surfaces list and the version file.
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "app/startup/SoundsListLoader.h"
#include "world/movement/SurfaceInfo.h"
#include "world/movement/SurfacesListLoader.h"
#include "app/startup/VersionInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzHarness::writeResource("lists/fuzz.xml", data, size);
    SoundsListLoader sounds(path);
    sounds.load();
    SurfacesListLoader surfaces(path);
    surfaces.load();
    for (auto& entry : surfaces.getSurfaces())
        delete entry.second;
    VersionInfo version;
    version.path = path;
    readVersion(version);
    GameFuzzHarness::endInput();
    return 0;
}
