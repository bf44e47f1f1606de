# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real barwright executable in command-line mode and checks its
# output bytes, its exit codes and that it needs no display.
set(ENV{QT_QPA_PLATFORM} "")
unset(ENV{DISPLAY})

execute_process(COMMAND ${BARWRIGHT} --print-program std ${EXAMPLES}/worked.dat
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(expected ":():Prgm:Custom:Title\"Alg\":Item\"x+y\":Item\"sq\":Title\"Trig\":Item\"sin\":Item\"cos\":EndCustm:CustmOn:EndPrgm")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "print-program std: rc=${rc}\nout=[${out}]\nerr=[${err}]")
endif()

# A mistyped name is refused, not printed as the empty set's program.
execute_process(COMMAND ${BARWRIGHT} --print-program eqw ${EXAMPLES}/no-such-file.dat
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT err STREQUAL "barwright: cannot read ${EXAMPLES}/no-such-file.dat: no such file\n")
  message(FATAL_ERROR "missing file: rc=${rc} out=[${out}] err=[${err}]")
endif()

# What was wrong, then the usage line.
foreach(args "--print-program;bogus;x.dat" "--print-program;std" "--frobnicate")
  execute_process(COMMAND ${BARWRIGHT} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^barwright: [^\n]+\nusage: barwright[^\n]*\n$")
    message(FATAL_ERROR "bad arguments '${args}': rc=${rc} out=[${out}] err=[${err}]")
  endif()
endforeach()

execute_process(COMMAND ${BARWRIGHT} --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^barwright [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version: rc=${rc} out=[${out}]")
endif()
execute_process(COMMAND ${BARWRIGHT} --help OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--print-program KIND FILE.dat")
  message(FATAL_ERROR "--help: rc=${rc} out=[${out}]")
endif()

# Without a display the editor is refused with one line that names what
# works instead, not with Qt's abort; with or without a file named.
unset(ENV{WAYLAND_DISPLAY})
foreach(args "" "${EXAMPLES}/worked.dat")
  execute_process(COMMAND ${BARWRIGHT} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^barwright: [^\n]*needs a display[^\n]*--print-program[^\n]*\n$")
    message(FATAL_ERROR "no display '${args}': rc=${rc} out=[${out}] err=[${err}]")
  endif()
endforeach()

# Output that cannot be written: a full disk (/dev/full), a closed pipe.
if(EXISTS /dev/full)
  foreach(args "--print-program;zentab;${EXAMPLES}/worked.dat" "--version" "--help")
    execute_process(COMMAND ${BARWRIGHT} ${args} OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 1 OR NOT err STREQUAL "barwright: cannot write the output: No space left on device\n")
      message(FATAL_ERROR "full disk '${args}': rc=${rc} err=[${err}]")
    endif()
  endforeach()
endif()
# A set whose program is far larger than a pipe holds, piped into a
# program that reads nothing and ends: the write meets the closed pipe.
string(REPEAT "x" 2000 text)
set(line "\"${text}\"")
foreach(k RANGE 1 8)
  string(APPEND line ",\"${text}\"")
endforeach()
set(menu "\"${text}\"\r\n")
foreach(k RANGE 1 10)
  string(APPEND menu "${line}\r\n")
endforeach()
file(WRITE ${WORK}/large.dat "${menu}")
execute_process(COMMAND ${BARWRIGHT} --print-program zentab ${WORK}/large.dat
                COMMAND ${CMAKE_COMMAND} -E true
                ERROR_VARIABLE err RESULTS_VARIABLE rcs)
list(GET rcs 0 rc)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "barwright: cannot write the output: Broken pipe\n")
  message(FATAL_ERROR "closed pipe: rc=${rc} err=[${err}]")
endif()
