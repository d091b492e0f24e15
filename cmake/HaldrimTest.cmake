include(GoogleTest)

# haldrim_test(name LIBS lib... [QT] SOURCES file...)
# Registers one test program with CTest, labelled by its layer; QT tests run
# on the offscreen platform so they need no display.
function(haldrim_test name)
  cmake_parse_arguments(arg "QT" "LABEL" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${arg_LIBS} haldrim_testsupport GTest::gtest GTest::gtest_main)
  haldrim_warnings(${name})
  set(env "")
  if(arg_QT)
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    # A hung dialog must fail its test, not stall the whole run.
    PROPERTIES LABELS "${arg_LABEL}" ENVIRONMENT "${env}" TIMEOUT 120
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
