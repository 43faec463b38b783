# legnagyobb_find_tools(JOB NAME:PACKAGE...): finds each program NAME as
# NAME_PATH in upper case (rsvg-convert as RSVG_CONVERT_PATH), or stops the
# configure with the Debian package and the job of .ci/install-packages
# that bring it.
function(legnagyobb_find_tools job)
  foreach(tool IN LISTS ARGN)
    string(REPLACE ":" ";" tool ${tool})
    list(GET tool 0 name)
    list(GET tool 1 package)
    string(MAKE_C_IDENTIFIER ${name} variable)
    string(TOUPPER ${variable}_PATH variable)
    find_program(${variable} ${name})
    if(NOT ${variable})
      message(FATAL_ERROR "The ${job} build needs ${name} (Debian package ${package}; "
                          "sh .ci/install-packages ${job}).")
    endif()
  endforeach()
endfunction()
