# The sound tests make their Ogg Vorbis files with the encoder.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
target_link_libraries(engine_tests PRIVATE PkgConfig::VORBISENC)
