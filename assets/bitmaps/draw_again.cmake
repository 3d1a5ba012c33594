# Runs a picture generator into SCRATCH and fails unless every file equals the one in REFERENCE.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GENERATOR} ${SCRATCH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
foreach(name ${FILES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${REFERENCE}/${name} ${SCRATCH}/${name}
    RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${name} differs when drawn again")
  endif()
endforeach()
