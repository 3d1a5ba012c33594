# Installs the build into a scratch prefix and fails unless it holds exactly the expected files.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  games/lunvex
  games/lvodds
  share/applications/org.lunvex.Lunvex.desktop
  share/doc/lunvex/changelog.gz
  share/doc/lunvex/copyright
  share/games/lunvex/BRUSH.BMP
  share/games/lunvex/BRUSH1.BMP
  share/games/lunvex/CARDS1.BMP
  share/games/lunvex/LETTERS.BMP
  share/games/lunvex/LETTERS1.BMP
  share/games/lunvex/LUNVEX.HTM
  share/games/lunvex/LUNVEXIT.HTM
  share/games/lunvex/Lunvex.ini
  share/games/lunvex/lunvex_it.qm
  share/games/lunvex/readme.txt
  share/man/it/man6/lunvex.6.gz
  share/man/man6/lunvex.6.gz
  share/man/man6/lvodds.6.gz
  share/metainfo/org.lunvex.Lunvex.metainfo.xml
)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/lunvex.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  message(FATAL_ERROR "the install tree differs; it holds:\n  ${installed_lines}")
endif()

foreach(program games/lunvex games/lvodds)
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${PREFIX}/${program} UNRESOLVED_DEPENDENCIES_VAR missing)
  if(missing)
    message(FATAL_ERROR "${program} needs libraries that are not found: ${missing}")
  endif()
endforeach()

# The installed game answers from its new place, and its manual pages read without warnings.
execute_process(COMMAND ${PREFIX}/games/lunvex --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version STREQUAL "lunvex ${VERSION}\n")
  message(FATAL_ERROR "the installed lunvex --version said \"${version}\" (${result})")
endif()
foreach(page man6/lunvex man6/lvodds it/man6/lunvex)
  execute_process(COMMAND man --warnings -l ${PREFIX}/share/man/${page}.6.gz
    OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR warnings)
    message(FATAL_ERROR "man ${page}.6: ${warnings}")
  endif()
endforeach()
