# What a build of the game is fixed to. Change one with: cmake --preset release -DNAME=value

set(ARVENDAL_ASSET_DIR "${PROJECT_BINARY_DIR}/assets" CACHE PATH "Where the built assets go")
set(ARVENDAL_STORE_KEY "ARVENDAL" CACHE STRING "DES key of the save file; saves made with another key read as empty")
set(ARVENDAL_SERVER_KEY "KEST2468" CACHE STRING "DES key shared by the game and its server")

foreach(key IN ITEMS ARVENDAL_STORE_KEY ARVENDAL_SERVER_KEY)
    string(LENGTH "${${key}}" length)
    if(NOT length EQUAL 8)
        message(FATAL_ERROR "${key} must be exactly 8 bytes long")
    endif()
endforeach()

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h ESCAPE_QUOTES @ONLY)
add_library(arvendal_settings INTERFACE)
target_include_directories(arvendal_settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
