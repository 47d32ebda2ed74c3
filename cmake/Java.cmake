# One JDK compiles the host, runs it and lends the library its jni.h, even on a machine that has several.

file(GLOB installed_jdks /usr/lib/jvm/java-17-openjdk*)
find_path(ARVENDAL_JDK include/jni.h PATHS ${installed_jdks} ENV JAVA_HOME NO_DEFAULT_PATH REQUIRED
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
