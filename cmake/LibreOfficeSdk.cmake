# The spreadsheet's C++ bridge (Debian's libreoffice-dev): its headers, its runtime libraries and
# cppumaker, which writes the headers of the few interfaces we call. Without it TVL_HAVE_UNO is off
# and the programs and tests that need it are left out with a message.
set(TVL_UNO_ROOT "/usr/lib/libreoffice" CACHE PATH "Office installation whose SDK (sdk/) and types the bridge uses")
find_program(TVL_CPPUMAKER cppumaker HINTS ${TVL_UNO_ROOT}/sdk/bin NO_DEFAULT_PATH)
find_path(TVL_UNO_INCLUDE cppuhelper/bootstrap.hxx HINTS ${TVL_UNO_ROOT}/sdk/include /usr/include/libreoffice)
find_library(TVL_UNO_CPPU uno_cppu HINTS ${TVL_UNO_ROOT}/sdk/lib NO_DEFAULT_PATH)
find_library(TVL_UNO_CPPUHELPER uno_cppuhelpergcc3 HINTS ${TVL_UNO_ROOT}/sdk/lib NO_DEFAULT_PATH)
find_library(TVL_UNO_SAL uno_sal HINTS ${TVL_UNO_ROOT}/sdk/lib NO_DEFAULT_PATH)
set(_tvl_uno_types ${TVL_UNO_ROOT}/program/types.rdb)
set(_tvl_uno_offapi ${TVL_UNO_ROOT}/program/types/offapi.rdb)
set(TVL_HAVE_UNO OFF)
if(TVL_CPPUMAKER AND TVL_UNO_INCLUDE AND TVL_UNO_CPPU AND TVL_UNO_CPPUHELPER AND TVL_UNO_SAL
   AND EXISTS ${_tvl_uno_types} AND EXISTS ${_tvl_uno_offapi})
  set(TVL_HAVE_UNO ON)
endif()
if(NOT TVL_HAVE_UNO)
  message(STATUS "No LibreOffice SDK (Debian libreoffice-dev): Sheetcast and its tests are left out")
  return()
endif()
message(STATUS "LibreOffice SDK: ${TVL_UNO_ROOT}")

# The interfaces the bridge and the tests' spreadsheet driver call; cppumaker adds what they use.
set(_tvl_uno_names
  com.sun.star.bridge.UnoUrlResolver com.sun.star.bridge.XUnoUrlResolver com.sun.star.frame.Desktop
  com.sun.star.frame.XDesktop2 com.sun.star.frame.XComponentLoader com.sun.star.frame.XTitle
  com.sun.star.frame.XModel com.sun.star.frame.XStorable com.sun.star.lang.XComponent
  com.sun.star.lang.DisposedException com.sun.star.lang.XMultiComponentFactory
  com.sun.star.uno.DeploymentException com.sun.star.uno.XComponentContext
  com.sun.star.container.XEnumerationAccess com.sun.star.container.XEnumeration
  com.sun.star.container.XNameAccess com.sun.star.container.NoSuchElementException
  com.sun.star.connection.NoConnectException com.sun.star.beans.PropertyValue
  com.sun.star.sheet.XSpreadsheetDocument com.sun.star.sheet.XSpreadsheets com.sun.star.sheet.XCellRangeData
  com.sun.star.table.XCellRange com.sun.star.table.XCell com.sun.star.text.XTextRange
  com.sun.star.util.XCloseable com.sun.star.bridge.XBridge)
list(TRANSFORM _tvl_uno_names PREPEND "-T" OUTPUT_VARIABLE _tvl_uno_args)
set(_tvl_uno_out ${PROJECT_BINARY_DIR}/generated/uno)
set(_tvl_uno_stamp ${_tvl_uno_out}/stamp)
add_custom_command(OUTPUT ${_tvl_uno_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_tvl_uno_out}
  COMMAND ${TVL_CPPUMAKER} -Gc -O${_tvl_uno_out} ${_tvl_uno_args} ${_tvl_uno_types} ${_tvl_uno_offapi}
  COMMAND ${CMAKE_COMMAND} -E touch ${_tvl_uno_stamp}
  DEPENDS ${_tvl_uno_types} ${_tvl_uno_offapi}
  COMMENT "Writing the spreadsheet interfaces' C++ headers"
  VERBATIM)
add_custom_target(tvl_uno_headers DEPENDS ${_tvl_uno_stamp})

# The runtime libraries load their own dependencies from the office's program folder.
add_library(tvl_uno INTERFACE)
add_dependencies(tvl_uno tvl_uno_headers)
target_include_directories(tvl_uno SYSTEM INTERFACE ${TVL_UNO_INCLUDE} ${_tvl_uno_out})
target_compile_definitions(tvl_uno INTERFACE LINUX UNX CPPU_ENV=gcc3
  TVL_UNO_PROGRAM_DIR="${TVL_UNO_ROOT}/program")
target_link_libraries(tvl_uno INTERFACE ${TVL_UNO_CPPUHELPER} ${TVL_UNO_CPPU} ${TVL_UNO_SAL})
target_link_options(tvl_uno INTERFACE "LINKER:-rpath,${TVL_UNO_ROOT}/program"
  "LINKER:-rpath-link,${TVL_UNO_ROOT}/program")
# The bridge's proxies carry vtables it builds at run time, which the sanitizer's type check cannot
# know: code that calls them is built without that one check.
if(TVL_SANITIZE)
  target_compile_options(tvl_uno INTERFACE -fno-sanitize=vptr)
endif()
