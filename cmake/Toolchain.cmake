# Compiler, flags and the build's switches.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutines. Use clang-19: cmake --preset default")
endif()

option(NUVIFIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(NUVIFIN_SANITIZE_THREAD "Build with ThreadSanitizer, for a run over the threaded paths: cmake --preset tsan" OFF)
option(NUVIFIN_QUICK "Leave game code unoptimised, for the shortest edit-and-run cycle" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Game arithmetic is 32-bit float in the order written, so nothing may be fused.
add_compile_options(-O2 -gline-tables-only -ffp-contract=off -fno-math-errno)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

if(NUVIFIN_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(NUVIFIN_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    # For every program that the build and the tests run: the tests, and the bake. The kill tests fork a process
    # that saves, whose disk writer is a thread started after the fork.
    set(NUVIFIN_TSAN_OPTIONS "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan-suppressions.txt:die_after_fork=0")
endif()

# The fuzz targets, whose code the fuzzer follows: scripts/fuzz server.
option(NUVIFIN_FUZZ "Build the fuzz targets, with coverage for the fuzzer" OFF)
if(NUVIFIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings, checkouts in different folders share their objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
