# The game program, and the content beside it.
add_executable(vostel "${CMAKE_CURRENT_SOURCE_DIR}/app/vostel_main.cpp")
target_link_libraries(vostel PRIVATE vostel_app)

# The content lies beside the program; in a build tree it is the source's own folder.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${CMAKE_BINARY_DIR}/content" SYMBOLIC)

# The content check: every fault in the content, in one pass, fails the build.
add_executable(vostel-check "${CMAKE_CURRENT_SOURCE_DIR}/app/check_main.cpp")
target_link_libraries(vostel-check PRIVATE vostel_app)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/content.checked"
  COMMAND vostel-check "${PROJECT_SOURCE_DIR}/content"
  COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/content.checked"
  DEPENDS vostel-check ${content_files}
  COMMENT "Checking the content"
  VERBATIM)
add_custom_target(content_check ALL DEPENDS "${CMAKE_BINARY_DIR}/content.checked")
