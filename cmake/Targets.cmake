# How layers, programs and test programs are declared. SOURCES are folders, files or patterns.

include(GoogleTest)

# The precompiled header exists once for each optimisation level. It is compiled outside ccache
# because it records its own path; ccache reads the checksum beside it in its place.
function(nuvifin_precompile name)
    add_library(${name} OBJECT cmake/Precompiled.cpp)
    target_compile_options(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${NUVIFIN_PRECOMPILED})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${NUVIFIN_PRECOMPILED}")
endfunction()

set(NUVIFIN_PRECOMPILED
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
nuvifin_precompile(precompiled)
nuvifin_precompile(precompiled_quick -O0)

function(nuvifin_fill target)
    cmake_parse_arguments(ARG "QUICK;UNOPTIMISED" "EXCLUDE" "SOURCES;LAYERS;LINK" ${ARGN})
    list(TRANSFORM ARG_SOURCES APPEND "/*.cpp" REGEX "^[^.]*$")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/empty_${target}.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC src)
    target_link_libraries(${target} PUBLIC ${ARG_LAYERS} ${ARG_LINK})
    set(header precompiled)
    if(ARG_UNOPTIMISED OR (ARG_QUICK AND NUVIFIN_QUICK))
        target_compile_options(${target} PRIVATE -O0)
        set(header precompiled_quick)
    endif()
    # By a relative path, where REUSE_FROM would tie every cached object to this checkout.
    set(pch CMakeFiles/${header}.dir/cmake_pch.hxx.pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${pch})
    add_dependencies(${target} ${header})
endfunction()

function(nuvifin_layer target)
    add_library(${target} OBJECT)
    nuvifin_fill(${target} ${ARGN})
endfunction()

function(nuvifin_program target)
    add_executable(${target})
    nuvifin_fill(${target} ${ARGN})
endfunction()

# ctest gives each test a process of its own. A test binary run whole also passes for the engine and the
# bakery, whose process-wide state tests/support/main.cpp puts back after each test; the game keeps one
# player and its managers for the life of the process, so not every pair of game tests can share one.
function(nuvifin_tests target)
    nuvifin_program(${target} UNOPTIMISED ${ARGN})
    target_link_libraries(${target} PRIVATE testing)
    add_dependencies(${target} assets)
    set(environment "")
    if(NUVIFIN_SANITIZE_THREAD)
        # Reaches the pilots that a journey starts too.
        set(environment ENVIRONMENT "${NUVIFIN_TSAN_OPTIONS}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 600 ${environment})
endfunction()
