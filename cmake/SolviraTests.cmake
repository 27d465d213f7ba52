# How Solvira's tests are registered: every run has a time limit, a label
# (engine, ui, output, system, install) for `ctest -L`, and a fixed locale.

# Under the sanitizers: the stricter checks, which cost little here, and a
# stack trace with every report. LeakSanitizer finds no leak in Qt or the
# system libraries on the offscreen platform, so nothing is suppressed.
set(SOLVIRA_SANITIZER_ENVIRONMENT)
if(SOLVIRA_SANITIZE)
  set(SOLVIRA_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# The Windows build's tests run under Wine (CMAKE_CROSSCOMPILING_EMULATOR),
# which passes no variable whose name begins with QT_ to the program but hands
# WINEQT_X on as QT_X; and Windows' C runtime names the Danish locale its own way.
if(WIN32)
  set(SOLVIRA_DANISH_LOCALE Danish_Denmark.1252)
  set(SOLVIRA_QT_PREFIX WINEQT_)
else()
  set(SOLVIRA_DANISH_LOCALE da_DK.UTF-8)
  set(SOLVIRA_QT_PREFIX QT_)
endif()

# solvira_add_test(<name> COMMAND <command...> LABELS <labels...>
#                  [ENVIRONMENT <VAR=value...>] [TIMEOUT <seconds>] [DANISH_RUN])
# Runs the command as <name> under LC_ALL=C. DANISH_RUN runs it again as
# <name>_danish under da_DK.UTF-8, where the decimal separator is a comma; there
# SOLVIRA_REQUIRE_LOCALE asks the test to fail when that locale is not in effect,
# so that a machine without it cannot pass the run as a second C run.
function(solvira_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DANISH_RUN" "TIMEOUT" "COMMAND;LABELS;ENVIRONMENT")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  list(APPEND arg_ENVIRONMENT ${SOLVIRA_SANITIZER_ENVIRONMENT})

  set(c_environment LANG=C LC_ALL=C ${arg_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS "${arg_LABELS}"
    ENVIRONMENT "${c_environment}")
  if(arg_DANISH_RUN)
    set(danish_environment LANG=da_DK.UTF-8 LC_ALL=da_DK.UTF-8
        SOLVIRA_REQUIRE_LOCALE=${SOLVIRA_DANISH_LOCALE} ${arg_ENVIRONMENT})
    add_test(NAME ${name}_danish COMMAND ${arg_COMMAND})
    set_tests_properties(${name}_danish PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS "${arg_LABELS};locale"
      ENVIRONMENT "${danish_environment}")
  endif()
endfunction()

# solvira_add_qt_test(<name> SOURCES <files...> LIBRARIES <targets...>
#                     LABELS <labels...> [TIMEOUT <seconds>] [DANISH_RUN] [SCREEN <json>])
# One Qt Test executable, run headless on the offscreen platform; SCREEN names
# a file that describes the offscreen screens (their sizes) instead of Qt's one.
function(solvira_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DANISH_RUN" "TIMEOUT;SCREEN" "SOURCES;LIBRARIES;LABELS")
  qt_add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test solvira_warnings)
  set(danish_run)
  if(arg_DANISH_RUN)
    set(danish_run DANISH_RUN)
  endif()
  set(platform offscreen)
  if(arg_SCREEN)
    set(platform "offscreen:configfile=${arg_SCREEN}")
  endif()
  # Under Wine a program's standard output through a pipe can stay empty: the
  # Windows build's Qt Tests write their log to a file beside it too.
  set(log_arguments)
  if(WIN32)
    set(log_arguments -o ${CMAKE_CURRENT_BINARY_DIR}/${name}.log,txt -o -,txt)
  endif()
  solvira_add_test(${name} COMMAND ${name} ${log_arguments} LABELS ${arg_LABELS} TIMEOUT ${arg_TIMEOUT}
    ${danish_run} ENVIRONMENT "${SOLVIRA_QT_PREFIX}QPA_PLATFORM=${platform}"
    "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime")
endfunction()
