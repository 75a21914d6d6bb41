# The cutscenes are played in the whole game, as the menus' tests play it.
target_sources(cutscenes_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/windows/menus/menu_fixture.cpp")
