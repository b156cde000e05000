# Helpers shared by every folder's CMakeLists.txt: sub-folder discovery, the project's libraries,
# shared-library packaging and test registration.

# Adds every immediate sub-folder that has a CMakeLists.txt, in name order, so a new feature folder
# needs no edit of its parent.
function(tvl_add_subdirs)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endfunction()

# tvl_add_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [QT])
# A static archive with position-independent code, so the same objects go into the programs and into
# the delivered shared libraries. Include paths are rooted at the repository top ("platform/core/Format.h").
function(tvl_add_library name)
  cmake_parse_arguments(A "QT" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# tvl_shared_library(name ARCHIVES ... [LIBS ...])
# A delivered shared library (libTvlMsgDll.so ...) made of whole static archives built above.
function(tvl_shared_library name)
  cmake_parse_arguments(A "" "" "ARCHIVES;LIBS" ${ARGN})
  set(_stub ${PROJECT_BINARY_DIR}/generated/${name}_stub.cpp)
  if(NOT EXISTS ${_stub})
    file(WRITE ${_stub} "// Entry object of the ${name} shared library; the code comes from whole archives.\n")
  endif()
  add_library(${name} SHARED ${_stub})
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${A_ARCHIVES}>" ${A_LIBS})
endfunction()

# tvl_add_test(name LABEL area SOURCES ... [LIBS ...] [GUI] [ENV k=v ...] [TIMEOUT s])
# One test program, one CTest entry, labelled by area so `ctest -L msg` runs one area.
# GUI tests get a QApplication on the offscreen platform from tvl_gui_test_main.
function(tvl_add_test name)
  cmake_parse_arguments(A "GUI" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT TVL_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE tvl_gui_test_main ${A_LIBS})
  else()
    target_link_libraries(${name} PRIVATE tvl_test_main ${A_LIBS})
  endif()
  if(NOT A_LABEL)
    message(FATAL_ERROR "test ${name} needs a LABEL")
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(_out ${PROJECT_BINARY_DIR}/test-output/${name})
  set_tests_properties(${name} PROPERTIES LABELS "${A_LABEL}" TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TVL_TEST_OUTPUT=${_out};TVL_BINARY_DIR=${PROJECT_BINARY_DIR};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;${A_ENV}")
endfunction()

# tvl_add_bench(name SOURCES ... [LIBS ...]): a Google Benchmark program under bench/.
function(tvl_add_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TVL_BUILD_BENCH)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY TVL_BENCHES ${name})
endfunction()
