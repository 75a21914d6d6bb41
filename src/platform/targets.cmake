# The Java bridge compiles against Java's JNI header; the game links no Java machine, which a device brings and a
# desktop test starts itself.
find_package(JNI REQUIRED COMPONENTS JVM)
target_include_directories(vostel_platform SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
