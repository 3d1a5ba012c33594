# Fails unless every text of the sources has a finished translation: lupdate, run on the
# sources into a copy of each .ts, must leave no entry unfinished, vanished or obsolete.
# TRANSLATIONS: the folder of the .ts files; LISTS: the folder of <program>_sources.lst;
# LUPDATE; SOURCE_DIR; SCRATCH.
file(REMOVE_RECURSE ${SCRATCH})
file(GLOB translations ${TRANSLATIONS}/*.ts)
file(MAKE_DIRECTORY ${SCRATCH})
set(problems "")
foreach(ts ${translations})
  get_filename_component(name ${ts} NAME)
  string(REGEX REPLACE "_[^_]*$" "" program ${name})
  file(COPY ${ts} DESTINATION ${SCRATCH})
  execute_process(COMMAND ${LUPDATE} -I ${SOURCE_DIR} -locations none @${LISTS}/${program}_sources.lst
      -ts ${SCRATCH}/${name}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${output}")
  endif()
  file(READ ${SCRATCH}/${name} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\"" entries "${text}")
  foreach(entry ${entries})
    string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]*)\"$" "  \\2: \\1" line "${entry}")
    string(APPEND problems "${name}${line}\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "texts without a finished translation:\n${problems}"
    "Run the build's update_translations target and translate them.")
endif()
