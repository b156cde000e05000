# Precompiled headers for the sanitizer test build and `./tvl run`'s build (TVL_PCH): the Qt widget
# headers most files use, the standard library and GoogleTest, compiled once and read by every Qt
# user's compiles.
# A window's file spent about a third of its compile reading Qt's headers (MainWindowSettings.cpp:
# 7.0 s, 4.5 s with them precompiled; the header costs 0.9 s to load where nothing of it is used, so
# only the targets that use Qt take it). Two donors: the product's Qt libraries and programs, and the
# test programs (in a build with tests), whose compiles also define GoogleTest's switches. The other
# release builds take none, so a file that misses an include of its own still fails there.
#
# GCC takes a precompiled header only where the switches it was made with are those of the compile:
# the donors carry no definitions but QT_NO_DEBUG outside Debug (Qt's QT_*_LIB switches differ from
# target to target and its headers never test them, QtTest's do, so QtTest stays out), and a target
# that defines a switch Qt's headers test (QT_NO_KEYWORDS) takes none. Where GCC refuses one, the compile includes the
# headers as text, so the build is the same, only slower (-Winvalid-pch says so in the log).

set(TVL_PCH_QT_HEADERS
  <QAction> <QApplication> <QCheckBox> <QClipboard> <QCloseEvent> <QColor> <QComboBox>
  <QCoreApplication> <QDateTime> <QDialog> <QDialogButtonBox> <QDir> <QDropEvent> <QElapsedTimer>
  <QFile> <QFileDialog> <QFont> <QFontMetrics> <QFormLayout> <QGridLayout> <QGroupBox> <QHBoxLayout>
  <QHash> <QHeaderView> <QIcon> <QImage> <QInputDialog> <QKeyEvent> <QLabel> <QLineEdit> <QList>
  <QListWidget> <QMap> <QMenu> <QMenuBar> <QMessageBox> <QMimeData> <QMouseEvent> <QMutex> <QObject>
  <QPainter> <QPixmap> <QPlainTextEdit> <QPointer> <QProcess> <QPushButton> <QRadioButton>
  <QScrollBar> <QSettings> <QSpinBox> <QSplitter> <QString> <QStringList> <QStyle>
  <QStyledItemDelegate> <QTableView> <QTableWidget> <QTextEdit> <QTextStream> <QThread> <QTimer>
  <QToolButton> <QTreeWidget> <QVariant> <QVBoxLayout> <QWidget> <QAbstractTableModel>
  <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <variant> <vector>)

# Both donors are made here, after the project's compile options, so their compiles match the
# targets' own.
function(tvl_pch_donors)
  set(_anchor ${PROJECT_BINARY_DIR}/generated/tvl_pch_anchor.cpp)
  if(NOT EXISTS ${_anchor})
    file(WRITE ${_anchor} "// The precompiled headers' own compile; it holds no code.\n")
  endif()
  set(_qt_dirs)
  foreach(_m Core Gui Widgets)
    list(APPEND _qt_dirs $<TARGET_PROPERTY:Qt6::${_m},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  set(TVL_PCH_QT_INCLUDES ${_qt_dirs} PARENT_SCOPE)
  set(_donors tvl_pch_qt)
  if(TVL_BUILD_TESTS)
    list(APPEND _donors tvl_pch_test)
  endif()
  foreach(_donor IN LISTS _donors)
    add_library(${_donor} OBJECT ${_anchor})
    set_target_properties(${_donor} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${_donor} SYSTEM PRIVATE ${_qt_dirs})
    target_precompile_headers(${_donor} PRIVATE ${TVL_PCH_QT_HEADERS})
    # The one switch Qt gives every user alike, outside Debug: without it here, every compile of a
    # release build would refuse the header and read it as text.
    target_compile_definitions(${_donor} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
  endforeach()
  # GoogleTest's include folder and its one switch (GTEST_HAS_PTHREAD), as its users have them.
  if(TARGET tvl_pch_test)
    target_link_libraries(tvl_pch_test PRIVATE GTest::gtest)
    target_precompile_headers(tvl_pch_test PRIVATE <gtest/gtest.h>)
  endif()
endfunction()

# Whether a target's own compiles use Qt: it runs moc or links a Qt module or the GUI test main itself.
function(_tvl_pch_kind target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(_type ${target} TYPE)
  if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(_imported ${target} IMPORTED)
  if(_imported OR target MATCHES "^tvl_pch_")
    return()
  endif()
  get_target_property(_defs ${target} COMPILE_DEFINITIONS)
  if(_defs AND "${_defs}" MATCHES "QT_NO_KEYWORDS")
    return()
  endif()
  get_target_property(_moc ${target} AUTOMOC)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  if(NOT _libs)
    set(_libs)
  endif()
  set(_qt ${_moc})
  set(_test OFF)
  foreach(_l IN LISTS _libs)
    if(_l MATCHES "^Qt6::|^tvl_gui_test_(main|support)$")
      set(_qt ON)
    endif()
    if(_l MATCHES "^GTest::|^tvl_(gui_)?test_(main|support)$")
      set(_test ON)
    endif()
  endforeach()
  if(NOT _qt)
    return()
  endif()
  if(_test)
    if(TARGET tvl_pch_test)
      set(${out} tvl_pch_test PARENT_SCOPE)
    endif()
  else()
    set(${out} tvl_pch_qt PARENT_SCOPE)
  endif()
endfunction()

# Gives every Qt user in the tree its donor's precompiled headers; called once every folder is added.
function(tvl_pch_apply)
  tvl_targets_below(_targets ${PROJECT_SOURCE_DIR})
  foreach(_t IN LISTS _targets)
    _tvl_pch_kind(${_t} _donor)
    if(NOT _donor)
      continue()
    endif()
    target_precompile_headers(${_t} REUSE_FROM ${_donor})
    # Where GCC refuses the precompiled form, the headers are read as text: they must be found.
    target_include_directories(${_t} SYSTEM PRIVATE ${TVL_PCH_QT_INCLUDES})
    # GCC 12 inlines std::string's copies differently once its headers come precompiled, and at -O2
    # then takes a concatenation of strings for a copy past the end of a string: eight false reports
    # in five files of `./tvl run`'s build (array-bounds; with that off, the same statements as
    # stringop-overflow, then stringop-overread), none in the same build without the header: the
    # family of the restrict report the top CMakeLists.txt turns off for GCC 12. The other release
    # builds read the headers as text and keep these checks.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${_t} PRIVATE
        "$<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
    endif()
    # A test program's moc file is mostly empty (its classes live in headers of the product):
    # loading the headers would cost it more than it has to compile.
    get_target_property(_moc ${_t} AUTOMOC)
    if(_moc AND _donor STREQUAL "tvl_pch_test")
      get_target_property(_bin ${_t} BINARY_DIR)
      set_source_files_properties(${_bin}/${_t}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${_t}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
