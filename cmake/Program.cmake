# The program: a small executable for the command line, which needs Qt Core
# only, and the window's executable that it hands the window, the designer,
# set and get to (src/app/WindowProgram.h).
include(GNUInstallDirs)

add_executable(quorvel_window ${CMAKE_SOURCE_DIR}/src/app/WindowMain.cpp)
target_link_libraries(quorvel_window PRIVATE q_app)
set_target_properties(quorvel_window PROPERTIES OUTPUT_NAME quorvel-window)

# Where the program finds it: beside it in the build, in the package's own
# folder of helper programs once installed (relative, so any prefix works).
file(RELATIVE_PATH window_from_bin /p/${CMAKE_INSTALL_BINDIR} /p/${CMAKE_INSTALL_LIBEXECDIR}/quorvel/quorvel-window)

add_executable(quorvel ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(quorvel PRIVATE q_app)
# Only the libraries the command line's code calls are loaded at start.
target_link_options(quorvel PRIVATE "LINKER:--as-needed")
target_compile_definitions(q_app PRIVATE
  QUORVEL_WINDOW_BUILT="quorvel-window"
  QUORVEL_WINDOW_INSTALLED="${window_from_bin}")
add_dependencies(quorvel quorvel_window)
