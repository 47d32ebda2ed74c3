option(ARVENDAL_WERROR "Treat compiler warnings as errors" OFF)
option(ARVENDAL_FUZZ "Instrument the code and link the fuzzers; needs clang" OFF)
set(ARVENDAL_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
# Designated initialisers that leave members at their defaults are how the tables are written.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wshadow=local)
    # g++ 12 sees overlapping copies in plain std::string concatenation.
    add_compile_options(-Wno-restrict)
endif()
# A fused multiply-add rounds differently, and the same seed must give the same round on every machine.
add_compile_options(-ffp-contract=off)

if(ARVENDAL_WERROR)
    add_compile_options(-Werror)
endif()

if(ARVENDAL_SANITIZE)
    add_compile_options(-fsanitize=${ARVENDAL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -Og -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ARVENDAL_SANITIZE})
    # Asio marks the end of a handler with a fence, which TSan does not follow; the locks of its queues, which carry
    # the work between threads, it does.
    if(ARVENDAL_SANITIZE MATCHES "thread")
        add_compile_options(-Wno-tsan)
    endif()
endif()

if(ARVENDAL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
