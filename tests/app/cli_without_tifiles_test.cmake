# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real barwright executable where the library found under
# libtifiles' name is a stand-in without its calls: exporting a program file
# and importing one exit 1 with one line that names the library, and leave
# no file. The editor and the text exports do not need the library.
set(ENV{QT_QPA_PLATFORM} "")
unset(ENV{DISPLAY})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# A program file to import, written with the real library.
execute_process(COMMAND ${BARWRIGHT} --export-program std ${EXAMPLES}/worked.dat ${WORK}/good.89p RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "export with the library: rc=${rc}")
endif()

set(ENV{LD_LIBRARY_PATH} "${STANDIN}")
foreach(case "--export-program;std;${EXAMPLES}/worked.dat;${WORK}/out.89p"
             "--import-program;${WORK}/good.89p;${WORK}/back.dat")
  execute_process(COMMAND ${BARWRIGHT} ${case} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^barwright: [^\n]*cannot be loaded[^\n]*\n$")
    message(FATAL_ERROR "'${case}': rc=${rc} out=[${out}] err=[${err}]")
  endif()
endforeach()
foreach(name out.89p back.dat)
  if(EXISTS ${WORK}/${name})
    message(FATAL_ERROR "${name} was left behind")
  endif()
endforeach()
file(GLOB left ${WORK}/.barwright-*)
if(left)
  message(FATAL_ERROR "temporary files left: ${left}")
endif()

# The text a toolbar program prints needs no library.
execute_process(COMMAND ${BARWRIGHT} --print-program std ${EXAMPLES}/worked.dat OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^:\\(\\):Prgm")
  message(FATAL_ERROR "print without the library: rc=${rc} out=[${out}]")
endif()
file(REMOVE_RECURSE ${WORK})
