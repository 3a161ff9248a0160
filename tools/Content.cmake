# Packs resources/ into the game's archives beside the executable, so the default (archive)
# resource mode runs for real; "-lr" reads the loose folder instead.
#
#   archive        contents (paths relative to resources/)
#   logo.pak       logo/  fonts/  sounds/soundsLogo.xml      (mounted first: the logo scene's own files)
#   textures.pak   textures/
#   levels.pak     level_data/  levels/
#   dialogs.pak    dialogs/
#   sounds.pak     sounds/
#   common.pak     every other top-level entry (world/, shaders/, version/, fonts/ ...)
#   video.pak      video/  videos/
#
# An archive mounted earlier hides a same-named entry of a later one; names come out exactly
# as the game asks for them ("sounds/sounds.xml").

set(QM_RESOURCE_ROOT ${CMAKE_SOURCE_DIR}/resources)
file(GLOB_RECURSE QM_RESOURCE_FILES CONFIGURE_DEPENDS ${QM_RESOURCE_ROOT}/*)

set(QM_PAK_logo     logo fonts sounds/soundsLogo.xml)
set(QM_PAK_textures textures)
set(QM_PAK_levels   level_data levels)
set(QM_PAK_dialogs  dialogs)
set(QM_PAK_sounds   sounds)
set(QM_PAK_common   --except logo --except textures --except level_data --except levels
                    --except dialogs --except sounds --except video --except videos "*")
set(QM_PAK_video    video videos)

set(QM_PAK_OUTPUTS)
foreach(pak logo textures levels dialogs sounds common video)
  set(out ${CMAKE_BINARY_DIR}/${pak}.pak)
  add_custom_command(
    OUTPUT ${out}
    COMMAND pakpacker ${out} ${QM_RESOURCE_ROOT} ${QM_PAK_${pak}}
    DEPENDS pakpacker ${QM_RESOURCE_FILES}
    COMMENT "Packing ${pak}.pak"
    VERBATIM)
  list(APPEND QM_PAK_OUTPUTS ${out})
endforeach()

add_custom_target(quillmoor_content ALL DEPENDS ${QM_PAK_OUTPUTS})
add_dependencies(Quillmoor quillmoor_content)
