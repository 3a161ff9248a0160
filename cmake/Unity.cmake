# Unity builds: a target's sources compile in batches, each batch one translation unit that
# includes a few .cpp files of the same folder, so the heavy headers (the engine, Box2D,
# GoogleTest) are parsed once per batch instead of once per file. Batches never mix folders:
# file-local names (anonymous-namespace helpers, statics, `using namespace`) need only be unique
# within their folder, and a file landing in one folder cannot break a batch of another.
#   -DQUILLMOOR_UNITY=OFF          every source compiles on its own
#   -DQUILLMOOR_UNITY_BATCH=N      at most N sources of one folder per batch
# A source that cannot share a batch is left out with
#   set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# and sources with compile definitions or options of their own stay out by themselves.
option(QUILLMOOR_UNITY "Compile the libraries, tools and test programs in unity batches" ON)
set(QUILLMOOR_UNITY_BATCH 8 CACHE STRING "Most sources of one folder in one unity batch")

function(quillmoor_unity target)
  if(NOT QUILLMOOR_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|c)$")
      continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${QUILLMOOR_UNITY_BATCH}")
    math(EXPR count_${key} "${count_${key}} + 1")
    # The property is per source file; a file in several targets would get the same group name in
    # each, which still batches it only with its own target's sources.
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${key}_${batch}")
    # The first file of a batch sees nothing of its batch-mates, so without a precompiled header
    # the batch itself proves its includes and the include check below leaves it out.
    math(EXPR place "(${count_${key}} - 1) % ${QUILLMOOR_UNITY_BATCH}")
    if(place EQUAL 0)
      set_source_files_properties(${source} PROPERTIES QM_FIRST_IN_BATCH ON)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set_property(GLOBAL APPEND PROPERTY QM_UNITY_TARGETS ${target})
endfunction()

# A unity batch can hide a missing include: a file may use what an earlier file of its batch
# included, and a precompiled header (cmake/Pch.cmake) what it holds. With the check on, the
# build also compiles every source of the unity targets that follows another in its batch (with
# precompiled headers, every source) on its own, syntax only and without precompiled headers, in
# the object library quillmoor_include_check; it fails where a source does not compile by itself.
# The sanitizer build (scripts/sanitize.sh) turns it on, without precompiled headers.
option(QUILLMOOR_INCLUDE_CHECK "With unity batches, also compile every source alone, syntax only" OFF)
option(QUILLMOOR_INCLUDE_CHECK_PCH "The include check reads the standard library and GoogleTest precompiled" ON)

function(quillmoor_add_include_check)
  if(NOT QUILLMOOR_UNITY OR NOT QUILLMOOR_INCLUDE_CHECK)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY QM_UNITY_TARGETS)
  set(all_sources)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(cpp|c)$" OR source MATCHES "/cmake/empty\\.cpp$")
        continue()
      endif()
      get_source_file_property(first ${source} QM_FIRST_IN_BATCH)
      if(NOT first OR QUILLMOOR_PCH)
        list(APPEND all_sources ${source})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES all_sources)
  add_library(quillmoor_include_check OBJECT ${all_sources})
  # The widest set of include folders and definitions: the test support brings the game's and
  # GoogleTest's.
  if(TARGET quillmoor_test_support)
    target_link_libraries(quillmoor_include_check PRIVATE quillmoor_test_support)
  else()
    target_link_libraries(quillmoor_include_check PRIVATE quillmoor_game)
  endif()
  # The standard library and GoogleTest are nine tenths of what every file reads; parsing them once
  # into a precompiled header halves the check. What it still proves is our own includes (and the
  # third-party ones outside it); a file that reads a standard header only through a batch-mate's
  # passes it, and fails the first time a batch puts it first.
  if(QUILLMOOR_INCLUDE_CHECK_PCH)
    set(check_pch ${QM_PCH_STD})
    if(TARGET quillmoor_test_support)
      list(APPEND check_pch <gtest/gtest.h>)
    endif()
    target_precompile_headers(quillmoor_include_check PRIVATE ${check_pch})
  endif()
  set_target_properties(quillmoor_include_check PROPERTIES
    UNITY_BUILD OFF
    C_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntax-only.sh
    CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntax-only.sh)
endfunction()
