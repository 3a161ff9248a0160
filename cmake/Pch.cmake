# Precompiled headers: the standard library, Box2D, jsoncpp and the game's most used headers (and
# GoogleTest and the test support for the test programs) are parsed once per library instead of
# once per unity batch (with gcc about a tenth of the plain build's compile time). Test programs
# share the test support's header (same flags), so it is precompiled once per build.
# A precompiled header is seen by every source of its target, so, like a unity batch, it can hide
# a missing include. The sanitizer build goes without them and with the include check on
# (cmake/Unity.cmake), which proves every source's includes; with precompiled headers the check
# has to take the first source of each batch too.
#   -DQUILLMOOR_PCH=OFF     no precompiled headers
option(QUILLMOOR_PCH "Precompile the standard library and third-party headers once per library" ON)

set(QM_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <functional> <map> <memory>
    <mutex> <set> <sstream> <string> <unordered_map> <utility> <vector>)
set(QM_PCH_GAME ${QM_PCH_STD} <box2d/box2d.h> <json/json.h>
    # The game's own headers that most of its sources reach.
    "${CMAKE_SOURCE_DIR}/app/services/Logger.h" "${CMAKE_SOURCE_DIR}/app/state/ObjectState.h"
    "${CMAKE_SOURCE_DIR}/world/objects/DefaultWorldObject.h"
    "${CMAKE_SOURCE_DIR}/world/display/SkeletonAnimationBody.h"
    "${CMAKE_SOURCE_DIR}/world/movement/BodyMovementController.h"
    "${CMAKE_SOURCE_DIR}/media/sound/BaseSound.h" "${CMAKE_SOURCE_DIR}/level/world/BaseLevelWorld.h"
    "${CMAKE_SOURCE_DIR}/player/Player.h")
set(QM_PCH_TESTS ${QM_PCH_GAME} <gtest/gtest.h>
    "${CMAKE_SOURCE_DIR}/engine/base/Director.h" "${CMAKE_SOURCE_DIR}/app/state/GameSettings.h"
    "${CMAKE_SOURCE_DIR}/world/entities/EntityManager.h" "${CMAKE_SOURCE_DIR}/tests/support/FrameStepper.h"
    "${CMAKE_SOURCE_DIR}/tests/support/ScriptedLevelFixture.h")

# quillmoor_pch(<target> <header list>) gives the target a precompiled header of its own.
function(quillmoor_pch target)
  if(NOT QUILLMOOR_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# quillmoor_pch_reuse(<target> <from>): the target compiles with <from>'s precompiled header; both
# must compile with the same flags and definitions.
function(quillmoor_pch_reuse target from)
  if(NOT QUILLMOOR_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()
