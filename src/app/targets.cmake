# The game program, and the content beside it.
add_executable(vostel "${CMAKE_CURRENT_SOURCE_DIR}/app/vostel_main.cpp")
target_link_libraries(vostel PRIVATE vostel_app)

# The content lies beside the program; in a build tree it is the source's own folder.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${CMAKE_BINARY_DIR}/content" SYMBOLIC)
