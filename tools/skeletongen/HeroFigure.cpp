/*
 * Builds the hero's bone tree, adding each parent before its children and placing each bone
 * relative to its parent, with y growing upward.
 */
#include "HeroFigure.h"

#include "SkeletonFile.h"

void addHeroBones(SkeletonFile& f)
{
    f.addBone("root", "", 0.0f, 0.0f);
    f.addBone("figure", "root", 0.0f, -80.0f);
    // Climbing 62 from the feet at -80 puts the hips at -18, just below the root.
    f.addBone("body_down", "figure", 0.0f, 62.0f);
    f.addBone("body_up", "body_down", 0.0f, 0.0f);
    f.addBone("head", "body_up", 0.0f, 50.0f);
    f.addBone("head_target", "root", 100.0f, 38.0f);
    f.addBone("thigh_back", "body_down", -4.0f, 2.0f);
    f.addBone("shin_back", "thigh_back", 0.0f, -32.0f);
    f.addBone("thigh_front", "body_down", 4.0f, 2.0f);
    f.addBone("shin_front", "thigh_front", 0.0f, -32.0f);
    f.addBone("arm_back", "body_up", -3.0f, 44.0f);
    f.addBone("light_bone", "arm_back", 0.0f, -30.0f);
    f.addBone("arm_front", "body_up", 3.0f, 44.0f);
    f.addBone("weapon", "arm_front", 0.0f, -30.0f);
}
