# The expansion file's download is played against the same loopback server as the engine's HTTP client.
target_sources(app_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/engine/net/loopback_http_server.cpp")
