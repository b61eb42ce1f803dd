# Test registration. Every test runs once and must pass: a test that cannot reach what it needs
# fails, and one that reports a skipped case (GoogleTest's "[  SKIPPED ]", unittest's
# "skipped=") fails the run too.
set(VANTIRO_SKIPPED_PATTERNS "\\[  SKIPPED \\]" "\\(skipped=[0-9]+\\)")

# vantiro_add_test(NAME n SOURCES s... [LIBS l...] [TIMEOUT sec] [GUI] [SERIAL])
# One GoogleTest program under wine per call, registered as one ctest test.
function(vantiro_add_test)
  cmake_parse_arguments(T "GUI;SERIAL" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "VANTIRO_BUILD=${CMAKE_BINARY_DIR};VANTIRO_SOURCE=${CMAKE_SOURCE_DIR}"
    FAIL_REGULAR_EXPRESSION "${VANTIRO_SKIPPED_PATTERNS}"
    LABELS "${T_LABELS}")
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# vantiro_add_script_test(NAME n COMMAND cmd... [TIMEOUT sec] [SERIAL])
# A test driven from the Linux side (python drivers, fake services around a program). A program
# that needs its driver is registered only through it, and fails when started without it.
function(vantiro_add_script_test)
  cmake_parse_arguments(T "SERIAL" "NAME;TIMEOUT" "COMMAND;LABELS;DEPENDS_ON" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "VANTIRO_BUILD=${CMAKE_BINARY_DIR};VANTIRO_SOURCE=${CMAKE_SOURCE_DIR};PYTHONDONTWRITEBYTECODE=1"
    FAIL_REGULAR_EXPRESSION "${VANTIRO_SKIPPED_PATTERNS}"
    LABELS "${T_LABELS}")
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
