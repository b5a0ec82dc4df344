set(KVOR_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <vector>)

# Every .cpp file below the given folder, except a program's main.cpp.
function(kvor_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(kvor_sanitize target)
    if(KVOR_SANITIZERS)
        target_compile_options(${target} PRIVATE
            -fsanitize=${KVOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PUBLIC -fsanitize=${KVOR_SANITIZERS})
    endif()
    get_target_property(type ${target} TYPE)
    if(KVOR_SANITIZERS MATCHES "address" AND type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/LeakCheck.cpp)
    endif()
endfunction()

# A static library of the current folder's sources. Further arguments are headers to precompile.
function(kvor_library target)
    kvor_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} PRIVATE ${KVOR_STANDARD_HEADERS} ${ARGN})
    kvor_sanitize(${target})
endfunction()
