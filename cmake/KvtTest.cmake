# kvt_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable per area; every test runs with the shared test main,
# which sets up the fonts and the application object.
function(kvt_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE kvt_testsupport ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE KVT_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h)
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
