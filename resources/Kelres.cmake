# tvl_kelres_library(name TABLE file): a language resource library lib<name>.so in bin/, generated from
# the string table `file` by tvl_kelres_gen whenever the table changes.
function(tvl_kelres_library name)
  cmake_parse_arguments(A "" "TABLE" "" ${ARGN})
  get_filename_component(_table ${A_TABLE} ABSOLUTE)
  set(_source ${PROJECT_BINARY_DIR}/generated/resources/${name}_strings.cpp)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated/resources)
  add_custom_command(OUTPUT ${_source}
    COMMAND tvl_kelres_gen ${_table} ${_source}
    DEPENDS tvl_kelres_gen ${_table}
    COMMENT "Generating the string table of ${name}"
    VERBATIM)
  add_library(${name} SHARED ${_source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
endfunction()
