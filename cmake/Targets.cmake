# Sets `result` to every .cpp under the given folders of the current directory.
function(arvendal_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# arvendal_library(name FOLDERS ... [PUBLIC ...] [PRIVATE ...])
# A static library whose headers are included relative to the current directory.
function(arvendal_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    arvendal_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# arvendal_tests(name FOLDERS ... LIBRARIES ... [LABEL label] [PROPERTIES name value ...])
# A GoogleTest program. CTest runs each test in a process of its own; the label "threads" adds it to the TSan run.
function(arvendal_tests name)
    cmake_parse_arguments(ARG "" "LABEL" "FOLDERS;LIBRARIES;PROPERTIES" ${ARGN})
    arvendal_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    # Parsing and optimising GoogleTest's templates would take longer than all the rest of the build.
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <cmath> <filesystem> <thread> <variant>)
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES}
        LABELS "${name}-${ARG_LABEL}"
        ENVIRONMENT "TSAN_OPTIONS=suppressions='${PROJECT_SOURCE_DIR}/tests/tsan-suppressions.txt'")
    if(ARG_LABEL STREQUAL "threads")
        add_dependencies(threaded-tests ${name})
    endif()
endfunction()
