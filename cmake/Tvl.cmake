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

# tvl_add_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [QT] [UNITY n])
# A static archive with position-independent code, so the same objects go into the programs and into
# the delivered shared libraries. Include paths are rooted at the repository top ("platform/core/Format.h").
# UNITY n compiles the sources n at a time as one file each: for a folder whose files share heavy
# headers, whose inline code each file compiled again (the cache's files, six at once: 38 s of CPU
# against 99 s one by one). Opt-in, since the files of a batch share one scope: a file-local name
# (anonymous namespace, static) in two files stops the build or, where the two overload, may pick the
# other file's; such files stay apart (SKIP_UNITY_BUILD_INCLUSION). TVL_UNITY=OFF turns every batch off.
option(TVL_UNITY "Compile the folders that ask for it in batches (unity build)" ON)
function(tvl_add_library name)
  cmake_parse_arguments(A "QT" "UNITY" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(_kind STATIC)
  if(TVL_SHARED_LIBS AND NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
    set(_kind SHARED)
  endif()
  add_library(${name} ${_kind} ${A_SOURCES})
  # No <name>_EXPORTS definition: the objects compile as in the static build, so they share its cache.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON DEFINE_SYMBOL "")
  if(A_UNITY AND TVL_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${A_UNITY})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  # Shared objects may not link in a circle: a library that links back to one of its own users
  # (TVL_SHARED_BACK_LINKS, "library>user") takes the user's own public libraries instead and leaves
  # the user's symbols to the program, which links both.
  set(_public ${A_PUBLIC_LIBS})
  if(_kind STREQUAL "SHARED")
    foreach(_edge IN LISTS TVL_SHARED_BACK_LINKS)
      string(REPLACE ">" ";" _edge "${_edge}")
      list(GET _edge 0 _from)
      list(GET _edge 1 _to)
      if(_from STREQUAL name AND _to IN_LIST _public)
        list(REMOVE_ITEM _public ${_to})
        list(APPEND _public "$<FILTER:$<TARGET_PROPERTY:${_to},INTERFACE_LINK_LIBRARIES>,EXCLUDE,^${name}$>")
        target_link_libraries(${name} INTERFACE ${_to})
      endif()
    endforeach()
  endif()
  # An archive's private libraries come into every program that links it; a shared object's do not,
  # so its users would miss what they reach through it: they are public here, as in the static link.
  if(_kind STREQUAL "SHARED")
    target_link_libraries(${name} PUBLIC ${_public} ${A_PRIVATE_LIBS})
  else()
    target_link_libraries(${name} PUBLIC ${_public} PRIVATE ${A_PRIVATE_LIBS})
  endif()
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# tvl_shared_library(name ARCHIVES ... [LIBS ...])
# A delivered shared library (libTvlMsgDll.so ...) made of the very objects of the archives named, so
# the code is compiled once for the programs and the library alike. What the archives link to comes
# along; a symbol another delivered library defines stays open until both are loaded.
function(tvl_shared_library name)
  cmake_parse_arguments(A "" "" "ARCHIVES;LIBS" ${ARGN})
  set(_stub ${PROJECT_BINARY_DIR}/generated/${name}_stub.cpp)
  if(NOT EXISTS ${_stub})
    file(WRITE ${_stub} "// Entry object of the ${name} shared library; its code comes from the project's archives.\n")
  endif()
  add_library(${name} SHARED ${_stub})
  foreach(_a IN LISTS A_ARCHIVES)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${_a}>)
    get_target_property(_deps ${_a} LINK_LIBRARIES)
    if(_deps)
      foreach(_d IN LISTS _deps)
        if(NOT _d IN_LIST A_ARCHIVES)
          target_link_libraries(${name} PRIVATE ${_d})
        endif()
      endforeach()
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${A_LIBS})
endfunction()

