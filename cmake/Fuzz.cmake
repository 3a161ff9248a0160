# One libFuzzer program per file under fuzz/ named *_fuzz.cpp (fuzz_<name>), each with its seed
# corpus gathered by fuzz/seeds.sh into <build>/fuzz-seeds/<name>/ (target fuzz_seeds).
# Targets of engine and platform code link those alone; a target that includes
# GameFuzzHarness.h links the game library too.
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
add_library(quillmoor_fuzz_support STATIC ${CMAKE_SOURCE_DIR}/fuzz/support/FuzzHarness.cpp)
target_link_libraries(quillmoor_fuzz_support PUBLIC quillmoor_platform)
add_library(quillmoor_fuzz_game_support STATIC ${CMAKE_SOURCE_DIR}/fuzz/support/GameFuzzHarness.cpp)
target_link_libraries(quillmoor_fuzz_game_support PUBLIC quillmoor_fuzz_support quillmoor_game)

set(QM_FUZZ_TARGETS)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${name})
  add_executable(fuzz_${name} ${source})
  file(STRINGS ${source} game_harness REGEX "GameFuzzHarness\\.h")
  if(game_harness)
    target_link_libraries(fuzz_${name} PRIVATE quillmoor_fuzz_game_support)
  else()
    target_link_libraries(fuzz_${name} PRIVATE quillmoor_fuzz_support)
  endif()
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  list(APPEND QM_FUZZ_TARGETS fuzz_${name})
endforeach()

add_custom_target(fuzz_seeds
  COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/seeds.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
  DEPENDS ${QM_FUZZ_TARGETS}
  COMMENT "Gathering the fuzz seed corpora"
  VERBATIM)
if(TARGET quillmoor_content)
  add_dependencies(fuzz_seeds quillmoor_content)
endif()
