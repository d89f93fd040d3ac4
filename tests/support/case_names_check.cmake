# Run by ctest for each test program: fails when a parameterised test names
# its cases by their number (no name generator: case 0 is followed by case 1)
# or prints its parameter as raw bytes (no PrintTo), since test lists and
# failure lines then say nothing about the case.
#   cmake -DPROGRAM=<test program> -P case_names_check.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}): ${errors}")
endif()
string(REGEX MATCHALL "\n  [^\n/]+/0  # GetParam[^\n]*\n  [^\n/]+/1  # GetParam[^\n]*"
       numbered "${listing}")
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" unprinted "${listing}")
if(numbered OR unprinted)
  message(FATAL_ERROR "cases without a name or a printer:${numbered}\n${unprinted}")
endif()
