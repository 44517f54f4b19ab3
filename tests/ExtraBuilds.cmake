# Checks that need a build of their own, made beside this one from the same
# sources and playing this build's data folder:
#   LevelFuzz  the level reader's fuzz target (tests/fuzz), built with clang
#              and libFuzzer, run for a minute from the seed maps;
#   Memcheck   valgrind over a replay of intro, menu and play by the replay
#              runner built without sanitizers;
#   WebPage    the browser's build, made with Emscripten, played in headless
#              Chromium and held against the replay runner (tests/web).
# Each is left out, with a note, where its compiler, valgrind or browser is
# missing.
include(ExternalProject)

# roz_extra_build(NAME TARGET cmake-arguments...): builds TARGET alone in
# ${CMAKE_BINARY_DIR}/NAME, with the warnings as errors when this build has
# them so. The extra builds run one after the other, once
# the tests are built, each as parallel as the main build
# (CMAKE_BUILD_PARALLEL_LEVEL), so that together they stay within its jobs.
set(extra_build_after rozevurivi_tests)
function(roz_extra_build name target)
    ExternalProject_Add(${name}
        SOURCE_DIR ${CMAKE_SOURCE_DIR}
        BINARY_DIR ${CMAKE_BINARY_DIR}/${name}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROZ_TESTS=OFF -DROZ_BENCH=OFF
                   -DROZ_GENERATE_DATA=OFF -DROZ_DATA_DIR=${ROZ_DATA_DIR} -DROZ_WERROR=${ROZ_WERROR}
                   ${ARGN}
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${target}
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        DEPENDS ${extra_build_after})
    set(extra_build_after ${name} PARENT_SCOPE)
endfunction()

# clang with libFuzzer's runtime, tried on a program of one line.
find_program(ROZ_CLANGXX clang++)
find_program(ROZ_CLANG clang)
set(fuzz_probe ${CMAKE_BINARY_DIR}/fuzz-probe.cpp)
file(WRITE ${fuzz_probe}
     "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput("
     "const std::uint8_t*, std::size_t) { return 0; }\n")
if(ROZ_CLANGXX AND ROZ_CLANG)
    execute_process(COMMAND ${ROZ_CLANGXX} -fsanitize=fuzzer,address,undefined ${fuzz_probe}
                            -o ${CMAKE_BINARY_DIR}/fuzz-probe
                    RESULT_VARIABLE fuzz_probe_failed OUTPUT_QUIET ERROR_QUIET)
endif()
if(ROZ_CLANGXX AND ROZ_CLANG AND NOT fuzz_probe_failed)
    roz_extra_build(fuzz rozevurivi_level_fuzzer -DROZ_FUZZ=ON -DCMAKE_CXX_COMPILER=${ROZ_CLANGXX}
                    -DCMAKE_C_COMPILER=${ROZ_CLANG})
    set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
    # New inputs the fuzzer finds are kept here between runs; the seeds stay
    # as they are.
    set(fuzz_corpus ${CMAKE_BINARY_DIR}/fuzz-corpus)
    file(MAKE_DIRECTORY ${fuzz_corpus} ${CMAKE_BINARY_DIR}/fuzz-findings)
    # Every malformed input makes the game report the level on standard
    # error: that output is dropped (close_fd_mask), the fuzzer's own is not.
    add_test(NAME LevelFuzz
             COMMAND ${CMAKE_BINARY_DIR}/fuzz/tests/fuzz/rozevurivi_level_fuzzer
                     -max_total_time=60 -timeout=30 -rss_limit_mb=2048 -close_fd_mask=2
                     -print_final_stats=1 -dict=${fuzz_dir}/level.dict
                     -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz-findings/
                     ${fuzz_corpus} ${fuzz_dir}/corpus)
    set_tests_properties(LevelFuzz PROPERTIES COST 1000 TIMEOUT 300)
else()
    message(STATUS "No clang with libFuzzer: the level reader's fuzz target is left out")
endif()

find_program(ROZ_VALGRIND valgrind)
if(ROZ_VALGRIND)
    roz_extra_build(release rozevurivi-replay -DROZ_SANITIZE=OFF
                    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER})
    add_test(NAME Memcheck
             COMMAND ${ROZ_VALGRIND} --error-exitcode=1 --leak-check=full
                     --show-leak-kinds=definite --errors-for-leak-kinds=definite
                     ${CMAKE_BINARY_DIR}/release/tools/replay/rozevurivi-replay
                     --script ${CMAKE_CURRENT_SOURCE_DIR}/memcheck/intro-menu-play.txt
                     --frames 3000)
    set_tests_properties(Memcheck PROPERTIES COST 500 TIMEOUT 600)
else()
    message(STATUS "No valgrind: the memory check of the build without sanitizers is left out")
endif()

find_program(ROZ_EMCC emcc)
find_program(ROZ_CHROMIUM chromium)
find_program(ROZ_NODE node)
find_file(ROZ_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
          PATHS /usr/share/emscripten/cmake/Modules/Platform NO_DEFAULT_PATH)
if(ROZ_EMCC AND ROZ_EMSCRIPTEN_TOOLCHAIN AND ROZ_CHROMIUM AND ROZ_NODE)
    roz_extra_build(web rozevurivi -DCMAKE_BUILD_TYPE=Release
                    -DCMAKE_TOOLCHAIN_FILE=${ROZ_EMSCRIPTEN_TOOLCHAIN})
    # Node's WebSocket client speaks to Chromium's DevTools.
    add_test(NAME WebPage
             COMMAND ${ROZ_NODE} --experimental-websocket ${CMAKE_CURRENT_SOURCE_DIR}/web/page-test.mjs
                     ${CMAKE_BINARY_DIR}/web/page $<TARGET_FILE:rozevurivi-replay> ${ROZ_DATA_DIR}
                     ${ROZ_CHROMIUM})
    # Alone: its check of the game's speed in real time wants the processor
    # the browser draws with to itself.
    set_tests_properties(WebPage PROPERTIES COST 200 TIMEOUT 300 RUN_SERIAL ON)
else()
    message(STATUS "No Emscripten (emcc and its CMake toolchain) or no chromium and node: "
                   "the browser build and its test are left out")
endif()
