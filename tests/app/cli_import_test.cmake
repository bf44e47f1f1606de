# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real barwright executable to import programs: for every example
# set and every kind, the program printed (and the program file exported)
# reads back into a .dat file whose program is the same bytes; refusals exit
# 1 with one line and leave no file, wrong arguments exit 2.
set(ENV{QT_QPA_PLATFORM} "")
unset(ENV{DISPLAY})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

file(GLOB sets ${EXAMPLES}/*.dat)
if(NOT sets)
  message(FATAL_ERROR "no example sets in ${EXAMPLES}")
endif()
foreach(set IN LISTS sets)
  get_filename_component(base ${set} NAME_WE)
  foreach(kind zentab std eqw)
    execute_process(COMMAND ${BARWRIGHT} --print-program ${kind} ${set}
      OUTPUT_FILE ${WORK}/${base}-${kind}.txt RESULT_VARIABLE rc)
    execute_process(COMMAND ${BARWRIGHT} --export-program ${kind} ${set} ${WORK}/${base}-${kind}.89p RESULT_VARIABLE rc2)
    if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
      message(FATAL_ERROR "${base} ${kind}: print ${rc}, export ${rc2}")
    endif()
    foreach(from ${base}-${kind}.txt ${base}-${kind}.89p)
      file(REMOVE ${WORK}/back.dat)
      execute_process(COMMAND ${BARWRIGHT} --import-program ${WORK}/${from} ${WORK}/back.dat
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err MATCHES "^barwright: [^\n]*\\(${kind}\\), [0-9] menus?\n$")
        message(FATAL_ERROR "import ${from}: rc=${rc} out=[${out}] err=[${err}]")
      endif()
      execute_process(COMMAND ${BARWRIGHT} --print-program ${kind} ${WORK}/back.dat
        OUTPUT_FILE ${WORK}/again.txt RESULT_VARIABLE rc)
      file(SHA256 ${WORK}/${base}-${kind}.txt want)
      file(SHA256 ${WORK}/again.txt got)
      if(NOT rc EQUAL 0 OR NOT want STREQUAL got)
        message(FATAL_ERROR "round trip ${from}: the program printed again differs")
      endif()
    endforeach()
  endforeach()
endforeach()

# Refused programs exit 1 with one line and write nothing; wrong arguments
# exit 2.
file(WRITE ${WORK}/other.txt ":():Prgm:Disp \"hello\":EndPrgm")
file(WRITE ${WORK}/open.txt ":():Prgm:Custom:Title\"Alg:EndCustm:EndPrgm")
foreach(case "1;--import-program;${WORK}/worked-std.txt;${WORK}/no-folder/x.dat"
             "1;--import-program;${WORK}/other.txt;${WORK}/x.dat"
             "1;--import-program;${WORK}/open.txt;${WORK}/x.dat"
             "1;--import-program;${WORK}/missing.txt;${WORK}/x.dat"
             "2;--import-program;${WORK}/other.txt;${WORK}/x.89p")
  list(POP_FRONT case expected)
  execute_process(COMMAND ${BARWRIGHT} ${case} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL expected OR NOT out STREQUAL "" OR NOT err MATCHES "^[^\n]+\n$")
    message(FATAL_ERROR "'${case}': rc=${rc} out=[${out}] err=[${err}]")
  endif()
endforeach()
# A missing argument: what was wrong, then the usage line.
foreach(case "--import-program;${WORK}/other.txt" "--import-program")
  execute_process(COMMAND ${BARWRIGHT} ${case} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^barwright: [^\n]+\nusage: barwright[^\n]+\n$")
    message(FATAL_ERROR "'${case}': rc=${rc} out=[${out}] err=[${err}]")
  endif()
endforeach()
file(GLOB left ${WORK}/x*)
if(left)
  message(FATAL_ERROR "refused imports left files: ${left}")
endif()
file(REMOVE_RECURSE ${WORK})
