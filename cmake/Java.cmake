# One JDK compiles the host, runs it and lends the library its jni.h, even on a machine that has several: the newest
# installed OpenJDK of version 17 or later, or else the one that JAVA_HOME names.

file(GLOB installed_jdks LIST_DIRECTORIES true /usr/lib/jvm/java-*-openjdk*)
set(candidate_jdks "")
foreach(jdk IN LISTS installed_jdks)
    get_filename_component(name "${jdk}" NAME)
    if(name MATCHES "^java-([0-9]+)-openjdk" AND CMAKE_MATCH_1 GREATER_EQUAL 17)
        list(APPEND candidate_jdks "${jdk}")
    endif()
endforeach()
list(SORT candidate_jdks COMPARE NATURAL ORDER DESCENDING)
find_path(ARVENDAL_JDK include/jni.h PATHS ${candidate_jdks} ENV JAVA_HOME NO_DEFAULT_PATH REQUIRED
    DOC "The folder of the JDK, version 17 or later")

set(JAVA_HOME "${ARVENDAL_JDK}")
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all,-path)
# Joining texts the newer way costs tens of milliseconds at the start.
list(APPEND CMAKE_JAVA_COMPILE_FLAGS -XDstringConcat=inline)
if(ARVENDAL_WERROR)
    list(APPEND CMAKE_JAVA_COMPILE_FLAGS -Werror)
endif()

add_library(arvendal_jdk INTERFACE)
target_include_directories(arvendal_jdk SYSTEM INTERFACE "${ARVENDAL_JDK}/include" "${ARVENDAL_JDK}/include/linux")