# tvl_collect_targets(out DIR dir MATCH regex): the targets defined in a source folder and below
# whose names match, so a new feature folder joins its delivered library without an edit here.
function(tvl_collect_targets out)
  cmake_parse_arguments(A "" "DIR;MATCH" "" ${ARGN})
  tvl_targets_below(_targets ${A_DIR})
  set(_found)
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    # The product's libraries are shared objects in the sanitizer test build (TVL_SHARED_LIBS).
    if(_t MATCHES "${A_MATCH}" AND _type MATCHES "^(STATIC|SHARED)_LIBRARY$")
      list(APPEND _found ${_t})
    endif()
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# tvl_targets_below(out dir): every target defined in a source folder and the folders below it.
function(tvl_targets_below out dir)
  set(_found)
  set(_dirs ${dir})
  while(_dirs)
    list(POP_FRONT _dirs _d)
    get_property(_targets DIRECTORY ${_d} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND _found ${_targets})
    get_property(_subs DIRECTORY ${_d} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_subs})
  endwhile()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# tvl_add_test(name LABEL area SOURCES ... [LIBS ...] [GUI] [DBUS] [ENV k=v ...] [TIMEOUT s]
#              [UNITY n | NO_UNITY])
# One test program, one CTest entry, labelled by area so `ctest -L msg` runs one area.
# A test program's files compile four at a time as one file (UNITY n for another batch size): they
# share GoogleTest, Qt and the fixtures' headers, which each file compiled again. NO_UNITY keeps a
# program's files apart where two share a file-local name or where each file is heavy on its own (the
# every-class tests, already split to compile side by side).
# GUI tests get a QApplication on the offscreen platform from tvl_gui_test_main; DBUS tests run on
# a private session bus that dbus-run-session starts for them.
function(tvl_add_test name)
  cmake_parse_arguments(A "GUI;DBUS;NO_UNITY" "LABEL;TIMEOUT;UNITY" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT TVL_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  if(NOT A_UNITY)
    set(A_UNITY 4)
  endif()
  if(TVL_UNITY AND NOT A_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${A_UNITY})
  endif()
  # Three warnings that only misread test code: a fixture in a file's anonymous namespace is "used by
  # a type of another file" once its file is one of a batch (each file is still compiled once, so no
  # two definitions can differ); case tables name the fields a case sets and leave the rest at their
  # defaults on purpose; GoogleTest's checks are written to stand alone after an unbraced if.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage -Wno-missing-field-initializers -Wno-dangling-else)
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
  if(A_DBUS)
    find_program(TVL_DBUS_RUN_SESSION dbus-run-session REQUIRED)
    add_test(NAME ${name} COMMAND ${TVL_DBUS_RUN_SESSION} -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set(_out ${PROJECT_BINARY_DIR}/test-output/${name})
  # A program whose every test skipped itself exits 77 (tests/support/RunTests.h): ctest says skipped.
  # The program knows its time-out, so its wait watch can say what it waited for before ctest kills it.
  # intercept_tls_get_addr=0: this compiler's sanitizer runtime takes a dynamic TLS block that starts
  # 16 bytes into a page for one with an old glibc header and records the two words before it as the
  # block's place and size; the leak checker at exit then scans that range and dies ("Tracer caught
  # signal 11"), now and then, after every test passed. Without the interception those blocks (the
  # loaded plug-ins' thread-local data) are not looked through for pointers; the programs started by
  # a test inherit the setting.
  set_tests_properties(${name} PROPERTIES LABELS "${A_LABEL}" TIMEOUT ${A_TIMEOUT} SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TVL_TEST_TIMEOUT=${A_TIMEOUT};TVL_TEST_OUTPUT=${_out};TVL_BINARY_DIR=${PROJECT_BINARY_DIR};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;${A_ENV}")
endfunction()

# tvl_add_bench(name SOURCES ... [LIBS ...] [SIZED]): a Google Benchmark program under bench/. SIZED
# programs take their sizes from the command line (bench/support/BenchSizes.h) and use its main.
function(tvl_add_bench name)
  cmake_parse_arguments(A "SIZED" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TVL_BUILD_BENCH)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  if(A_SIZED)
    target_link_libraries(${name} PRIVATE benchmark::benchmark tvl_bench_sizes ${A_LIBS})
  else()
    target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${A_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TVL_BENCHES ${name})
endfunction()
