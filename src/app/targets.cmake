# The game program, and the content beside it.
add_executable(vostel "${CMAKE_CURRENT_SOURCE_DIR}/app/vostel_main.cpp")
target_link_libraries(vostel PRIVATE vostel_app)

# The content lies beside the program; in a build tree it is the source's own folder.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${CMAKE_BINARY_DIR}/content" SYMBOLIC)

# The pictures. Each SVG under content/art/ is drawn at the size it declares into the build's pictures/ folder, with
# the same path below it, as a JPEG when it is opaque and as a PNG when it is not; the game lays that folder over the
# content, so that a picture is found by its key like any other asset. Only a changed SVG is drawn again, and the
# tool links SDL alone, so that rebuilding the game does not redraw every picture.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_executable(vostel-picture "${CMAKE_CURRENT_SOURCE_DIR}/app/picture_main.cpp")
target_link_libraries(vostel-picture PRIVATE PkgConfig::SDL)
set(pictures "${CMAKE_BINARY_DIR}/pictures")
set(drawn "${CMAKE_BINARY_DIR}/pictures.drawn")
file(GLOB_RECURSE svg_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/content"
     "${PROJECT_SOURCE_DIR}/content/art/*.svg")
set(picture_stamps "")
foreach(svg IN LISTS svg_files)
  string(REGEX REPLACE "\\.svg$" "" stem "${svg}")
  get_filename_component(folder "${drawn}/${stem}" DIRECTORY)
  add_custom_command(
    OUTPUT "${drawn}/${stem}.stamp"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND "${RSVG_CONVERT}" --output "${drawn}/${stem}.png" "${PROJECT_SOURCE_DIR}/content/${svg}"
    COMMAND vostel-picture "${drawn}/${stem}.png" "${pictures}/${stem}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${drawn}/${stem}.stamp"
    DEPENDS "${PROJECT_SOURCE_DIR}/content/${svg}" vostel-picture
    COMMENT "Drawing ${svg}"
    VERBATIM)
  list(APPEND picture_stamps "${drawn}/${stem}.stamp")
endforeach()
# A picture whose SVG is gone would still be found by its key; the glob above configures anew when one goes.
file(GLOB_RECURSE drawn_pictures RELATIVE "${pictures}" "${pictures}/*")
foreach(picture IN LISTS drawn_pictures)
  string(REGEX REPLACE "\\.(jpg|png)$" "" stem "${picture}")
  if(NOT "${stem}.svg" IN_LIST svg_files)
    file(REMOVE "${pictures}/${picture}" "${drawn}/${stem}.png" "${drawn}/${stem}.stamp")
  endif()
endforeach()
add_custom_target(pictures ALL DEPENDS ${picture_stamps})

# The content check: every fault in the content, in one pass, fails the build. It sees the drawn pictures as the
# game does, so that a reference to a picture that does not exist is one of them.
add_executable(vostel-check "${CMAKE_CURRENT_SOURCE_DIR}/app/check_main.cpp")
target_link_libraries(vostel-check PRIVATE vostel_app)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/content.checked"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${pictures}"
  COMMAND vostel-check "${PROJECT_SOURCE_DIR}/content" "${pictures}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/content.checked"
  DEPENDS vostel-check ${content_files} ${picture_stamps}
  COMMENT "Checking the content"
  VERBATIM)
add_custom_target(content_check ALL DEPENDS "${CMAKE_BINARY_DIR}/content.checked")

# The authors' program: lists the scene files, exports the answers to a table, bakes a scene's record, and runs the
# content check above.
add_executable(vostel-author "${CMAKE_CURRENT_SOURCE_DIR}/app/author_main.cpp")
target_link_libraries(vostel-author PRIVATE vostel_app)

# The digest of a file the loader has kept is worked out with the same library that checks downloads.
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
target_link_libraries(vostel_app PUBLIC PkgConfig::CRYPTO)

# A build whose content ships apart from the program: its first scene fetches the expansion file from this address
# and lays it over the content only when its SHA-256 is this one. Without an address the content lies beside the
# program and the first scene is the preparation scene.
set(VOSTEL_EXPANSION_URL "" CACHE STRING "Address of the expansion file (http or https)")
set(VOSTEL_EXPANSION_SHA256 "" CACHE STRING "SHA-256 of the expansion file, 64 hex digits")
if(VOSTEL_EXPANSION_URL OR VOSTEL_EXPANSION_SHA256)
  if(NOT VOSTEL_EXPANSION_URL MATCHES "^https?://")
    message(FATAL_ERROR "VOSTEL_EXPANSION_URL must be an http or https address")
  endif()
  if(NOT VOSTEL_EXPANSION_SHA256 MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "VOSTEL_EXPANSION_SHA256 must be the file's SHA-256 in hex")
  endif()
  string(LENGTH "${VOSTEL_EXPANSION_SHA256}" digest_length)
  if(NOT digest_length EQUAL 64)
    message(FATAL_ERROR "VOSTEL_EXPANSION_SHA256 must be 64 hex digits")
  endif()
endif()
set_property(SOURCE "${CMAKE_CURRENT_SOURCE_DIR}/app/vostel_main.cpp" APPEND PROPERTY COMPILE_DEFINITIONS
             VOSTEL_EXPANSION_URL="${VOSTEL_EXPANSION_URL}" VOSTEL_EXPANSION_SHA256="${VOSTEL_EXPANSION_SHA256}")

# `expansion` packs the content, with the pictures drawn from it, into an expansion file (a zip archive) and prints
# its SHA-256, for a build that fetches it.
set(expansion_file "${CMAKE_BINARY_DIR}/main.1.com.company_Quorv.ChronicleOfVostel.obb")
set(expansion_stage "${CMAKE_BINARY_DIR}/expansion")
add_custom_command(
  OUTPUT "${expansion_file}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${expansion_stage}" "${expansion_file}"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/content" "${expansion_stage}"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${pictures}" "${expansion_stage}"
  COMMAND "${CMAKE_COMMAND}" -E chdir "${expansion_stage}" "${CMAKE_COMMAND}" -E tar cf "${expansion_file}" --format=zip .
  COMMAND "${CMAKE_COMMAND}" -E sha256sum "${expansion_file}"
  DEPENDS ${content_files} content_check pictures
  COMMENT "Packing the content into an expansion file"
  VERBATIM)
add_custom_target(expansion DEPENDS "${expansion_file}")
