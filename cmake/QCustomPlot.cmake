# The plotting library under the chart control: the Qt 6 build of the distribution's package, as the
# imported target tvl::qcustomplot. The Qt 5 build, installed beside it, must never be linked: two Qt
# majors in one program crash at start-up.
find_path(TVL_QCUSTOMPLOT_INCLUDE qcustomplot.h)
find_library(TVL_QCUSTOMPLOT_QT6 NAMES QCustomPlotQt6 qcustomplotqt6)
if(NOT TVL_QCUSTOMPLOT_INCLUDE OR NOT TVL_QCUSTOMPLOT_QT6)
  find_library(_tvl_qcp_qt5 NAMES QCustomPlot qcustomplot)
  if(_tvl_qcp_qt5)
    message(FATAL_ERROR "Only the Qt 5 build of QCustomPlot was found (${_tvl_qcp_qt5}); the chart "
      "needs the Qt 6 one: apt-get install libqcustomplot-dev libqcustomplot2.1-qt6")
  endif()
  message(FATAL_ERROR "QCustomPlot (Qt 6 build) not found: apt-get install libqcustomplot-dev libqcustomplot2.1-qt6")
endif()
add_library(tvl::qcustomplot INTERFACE IMPORTED)
target_include_directories(tvl::qcustomplot SYSTEM INTERFACE ${TVL_QCUSTOMPLOT_INCLUDE})
# The header switches its export macros on this; the library was built as a shared one.
target_compile_definitions(tvl::qcustomplot INTERFACE QCUSTOMPLOT_USE_LIBRARY)
target_link_libraries(tvl::qcustomplot INTERFACE ${TVL_QCUSTOMPLOT_QT6} Qt6::Widgets Qt6::PrintSupport)
message(STATUS "QCustomPlot (Qt 6): ${TVL_QCUSTOMPLOT_QT6}")
