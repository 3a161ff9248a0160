#pragma once

class SkeletonFile;

/// The hero's bones (origin at the body's centre, feet 80 units below), shared by the player and
/// his dark double so their animations pose alike.
void addHeroBones(SkeletonFile& f);
