# One test program per folder of tests/. Files named *_test.cpp run headless; files named
# *_gltest.cpp need a window and GL and carry the CTest label "gl"; each runs on a virtual X server
# of its own (tests/support/with_display.sh).
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
list(FILTER support_sources EXCLUDE REGEX "/TestMain\\.cpp$")
set(QM_TEST_MAIN ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
add_library(quillmoor_test_support STATIC ${support_sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(quillmoor_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(quillmoor_test_support PUBLIC quillmoor_game GTest::gtest GTest::gmock)
# Test code is built unoptimised: the game it drives keeps its optimisation, and test files, heavy
# with GoogleTest's templates, compile in about half the time (the last -O given wins).
set(QM_TEST_COMPILE_OPTIONS -O0)
# No fuzzer links test code, so it goes without the fuzzers' coverage counters (about a tenth of a
# test file's compile in the sanitizer build).
if(QUILLMOOR_FUZZ)
  list(APPEND QM_TEST_COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
endif()
target_compile_options(quillmoor_test_support PRIVATE ${QM_TEST_COMPILE_OPTIONS})
quillmoor_unity(quillmoor_test_support)
quillmoor_pch(quillmoor_test_support ${QM_PCH_TESTS})
# Every test program's entry point, compiled once for all of them rather than in each program's
# own batch (some thirty compiles of the game's start-up and GoogleTest headers per build).
add_library(quillmoor_test_main OBJECT ${QM_TEST_MAIN})
target_link_libraries(quillmoor_test_main PUBLIC quillmoor_test_support)
target_compile_options(quillmoor_test_main PRIVATE ${QM_TEST_COMPILE_OPTIONS})
quillmoor_pch_reuse(quillmoor_test_main quillmoor_test_support)

# Tests read the generated content and archives beside them, so building one test builds those too.
function(quillmoor_test_needs_content target)
  if(TARGET quillmoor_content)
    add_dependencies(${target} quillmoor_content)
  endif()
endfunction()

# Window tests and end-to-end scripts each run on a virtual X server of their own, so they run side
# by side and beside the headless tests. They go first (CTest starts the costliest first when it has
# no times of its own yet), the end-to-end scripts, the longest, before the window tests.
set(QM_WITH_DISPLAY bash ${CMAKE_SOURCE_DIR}/tests/support/with_display.sh)
# In the sanitizer build every test program and script runs through a guard that tells a crash of
# LeakSanitizer's own exit-time thread from a finding (scripts/sanitizers/run_test.sh).
set(QM_TEST_LAUNCHER)
if(QUILLMOOR_SANITIZE)
  set(QM_TEST_LAUNCHER bash ${CMAKE_SOURCE_DIR}/scripts/sanitizers/run_test.sh)
endif()
set(QM_DISPLAY_TEST_COST 100)
set(QM_E2E_TEST_COST 1000)

# Each headless program runs as a few shards of whole-program runs (GoogleTest's sharding): a
# process start costs a fifth of a second here and seconds under the sanitizers, more than most
# tests, and a shard also shows tests that lean on what an earlier test in the same process left
# behind. With QUILLMOOR_TEST_SHARDS=0 every GoogleTest case is a CTest test of its own instead
# (handy with ctest -R while working on one test).
set(QUILLMOOR_TEST_SHARDS 4 CACHE STRING "Shards per headless test program (0: one CTest test per case)")

# What a program asks beyond its kind: QM_TEST_SHARDS_<program> (shards of its own), QM_TEST_LABELS_<program>
# (labels besides its kind, so that a pass can leave it out) and QM_TEST_PROPERTIES_<program> (more CTest
# properties of every test of it, none of them a list).
# The walker's long walks spread over more shards; the sanitizer pass leaves them and the coverage test
# out (scripts/sanitize.sh), as they prove nothing the play-throughs do not.
set(QM_TEST_SHARDS_test_walker 8)
set(QM_TEST_LABELS_test_walker walker)
# The coverage test reads the reports that every play-through and walk writes, so it runs after all of
# them: asking for it alone runs them first. One shard, as it judges all reports at once.
set(QM_TEST_SHARDS_test_coverage 1)
set(QM_TEST_LABELS_test_coverage coverage)
# Every writer asks for the reports' folder emptied first (the test reports_folder_emptied), so
# that the coverage judges this run's reports only: a report an earlier run left, of a test since
# switched off or renamed, would count otherwise.
# The play-through programs are all processor time: on a machine whose every core is busy with
# something else a shard takes several times its quiet ten minutes at most, so they get 40 minutes
# before ctest calls them hung instead of the scripts' 10.
set(QM_PLAYTHROUGH_TIMEOUT 2400)
set(QM_TEST_PROPERTIES_test_levels FIXTURES_SETUP playthrough_reports FIXTURES_REQUIRED reports_emptied
    TIMEOUT ${QM_PLAYTHROUGH_TIMEOUT})
# The whole-game runs report too; each of their few long cases gets a shard of its own, so that
# they run side by side.
set(QM_TEST_SHARDS_test_campaign 3)
set(QM_TEST_LABELS_test_campaign campaign)
set(QM_TEST_PROPERTIES_test_campaign FIXTURES_SETUP playthrough_reports FIXTURES_REQUIRED reports_emptied
    TIMEOUT ${QM_PLAYTHROUGH_TIMEOUT})
set(QM_TEST_PROPERTIES_test_walker FIXTURES_SETUP playthrough_reports FIXTURES_REQUIRED reports_emptied
    TIMEOUT ${QM_PLAYTHROUGH_TIMEOUT})
set(QM_TEST_PROPERTIES_test_coverage FIXTURES_REQUIRED playthrough_reports)

function(quillmoor_register_tests target label)
  set(labels ${label} ${QM_TEST_LABELS_${target}})
  set(properties ${QM_TEST_PROPERTIES_${target}})
  set(shards ${QUILLMOOR_TEST_SHARDS})
  if(shards EQUAL 0)
    # One CTest test per case runs on the display test.sh starts, so window tests take turns there.
    if(label STREQUAL "gl")
      list(APPEND properties RESOURCE_LOCK x_display COST ${QM_DISPLAY_TEST_COST})
    endif()
    # Discovery cannot pass a list on, so these tests carry one label: the program's own when it
    # has one (a pass can still leave them out), else their kind.
    list(GET labels -1 only_label)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${only_label} ${properties})
    return()
  endif()
  if(DEFINED QM_TEST_SHARDS_${target})
    set(shards ${QM_TEST_SHARDS_${target}})
  endif()
  set(command $<TARGET_FILE:${target}>)
  if(label STREQUAL "gl")
    list(APPEND properties COST ${QM_DISPLAY_TEST_COST})
    set(command ${QM_WITH_DISPLAY} ${command})
    set(shards 1)
  endif()
  set(command ${QM_TEST_LAUNCHER} ${command})
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${target}_shard${index} COMMAND ${command})
    set_tests_properties(${target}_shard${index} PROPERTIES LABELS "${labels}"
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}" ${properties})
  endforeach()
endfunction()

# Recorded play-throughs read their recordings from the source tree (a definition of every test
# program, so that they compile in the test folders' unity batches).
target_compile_definitions(quillmoor_test_support PUBLIC QM_RECORDINGS_DIR="${CMAKE_SOURCE_DIR}/tests")
# Each play-through writes the report of its run here; the coverage test reads them all.
set(QM_REPORTS_DIR ${CMAKE_BINARY_DIR}/playthrough-reports)
file(MAKE_DIRECTORY ${QM_REPORTS_DIR})
target_compile_definitions(quillmoor_test_support PUBLIC QM_REPORTS_DIR="${QM_REPORTS_DIR}")
# The coverage test's summary of all reports, beside the reports' folder.
set(QM_COVERAGE_SUMMARY ${CMAKE_BINARY_DIR}/playthrough-coverage.json)
# Empties the reports' folder before any writer of this ctest run starts (see the writers'
# properties above); a run of one writer alone empties it too, so the coverage, run after, sees
# only what this run wrote.
add_test(NAME reports_folder_emptied
         COMMAND ${CMAKE_COMMAND} -DQM_REPORTS_DIR=${QM_REPORTS_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/EmptyReports.cmake)
set_tests_properties(reports_folder_emptied PROPERTIES FIXTURES_SETUP reports_emptied LABELS headless)

# These play-throughs still keep their fixtures in anonymous namespaces, which a unity batch's
# -Wsubobject-linkage reports (and QUILLMOOR_WERROR fails on); compiled alone, as their own
# translation units, they are sound. Drop the list once their fixtures move to named namespaces.
foreach(playthrough hospital1/hospital1 hospital2/hospital2 level2/level2 level3/level3 level4/level4)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/levels/chapter1/${playthrough}_playthrough_test.cpp
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()

file(GLOB test_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir IN LISTS test_dirs)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(name ${dir} NAME)
  if(name STREQUAL "support")
    continue()
  endif()
  file(GLOB_RECURSE headless CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  file(GLOB_RECURSE windowed CONFIGURE_DEPENDS ${dir}/*_gltest.cpp)
  if(headless)
    add_executable(test_${name} ${headless})
    target_link_libraries(test_${name} PRIVATE quillmoor_test_main quillmoor_test_support)
    target_compile_options(test_${name} PRIVATE ${QM_TEST_COMPILE_OPTIONS})
    quillmoor_test_needs_content(test_${name})
    quillmoor_unity(test_${name})
    quillmoor_pch_reuse(test_${name} quillmoor_test_support)
    quillmoor_register_tests(test_${name} headless)
  endif()
  if(windowed)
    add_executable(gltest_${name} ${windowed})
    target_link_libraries(gltest_${name} PRIVATE quillmoor_test_main quillmoor_test_support)
    target_compile_options(gltest_${name} PRIVATE ${QM_TEST_COMPILE_OPTIONS})
    quillmoor_test_needs_content(gltest_${name})
    quillmoor_unity(gltest_${name})
    quillmoor_pch_reuse(gltest_${name} quillmoor_test_support)
    quillmoor_register_tests(gltest_${name} gl)
  endif()
endforeach()
# The play-throughs (and the whole-game runs) again on other seeds of the game's random engine, label
# "seeds": -DQUILLMOOR_EXTRA_SEEDS="2;3" adds them, empty (the default) adds none. Each seed's runs
# write their reports and saves under <build>/seed<n>/, which the coverage does not read: it judges
# the shipped seed's. Only the plain pass runs them (scripts/sanitize.sh says why).
set(QUILLMOOR_EXTRA_SEEDS "" CACHE STRING "More seeds the play-throughs and whole-game runs play on (label seeds)")
set(QUILLMOOR_SEED_PROGRAMS "test_levels;test_campaign" CACHE STRING "The programs the extra seeds run")
if(QUILLMOOR_EXTRA_SEEDS AND QUILLMOOR_TEST_SHARDS EQUAL 0)
  message(WARNING "QUILLMOOR_EXTRA_SEEDS needs sharded test programs (QUILLMOOR_TEST_SHARDS > 0): no seed runs")
elseif(QUILLMOOR_EXTRA_SEEDS)
  foreach(seed IN LISTS QUILLMOOR_EXTRA_SEEDS)
    set(seed_reports ${CMAKE_BINARY_DIR}/seed${seed}/playthrough-reports)
    file(MAKE_DIRECTORY ${seed_reports})
    foreach(program IN LISTS QUILLMOOR_SEED_PROGRAMS)
      if(NOT TARGET ${program})
        continue()
      endif()
      set(shards ${QUILLMOOR_TEST_SHARDS})
      if(DEFINED QM_TEST_SHARDS_${program})
        set(shards ${QM_TEST_SHARDS_${program}})
      endif()
      math(EXPR last "${shards} - 1")
      foreach(index RANGE ${last})
        add_test(NAME ${program}_seed${seed}_shard${index} COMMAND $<TARGET_FILE:${program}>)
        set_tests_properties(${program}_seed${seed}_shard${index} PROPERTIES LABELS seeds
          ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};QM_SEED=${seed};QM_REPORTS_FOLDER=${seed_reports}"
          TIMEOUT ${QM_PLAYTHROUGH_TIMEOUT})
      endforeach()
    endforeach()
  endforeach()
endif()

# The coverage test writes its summary to the build folder and finds the creature and boss classes
# by their folders in the sources.
if(TARGET test_coverage)
  target_compile_definitions(test_coverage PRIVATE QM_COVERAGE_SUMMARY="${QM_COVERAGE_SUMMARY}"
    QM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

# Whole-program checks: shell scripts under tests/e2e/ named *.sh, run against the built game.
# They wait on what the game shows and on its own time, so a busy machine only makes them slower:
# the limit leaves room for one with every core taken several times over (level 1's opening plays
# in real time, and did not finish in five minutes under a load of 70 on eight cores).
file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.sh)
foreach(script IN LISTS e2e_scripts)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e_${name} COMMAND ${QM_TEST_LAUNCHER} ${QM_WITH_DISPLAY} bash ${script} $<TARGET_FILE:Quillmoor>)
  set_tests_properties(e2e_${name} PROPERTIES LABELS "gl;e2e" TIMEOUT 900 COST ${QM_E2E_TEST_COST})
endforeach()
# The game started on the save folder the campaign run leaves. It asks for the campaign's own
# fixture: asking for the reports' would pull every walk in too, in a pass that leaves them out.
if(TEST e2e_campaign_save)
  foreach(index RANGE 0 ${QM_TEST_SHARDS_test_campaign})
    if(TEST test_campaign_shard${index})
      set_property(TEST test_campaign_shard${index} APPEND PROPERTY FIXTURES_SETUP campaign_save)
    endif()
  endforeach()
  set_tests_properties(e2e_campaign_save PROPERTIES FIXTURES_REQUIRED campaign_save)
endif()

# Includes point down the layers that tools/layercheck/layers.txt declares; the self-test checks the checker.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME layers_tree COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/layercheck/check_layers.py
           ${CMAKE_SOURCE_DIR})
  add_test(NAME layers_checker COMMAND bash ${CMAKE_SOURCE_DIR}/tools/layercheck/check_layers_selftest.sh)
  set_tests_properties(layers_tree layers_checker PROPERTIES LABELS headless)
endif()
