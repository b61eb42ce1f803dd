# vantiro_add_test(NAME n SOURCES s... [LIBS l...] [TIMEOUT sec] [GUI])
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
    LABELS "${T_LABELS}")
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# vantiro_add_script_test(NAME n COMMAND cmd... [TIMEOUT sec])
# A test driven from the Linux side (python drivers, fake services around a program).
function(vantiro_add_script_test)
  cmake_parse_arguments(T "SERIAL" "NAME;TIMEOUT" "COMMAND;LABELS;DEPENDS_ON" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "VANTIRO_BUILD=${CMAKE_BINARY_DIR};VANTIRO_SOURCE=${CMAKE_SOURCE_DIR};PYTHONDONTWRITEBYTECODE=1"
    LABELS "${T_LABELS}")
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
