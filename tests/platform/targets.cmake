# The Java bridge's own test runs a real Java machine, with small Java classes in place of the SDK and the device,
# so it is a program of its own: a machine lasts as long as its process, and the sanitizers must leave the
# machine's signals and memory to it.
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
# Classes that any Java machine from 11 on loads, whichever compiler the build found.
set(CMAKE_JAVA_COMPILE_FLAGS --release 11)

file(GLOB_RECURSE bridge_java CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/platform/java/*.java")
file(GLOB_RECURSE stand_in_java CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/platform/java/*.java")
add_jar(platform_java_classes SOURCES ${bridge_java} ${stand_in_java} OUTPUT_DIR "${CMAKE_BINARY_DIR}")
get_target_property(platform_java_jar platform_java_classes JAR_FILE)

get_target_property(platform_sources platform_tests SOURCES)
list(FILTER platform_sources EXCLUDE REGEX "/platform/java/")
set_property(TARGET platform_tests PROPERTY SOURCES ${platform_sources})

file(GLOB_RECURSE java_test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/platform/java/*.cpp")
add_executable(platform_java_tests ${java_test_sources})
target_include_directories(platform_java_tests SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
target_link_libraries(platform_java_tests PRIVATE test_support GTest::gmock_main vostel_app JNI::JVM)
target_compile_definitions(platform_java_tests PRIVATE VOSTEL_JAVA_CLASSES="${platform_java_jar}")
add_dependencies(platform_java_tests platform_java_classes)
gtest_discover_tests(platform_java_tests WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" DISCOVERY_MODE PRE_TEST
                     DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:handle_segv=0")
