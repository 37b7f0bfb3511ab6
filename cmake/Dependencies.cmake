find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Svg SerialPort)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(PkgConfig REQUIRED)
foreach(library IN ITEMS freexl libcurl libmdb libsodium libzip xlsxwriter)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()

# The system's own Python: it is the one that sees the packaged modules which the tests use.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_program(LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
