# cmake -D PROGRAM=<test program> -D OUTPUT=<file> -P KvtTestCount.cmake
# Run after each build of a test program: writes how many test cases it
# holds, for ctest to split its runs by (see kvt_add_test).

execute_process(
    COMMAND ${PROGRAM} --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
endif()

# Suites stand at the start of a line, their cases indented below them.
string(REGEX MATCHALL "(^|\n)  [^\n]+" cases "${listing}")
list(LENGTH cases count)
# A program that holds no case would pass every run of it unseen.
if(count EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} holds no test case")
endif()
file(WRITE ${OUTPUT} "${count}\n")
