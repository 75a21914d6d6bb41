find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(PHYSFS REQUIRED IMPORTED_TARGET physfs)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile)

target_link_libraries(vostel_engine
  PUBLIC fmt::fmt
  PRIVATE spdlog::spdlog nlohmann_json::nlohmann_json
          PkgConfig::LUA PkgConfig::PHYSFS PkgConfig::SDL PkgConfig::PANGO PkgConfig::SQLITE PkgConfig::VORBIS)

# HTTP, and SHA-256 for the files it downloads.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl libcrypto)
target_link_libraries(vostel_engine PRIVATE PkgConfig::CURL)

# The developers' debug interface: only the core of Dear ImGui, drawn by the engine itself. Public, because the
# tools' panels call it.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
target_link_libraries(vostel_engine PUBLIC PkgConfig::IMGUI)

# Video is decoded by a module that the engine loads on the first video, so that the program neither links nor
# loads the decoding libraries until then. It lies beside the programs, where the engine looks for it.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
add_library(vostel_video MODULE "${CMAKE_CURRENT_SOURCE_DIR}/engine/media/video_module.cpp")
target_include_directories(vostel_video PRIVATE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(vostel_video PRIVATE PkgConfig::FFMPEG)
set_target_properties(vostel_video PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}" CXX_VISIBILITY_PRESET hidden)
add_dependencies(vostel_engine vostel_video)
target_link_libraries(vostel_engine PRIVATE ${CMAKE_DL_LIBS})
set_property(SOURCE "${CMAKE_CURRENT_SOURCE_DIR}/engine/media/video_decoder.cpp" APPEND
             PROPERTY COMPILE_DEFINITIONS VOSTEL_VIDEO_MODULE_FILE="$<TARGET_FILE_NAME:vostel_video>")
