# What a build of the game is fixed to. Change one with: cmake --preset release -DNAME=value

set(ARVENDAL_ASSET_DIR "${PROJECT_BINARY_DIR}/assets" CACHE PATH "Where the built assets go")
set(ARVENDAL_STORE_KEY "ARVENDAL" CACHE STRING "DES key of the save file; saves made with another key read as empty")
set(ARVENDAL_SERVER_KEY "KEST2468" CACHE STRING "DES key shared by the game and its server")
set(ARVENDAL_SERVER_URL "http://127.0.0.1:8468/" CACHE STRING "Base URL of the game server, unless the host gives one")
set(ARVENDAL_SERVER_APP_ID "arvendal" CACHE STRING "What the game is called on its server")
set(ARVENDAL_PICTURE_HOST "127.0.0.1:8468" CACHE STRING "Host of the profile pictures, unless the host gives one")
set(ARVENDAL_FACEBOOK_APP_ID "arvendal" CACHE STRING "What the game is called on the social network")
set(ARVENDAL_INVITE_LINK "https://arvendal.example/" CACHE STRING "Where an invitation leads")
set(ARVENDAL_INVITE_PICTURE_LINK "https://arvendal.example/icon.png" CACHE STRING "The picture of an invitation")
set(ARVENDAL_REVIEW_LINK "https://arvendal.example/review" CACHE STRING "The game's page in its store")
set(ARVENDAL_MORE_APPS_LINK "" CACHE STRING "The page of its maker's other apps, if there is one")

foreach(key IN ITEMS ARVENDAL_STORE_KEY ARVENDAL_SERVER_KEY)
    string(LENGTH "${${key}}" length)
    if(NOT length EQUAL 8)
        message(FATAL_ERROR "${key} must be exactly 8 bytes long")
    endif()
endforeach()

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h ESCAPE_QUOTES @ONLY)
add_library(arvendal_settings INTERFACE)
target_include_directories(arvendal_settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
