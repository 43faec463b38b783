# Makes the Windows Installer package with wixl, the same to the byte when
# built again from the same commit (cmake/windows.cmake runs it):
#   cmake -DWIXL=... -DMSIBUILD=... -DMSIINFO=... -DFAKETIME=... -DEPOCH=seconds
#         -DVERSION=1.0 -DPRODUCT_CODE=... -DUPGRADE_CODE=... -DSOURCE=legnagyobb.wxs
#         "-DINPUTS=legnagyobb.exe;..." -DSTAGE=folder -DOUTPUT=file.msi -P msi.cmake
# wixl stores the time of each file in its cabinet, in local time, and the
# time of its own run in the summary; it draws the package code at random.
# So it runs in UTC on copies of the files that carry the commit's time,
# with its clock stopped there by faketime; and msibuild then sets the package
# code, made from the upgrade code and a hash of everything the package
# holds, so that another package always has another code.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
set(hashes "${VERSION}\n")
set(names "")
foreach(input IN LISTS INPUTS SOURCE)
  get_filename_component(name ${input} NAME)
  file(COPY_FILE ${input} ${STAGE}/${name})
  file(SHA256 ${input} hash)
  string(APPEND hashes "${hash} ${name}\n")
  list(APPEND names ${name})
endforeach()
execute_process(COMMAND touch -d @${EPOCH} ${names} WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)

set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
string(TIMESTAMP clock "%Y-%m-%d %H:%M:%S" UTC)
string(UUID package_code NAMESPACE ${UPGRADE_CODE} NAME "${hashes}" TYPE SHA1 UPPER)
get_filename_component(wxs ${SOURCE} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${FAKETIME} -f ${clock}
                        ${WIXL} -a x64 -D Version=${VERSION} -D ProductCode={${PRODUCT_CODE}}
                        -o ${OUTPUT} ${wxs}
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
# msibuild sets the subject, author and template with the package code:
# they are given again as wixl wrote them.
execute_process(COMMAND ${MSIINFO} suminfo ${OUTPUT} OUTPUT_VARIABLE summary COMMAND_ERROR_IS_FATAL ANY)
foreach(field Subject Author Template)
  string(REGEX MATCH "(^|\n)${field}: ([^\n]*)" line "${summary}")
  set(${field} "${CMAKE_MATCH_2}")
endforeach()
execute_process(COMMAND ${MSIBUILD} ${OUTPUT} -s "${Subject}" "${Author}" "${Template}" {${package_code}}
                COMMAND_ERROR_IS_FATAL ANY)
