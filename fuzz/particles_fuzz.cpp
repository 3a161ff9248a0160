// A particle property list: read into an emitter (embedded picture included) that then runs.
#include "fuzz/support/FuzzHarness.h"

#include "engine/nodes/ParticleSystemQuad.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (engine::ParticleSystemQuad* particles =
            engine::ParticleSystemQuad::create(FuzzHarness::writeResource("particles/fuzz.plist", data, size)))
    {
        for (int frame = 0; frame < 4; ++frame)
            particles->update(1.0f / 60.0f);
    }
    FuzzHarness::endInput();
    return 0;
}
