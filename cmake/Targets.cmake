# A precompiled header serves only the targets that are compiled exactly as it was, so each is a target of its own
# whose settings the others take over.
function(fenro_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# Only what most files include: the compiler instantiates the templates of these headers anew for every file.
set(FENRO_COMMON_HEADERS
    <QBoxLayout> <QComboBox> <QDate> <QGroupBox> <QLabel> <QLineEdit> <QPushButton> <QTableView> <QTimer>
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <ranges> <set> <span> <string> <vector>)
fenro_precompiled(precompiled HEADERS ${FENRO_COMMON_HEADERS}
    USES Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::SerialPort)

# Makes the library `name` of the sources in the current folder, all but a main.cpp.
function(fenro_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC precompiled ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(fenro_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE resources ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Adds every sub-folder of the current one that has a CMakeLists.txt.
function(fenro_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
