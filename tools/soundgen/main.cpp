// soundgen: writes the game's short generated sounds (tones, noise bursts, music loops) as WAV
// files into the folder given on the command line. Deterministic: the same files every run.
// Each family of sounds lives in its own file and registers itself (SoundSynth.h).
#include "SoundSynth.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(out, ignored);

    int failures = 0;
    for (const SoundRecipe& recipe : soundRecipes())
        failures += writeWav(out, recipe.name, recipe.make(), recipe.wide) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
