# The tooltips of answers are tried on the story page that the narrative tests build.
target_sources(windows_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/narrative/state/story_fixture.cpp"
                                     "${CMAKE_CURRENT_SOURCE_DIR}/narrative/answers/answer_page.cpp")
