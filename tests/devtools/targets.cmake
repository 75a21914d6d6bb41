# The authoring program's test runs the program itself.
add_dependencies(devtools_tests vostel-author)
