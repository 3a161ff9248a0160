// The XML lists read at start-up: the sounds list, the surfaces list and the version file, each
// from memory (their file entries only read the file first).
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
    const std::string text = FuzzHarness::text(data, size);
    const std::string name = "lists/fuzz.xml";
    SoundsListLoader sounds(name);
    sounds.loadText(text);
    SurfacesListLoader surfaces(name);
    surfaces.loadText(text);
    for (auto& entry : surfaces.getSurfaces())
        delete entry.second;
    VersionInfo version;
    version.path = name;
    readVersionText(version, text);
    GameFuzzHarness::endInput();
    return 0;
}
