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

execute_process(COMMAND ${BARWRIGHT} --print-program eqw ${EXAMPLES}/no-such-file.dat
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:EndTBar:Return:EndPrgm")
  message(FATAL_ERROR "missing file: rc=${rc} out=[${out}]")
endif()

foreach(args "--print-program;bogus;x.dat" "--print-program;std" "--frobnicate")
  execute_process(COMMAND ${BARWRIGHT} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^usage: barwright[^\n]*\n$")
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
