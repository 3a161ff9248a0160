#pragma once

#include "text/TextContentLoading.h"

#include <string>
#include <vector>

// What the program loads before its first real scene. At launch, on the main thread: the logo
// archive, the logo's sound list and its sounds. Then, on a worker of the logo scene: the main
// archives, the full sound list and its sounds, the texts, the version, the shaders and the
// ground surfaces.

/// The logo's archive set.
const std::vector<std::string>& logoArchiveNames();
/// The main archive set, in mounting order.
const std::vector<std::string>& mainArchiveNames();

/// Remembers the calling thread as the main thread (launch); archives mounted from any other
/// thread are installed by the main thread.
void setStartupMainThread();

/// Mount an archive set into fresh file utilities and install them. An archive that does not
/// open is skipped (its files are then read loose). From a worker, the main thread installs the
/// new file utilities at its next frame and the call waits for it; false when the wait was
/// cancelled (the program is closing) and nothing was installed.
bool mountLogoArchives();
bool mountMainArchives();
/// Mounts the named archives (from the executable's folder) as above.
bool mountArchiveSet(const std::vector<std::string>& archiveNames);
/// Ends every wait for the main thread's install (the logo scene going away while it loads).
void cancelMainThreadHandOffs();

/// Read a sound list into the process-wide sound list, replacing its content.
void loadLogoSoundList();
void loadSoundList();
void loadSoundListFile(const std::string& fileName);
/// Preloads every listed sound on two threads and waits for both.
void loadSoundResources();

/// The pause, death and common texts and the version; always true.
bool loadCommonTextResources();
void loadVersion();
void loadSurfaceList();
