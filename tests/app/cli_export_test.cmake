# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real barwright executable to export program files: no display,
# the model from the extension, the name as given, one error line and the
# exit codes of the command line.
set(ENV{QT_QPA_PLATFORM} "")
unset(ENV{DISPLAY})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# extension, signature (hex), extra arguments, stored name (hex, 8 bytes)
foreach(case "89p;2a2a544938392a2a;;776f726b65640000"
             "9xp;2a2a54493932502a;--name;TB_1;74625f3100000000"
             "v2p;2a2a54493932502a;--name;Zen;7a656e0000000000")
  list(GET case 0 ext)
  list(GET case 1 signature)
  list(LENGTH case n)
  math(EXPR last "${n} - 1")
  list(GET case ${last} name)
  set(extra "")
  if(n EQUAL 5)
    list(GET case 2 3 extra)
  endif()
  execute_process(COMMAND ${BARWRIGHT} --export-program zentab ${EXAMPLES}/worked.dat ${WORK}/out.${ext} ${extra}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "export .${ext}: rc=${rc} out=[${out}] err=[${err}]")
  endif()
  file(READ ${WORK}/out.${ext} head LIMIT 8 HEX)
  file(READ ${WORK}/out.${ext} stored OFFSET 64 LIMIT 8 HEX)
  file(READ ${WORK}/out.${ext} type OFFSET 72 LIMIT 1 HEX)
  if(NOT head STREQUAL signature OR NOT stored STREQUAL name OR NOT type STREQUAL "12")
    message(FATAL_ERROR "export .${ext}: signature ${head}, name ${stored}, type ${type}")
  endif()
endforeach()

# Refused arguments exit 2, unreadable or unwritable files 1; one line each.
foreach(case "2;--export-program;std;${EXAMPLES}/worked.dat;${WORK}/x.txt"
             "2;--export-program;std;${EXAMPLES}/worked.dat;${WORK}/x.89p;--name;9x"
             "2;--export-program;std;${EXAMPLES}/worked.dat"
             "1;--export-program;std;${WORK}/missing.dat;${WORK}/x.89p"
             "1;--export-program;std;${EXAMPLES}/worked.dat;${WORK}/no-folder/x.89p")
  list(POP_FRONT case expected)
  execute_process(COMMAND ${BARWRIGHT} ${case} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  # Arguments that are no command add the usage line.
  if(NOT rc EQUAL expected OR NOT out STREQUAL "" OR NOT err MATCHES "^barwright: [^\n]+\n(usage: [^\n]+\n)?$")
    message(FATAL_ERROR "'${case}': rc=${rc} out=[${out}] err=[${err}]")
  endif()
endforeach()
file(GLOB left ${WORK}/x*)
if(left)
  message(FATAL_ERROR "refused exports left files: ${left}")
endif()
file(REMOVE_RECURSE ${WORK})
