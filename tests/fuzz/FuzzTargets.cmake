# tvl_add_fuzz(name SOURCES ... [LIBS ...]): one fuzz target whose entry is LLVMFuzzerTestOneInput.
# With TVL_FUZZ it links clang's libFuzzer (run: ./name tests/fuzz/corpus/name); without, it links a
# small replayer main and registers a CTest test over tests/fuzz/corpus/<name>/.
set(TVL_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tvl_add_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  set(_corpus ${TVL_FUZZ_DIR}/corpus/${name})
  if(TVL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(FATAL_ERROR "TVL_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
    endif()
    add_executable(${name} ${A_SOURCES})
    set(_san fuzzer)
    if(NOT TVL_SANITIZE)
      set(_san fuzzer,address,undefined)
    endif()
    target_compile_options(${name} PRIVATE -fsanitize=${_san} -fno-omit-frame-pointer)
    target_link_options(${name} PRIVATE -fsanitize=${_san})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
  elseif(TVL_BUILD_TESTS)
    add_executable(${name} ${A_SOURCES} ${TVL_FUZZ_DIR}/support/FuzzReplayer.cpp)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    add_test(NAME ${name} COMMAND ${name} ${_corpus})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endfunction()
