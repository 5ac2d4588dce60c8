# Runs a command, and fails unless it exits with STATUS and its output (standard and error streams together) matches
# the regular expression OUTPUT.
#     cmake -DSTATUS=2 -DOUTPUT=^usage: -P ExitStatus.cmake -- COMMAND ARGUMENTS...
set(command)
set(after_dashes FALSE)
foreach(index RANGE 1 ${CMAKE_ARGC})
    if(after_dashes)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, not ${STATUS}; the output:\n${output}")
endif()
if(NOT output MATCHES "${OUTPUT}")
    message(FATAL_ERROR "the output does not match \"${OUTPUT}\":\n${output}")
endif()
