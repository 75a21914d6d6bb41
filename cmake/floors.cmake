# The folders of src/, lowest first. Each is one library and may use only those before it.
set(VOSTEL_FLOORS engine core input platform save ui narrative windows cutscenes devtools app)

# A floor's folder that appears later, as src/app/ will, re-runs the configuration of builds made before it.
file(GLOB vostel_floor_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/src/*")

# Makes the library vostel_<floor> from the sources in src/<floor>, linked to the floor below it.
# Files named *_main.cpp are programs and *_module.cpp are loadable modules; they get targets of their own.
function(vostel_add_floor floor below)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${floor}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "_(main|module)\\.cpp$")
  # A floor of headers alone is a library all the same, so that the floors above link to it alike.
  set(scope PUBLIC)
  if(sources)
    add_library(vostel_${floor} STATIC ${sources})
  else()
    add_library(vostel_${floor} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(vostel_${floor} ${scope} "${PROJECT_SOURCE_DIR}/src")
  if(below)
    target_link_libraries(vostel_${floor} ${scope} vostel_${below})
  endif()
endfunction()
