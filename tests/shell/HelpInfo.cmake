# Tests of the help and info windows and of the help pages, run off-screen.

# The info dialog in a program stamped with a version, and in one without.
foreach(variant IN ITEMS Stamped Unstamped)
  add_executable(shell_Info${variant}_test ${CMAKE_CURRENT_LIST_DIR}/InfoTest.cpp)
  target_link_libraries(shell_Info${variant}_test PRIVATE sudoku_shell Qt6::Test sudoku_warnings)
  set_target_properties(shell_Info${variant}_test PROPERTIES AUTOMOC ON)
endforeach()
sudoku_stamp_version(shell_InfoStamped_test VERSION 1.2.3.4)
target_compile_definitions(shell_InfoStamped_test PRIVATE SUDOKU_TEST_VERSION="1.2.3.4")
target_compile_definitions(shell_InfoUnstamped_test PRIVATE SUDOKU_TEST_VERSION="")
add_test(NAME shell.Info COMMAND shell_InfoStamped_test)
add_test(NAME shell.InfoUnstamped COMMAND shell_InfoUnstamped_test)
set_tests_properties(shell.Info shell.InfoUnstamped PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The help window, with the web engine loading the real pages as the build copied them.
add_executable(shell_Help_test ${CMAKE_CURRENT_LIST_DIR}/HelpTest.cpp)
target_link_libraries(shell_Help_test PRIVATE sudoku_shell Qt6::Test sudoku_warnings)
set_target_properties(shell_Help_test PROPERTIES AUTOMOC ON)
target_compile_definitions(shell_Help_test PRIVATE SUDOKU_HELP_DIR="${SUDOKU_HELP_DIR}")
add_test(NAME shell.Help COMMAND shell_Help_test)
set_tests_properties(shell.Help PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1"
  TIMEOUT 120)

# The pages themselves: links, encoding, no outside resources, and the tables against the rules.
add_executable(shell_HelpPages_test ${CMAKE_CURRENT_LIST_DIR}/HelpPagesTest.cpp)
target_link_libraries(shell_HelpPages_test PRIVATE sudoku_core Qt6::Core Qt6::Test sudoku_warnings)
target_compile_definitions(shell_HelpPages_test PRIVATE QT_NO_KEYWORDS)
set_target_properties(shell_HelpPages_test PROPERTIES AUTOMOC ON)
target_compile_definitions(shell_HelpPages_test PRIVATE
  SUDOKU_HELP_SOURCE_DIR="${SUDOKU_HELP_SOURCE_DIR}" SUDOKU_HELP_DIR="${SUDOKU_HELP_DIR}")
add_dependencies(shell_HelpPages_test sudoku_help)
add_test(NAME shell.HelpPages COMMAND shell_HelpPages_test)
