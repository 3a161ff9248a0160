# Every dependency comes from Debian packages (scripts/install-deps.sh).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED)
pkg_check_modules(QM_PKGS REQUIRED IMPORTED_TARGET
  box2d jsoncpp tinyxml2 sdl2 glew freetype2 stb
  libavformat libavcodec libavutil libswscale libswresample)

# libimgui-dev ships a static library and headers without the backends' sources.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)

add_library(qm_deps INTERFACE)
target_link_libraries(qm_deps INTERFACE PkgConfig::QM_PKGS OpenGL::GL ${IMGUI_LIBRARY} Threads::Threads dl)
# A system folder, as the packages' own: warnings in the library's headers are not ours to mend.
target_include_directories(qm_deps SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR})
add_library(qm::deps ALIAS qm_deps)
