# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh temporary prefix and runs the installed
# program there, away from the build tree: the command line works, and the
# desktop files, icons, metainfo, man page and shipped data are in place.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}\n${out}\n${err}")
endif()

set(installed ${PREFIX}/bin/barwright)
foreach(f bin/barwright share/barwright/symbols.txt share/barwright/commands.txt
          share/barwright/examples/worked.dat share/applications/barwright.desktop
          share/icons/hicolor/scalable/apps/barwright.svg share/metainfo/io.github.barwright.barwright.metainfo.xml
          share/man/man1/barwright.1 share/doc/barwright/copyright share/doc/barwright/userguide.md)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(HAS_LINKSCOPE)
  foreach(f bin/linkscope share/applications/linkscope.desktop share/icons/hicolor/scalable/apps/linkscope.svg)
    if(NOT EXISTS ${PREFIX}/${f})
      message(FATAL_ERROR "not installed: ${f}")
    endif()
  endforeach()
endif()

set(ENV{QT_QPA_PLATFORM} "")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
execute_process(COMMAND ${installed} --version WORKING_DIRECTORY ${PREFIX}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "barwright ${VERSION}\n")
  message(FATAL_ERROR "installed --version: rc=${rc} out=[${out}] err=[${err}]")
endif()
if(HAS_LINKSCOPE)
  execute_process(COMMAND ${PREFIX}/bin/linkscope --version WORKING_DIRECTORY ${PREFIX}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^linkscope [0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "installed linkscope --version: rc=${rc} out=[${out}] err=[${err}]")
  endif()
endif()
execute_process(COMMAND ${installed} --print-program std ${PREFIX}/share/barwright/examples/worked.dat
  WORKING_DIRECTORY ${PREFIX} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(expected ":():Prgm:Custom:Title\"Alg\":Item\"x+y\":Item\"sq\":Title\"Trig\":Item\"sin\":Item\"cos\":EndCustm:CustmOn:EndPrgm")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "installed --print-program: rc=${rc} out=[${out}] err=[${err}]")
endif()

# The man page and the version in the metainfo are filled in.
file(READ ${PREFIX}/share/man/man1/barwright.1 man)
file(READ ${PREFIX}/share/metainfo/io.github.barwright.barwright.metainfo.xml meta)
if(man MATCHES "@PROJECT_VERSION@" OR NOT man MATCHES "Barwright ${VERSION}" OR NOT meta MATCHES "version=\"${VERSION}\"")
  message(FATAL_ERROR "version not filled into the man page or the metainfo")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                          ${PREFIX}/share/metainfo/io.github.barwright.barwright.metainfo.xml
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  # Anything it has to say, down to the pedantic, fails.
  if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "(^|\n)[EWIP]:")
    message(FATAL_ERROR "metainfo does not validate:\n${out}${err}")
  endif()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  file(GLOB desktop_files ${PREFIX}/share/applications/*.desktop)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_files}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop files do not validate:\n${out}${err}")
  endif()
endif()
find_program(MANDOC mandoc)
find_program(GROFF groff)
if(GROFF)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PREFIX}/share/man/man1/barwright.1
    ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "man page warnings: ${err}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
